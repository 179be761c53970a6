#pragma once

#include <cstdint>
#include <span>

#include "platform/gfx/Geometry.h"

// Where a text or a box goes on the log so that it covers nothing that stands there already.

// True when the two boxes share at least one pixel.
bool BoxesMeet(const gfx::Rect& a, const gfx::Rect& b);

// The box moved left past every taken box it meets until it meets none; a box that would have to
// pass leftLimit stops there, the clearest place left.
gfx::Rect ShiftedLeftClearOf(gfx::Rect box, std::span<const gfx::Rect> taken, int32_t leftLimit);

// The left edge of a text `width` wide that wants to start at x: moved left so that it ends by
// `right`, but never left of `left`.
int32_t StartInside(int32_t x, int32_t width, int32_t left, int32_t right);
