#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Geometry.h"

// Where a text or a box goes on the log so that it covers nothing that stands there already.

// True when the two boxes share at least one pixel.
bool BoxesMeet(const gfx::Rect& a, const gfx::Rect& b);

// The smallest box holding both.
gfx::Rect Joined(const gfx::Rect& a, const gfx::Rect& b);

// The pixels the two boxes share; meaningful when they meet.
gfx::Rect Overlap(const gfx::Rect& a, const gfx::Rect& b);

// The box moved left past every taken box it meets until it meets none; a box that would have to
// pass leftLimit stops there, the clearest place left.
gfx::Rect ShiftedLeftClearOf(gfx::Rect box, std::span<const gfx::Rect> taken, int32_t leftLimit);

// The box moved down past every taken box it meets until it meets none; a box that would have
// to pass bottomLimit stays where it was.
gfx::Rect ShiftedDownClearOf(gfx::Rect box, std::span<const gfx::Rect> taken, int32_t bottomLimit);

// The box moved up past every taken box it meets until it meets none; a box that would have to
// pass topLimit stays where it was.
gfx::Rect ShiftedUpClearOf(gfx::Rect box, std::span<const gfx::Rect> taken, int32_t topLimit);

// The left edge of a text `width` wide that wants to start at x: moved left so that it ends by
// `right`, but never left of `left`.
int32_t StartInside(int32_t x, int32_t width, int32_t left, int32_t right);

// Narrows the canvas's font until the text is at most `room` pixels wide; the text's extent.
gfx::Size NarrowedToFit(gfx::Canvas& dc, std::string_view text, int32_t room);

// The box with the air kept round a label, so that no curve seems to touch a letter: an eighth
// of its height on every side, a pixel at least.
gfx::Rect WithAir(const gfx::Rect& box);

// While it lives, nothing drawn on the canvas reaches the boxes or their air: a curve drawn
// after the labels passes under them.
class ClippedAround {
public:
    ClippedAround(gfx::Canvas& dc, std::span<const gfx::Rect> boxes);
    ~ClippedAround();
    ClippedAround(const ClippedAround&) = delete;
    ClippedAround& operator=(const ClippedAround&) = delete;

private:
    gfx::Canvas& dc_;
};
