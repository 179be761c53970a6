#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Geometry.h"

// Texts and curves read back from a drawn page by their colours.

// The boxes of the groups of pixels of one colour inside `within`: pixels at most `gap` pixels
// apart (either way) belong to one group, so a group is a letter or a word of it.
inline std::vector<gfx::Rect> ColourGroups(const gfx::Bitmap& page, gfx::Color colour,
                                           const gfx::Rect& within, int32_t gap)
{
    const int32_t width = within.Width();
    const int32_t height = within.Height();
    std::vector<int> group(static_cast<std::size_t>(std::max(width * height, 0)), -1);
    const auto at = [&](int32_t x, int32_t y) {
        return static_cast<std::size_t>((y - within.top) * width + (x - within.left));
    };
    std::vector<gfx::Rect> boxes;
    for (int32_t y = within.top; y < within.bottom; ++y) {
        for (int32_t x = within.left; x < within.right; ++x) {
            if (page.Pixel(x, y) != colour || group[at(x, y)] >= 0)
                continue;
            const int id = static_cast<int>(boxes.size());
            gfx::Rect box{x, y, x + 1, y + 1};
            std::vector<gfx::Point> open{{x, y}};
            group[at(x, y)] = id;
            while (!open.empty()) {
                const gfx::Point p = open.back();
                open.pop_back();
                box = {std::min(box.left, p.x), std::min(box.top, p.y),
                       std::max(box.right, p.x + 1), std::max(box.bottom, p.y + 1)};
                for (int32_t j = std::max(p.y - gap, within.top);
                     j <= std::min(p.y + gap, within.bottom - 1); ++j)
                    for (int32_t i = std::max(p.x - gap, within.left);
                         i <= std::min(p.x + gap, within.right - 1); ++i)
                        if (group[at(i, j)] < 0 && page.Pixel(i, j) == colour) {
                            group[at(i, j)] = id;
                            open.push_back({i, j});
                        }
            }
            boxes.push_back(box);
        }
    }
    return boxes;
}

// How many pixels of the box have the colour.
inline int ColourPixelsIn(const gfx::Bitmap& page, gfx::Color colour, const gfx::Rect& box)
{
    int n = 0;
    for (int32_t y = box.top; y < box.bottom; ++y)
        for (int32_t x = box.left; x < box.right; ++x)
            n += page.Pixel(x, y) == colour ? 1 : 0;
    return n;
}
