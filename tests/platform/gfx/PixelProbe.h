#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Geometry.h"

#include <cstdint>
#include <string>

namespace gfx::test {

// Colours whose bits differ in every channel, so each raster operation gives its own result.
constexpr Color kMixDestination = Rgb(0x0F, 0xF0, 0x55);
constexpr Color kMixSource = Rgb(0x33, 0x5A, 0xF0);

// The smallest rectangle holding every pixel that differs from the background; empty when the
// bitmap is untouched.
inline Rect InkBox(const Bitmap& b, Color background = kWhite)
{
    Rect box{b.Width(), b.Height(), 0, 0};
    for (int32_t y = 0; y < b.Height(); ++y) {
        for (int32_t x = 0; x < b.Width(); ++x) {
            if (b.Pixel(x, y) == background)
                continue;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x + 1);
            box.bottom = std::max(box.bottom, y + 1);
        }
    }
    return box.IsEmpty() ? Rect{} : box;
}

// The smallest rectangle holding every pixel of colour c above row maxY; empty when there is none.
inline Rect ColourBox(const Bitmap& b, Color c, int32_t maxY = INT32_MAX)
{
    Rect box{b.Width(), b.Height(), 0, 0};
    for (int32_t y = 0; y < std::min(b.Height(), maxY); ++y) {
        for (int32_t x = 0; x < b.Width(); ++x) {
            if (b.Pixel(x, y) != c)
                continue;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x + 1);
            box.bottom = std::max(box.bottom, y + 1);
        }
    }
    return box.IsEmpty() ? Rect{} : box;
}

inline int CountPixels(const Bitmap& b, Color c)
{
    int n = 0;
    for (int32_t y = 0; y < b.Height(); ++y)
        for (int32_t x = 0; x < b.Width(); ++x)
            n += b.Pixel(x, y) == c ? 1 : 0;
    return n;
}

// One row of pixels as text: '.' for the background, '#' for anything else.
inline std::string RowText(const Bitmap& b, int32_t y, int32_t x0, int32_t x1, Color background = kWhite)
{
    std::string s;
    for (int32_t x = x0; x < x1; ++x)
        s += b.Pixel(x, y) == background ? '.' : '#';
    return s;
}

inline std::string ColumnText(const Bitmap& b, int32_t x, int32_t y0, int32_t y1, Color background = kWhite)
{
    std::string s;
    for (int32_t y = y0; y < y1; ++y)
        s += b.Pixel(x, y) == background ? '.' : '#';
    return s;
}

} // namespace gfx::test
