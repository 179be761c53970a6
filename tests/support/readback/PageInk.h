#pragma once

#include <cstdint>

#include "platform/gfx/Bitmap.h"

// True when some pixel of the rectangle of the drawing is not white.
inline bool InkedIn(const gfx::Bitmap& drawing, int32_t left, int32_t top, int32_t right,
                    int32_t bottom)
{
    for (int32_t y = top; y < bottom; ++y)
        for (int32_t x = left; x < right; ++x)
            if (drawing.Pixel(x, y) != gfx::kWhite)
                return true;
    return false;
}
