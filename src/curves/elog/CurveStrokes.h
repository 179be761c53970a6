#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/Pen.h"

namespace gfx {
class Canvas;
}

// A curve that runs past an edge of its track goes on from the track's other end, over a band
// shaded with the mask-pen mix (it darkens what lies beneath). The gamma wraps past the rate
// track's right edge (sign +1), the porosities past their scale's left edge (sign -1).
struct TrackWrap {
    int sign = 1;
    int32_t reentry = 0;                  // the end the curve comes back in from
    int32_t edge = 0;                     // the edge it leaves by
    std::optional<gfx::Color> shade;      // none: the lines alone (the drag preview's xor)
};

// How one curve's points are stroked.
struct CurveStroke {
    gfx::Pen pen;
    std::optional<TrackWrap> wrap;        // none: one polyline
    // A wide patterned pen is drawn as one-pixel copies side by side, as a patterned pen is
    // only ever drawn one pixel wide; a copy with an end left of this edge is left out unless
    // it wraps there.
    bool copies = false;
    int32_t leftEdge = 0;
    int32_t h = 0;                        // a segment narrower than a row is steep
};

// A pen that the copies stand in for: patterned and two pixels or wider.
bool DrawnAsCopies(const gfx::Pen& pen);

void StrokeCurve(gfx::Canvas& dc, std::span<const gfx::Point> points, const CurveStroke& stroke);
