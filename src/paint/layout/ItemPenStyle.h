#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/gfx/Pen.h"

// The pen style a colour item stores; an unknown number draws solid.
inline gfx::PenStyle PenStyleOf(int32_t style)
{
    if (style < 0 || style > static_cast<int32_t>(gfx::PenStyle::Null))
        return gfx::PenStyle::Solid;
    return static_cast<gfx::PenStyle>(style);
}

// How many one-pixel lines, side by side, make a patterned line of a colour item's width. The
// width comes from the colour file: a damaged one must not stall the paint.
inline int32_t PatternedLineCount(int32_t width)
{
    constexpr int32_t kMostLines = 10;
    return std::clamp(width, 1, kMostLines);
}
