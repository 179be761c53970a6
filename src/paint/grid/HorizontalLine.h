#pragma once

#include <cstdint>

#include "platform/gfx/Canvas.h"

// A line across the log at y from x1 to x2, in the canvas's current pen.
inline void HorizontalLine(gfx::Canvas& dc, int32_t x1, int32_t x2, int32_t y)
{
    dc.MoveTo(x1, y);
    dc.LineTo(x2, y);
}
