#pragma once

#include <cstdint>

#include "platform/gfx/Geometry.h"

// Left and top edges belong to a rectangle, right and bottom edges do not.
constexpr bool RectContains(const gfx::Rect& r, int32_t x, int32_t y)
{
    return r.left <= x && x < r.right && r.top <= y && y < r.bottom;
}
constexpr bool RectContains(const gfx::Rect& r, const gfx::Point& p)
{
    return RectContains(r, p.x, p.y);
}
