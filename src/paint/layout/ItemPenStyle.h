#pragma once

#include <cstdint>

#include "platform/gfx/Pen.h"

// The pen style a colour item stores; an unknown number draws solid.
inline gfx::PenStyle PenStyleOf(int32_t style)
{
    if (style < 0 || style > static_cast<int32_t>(gfx::PenStyle::Null))
        return gfx::PenStyle::Solid;
    return static_cast<gfx::PenStyle>(style);
}
