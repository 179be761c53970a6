#pragma once

#include <cstdint>

#include "platform/gfx/Bitmap.h"

// True when some pixel of the rectangle [left, right) x [top, bottom) has the colour.
inline bool HasColour(const gfx::Bitmap& page, gfx::Color colour, int32_t left, int32_t top,
                      int32_t right, int32_t bottom)
{
    for (int32_t y = top; y < bottom; ++y)
        for (int32_t x = left; x < right; ++x)
            if (page.Pixel(x, y) == colour)
                return true;
    return false;
}
