#pragma once

#include <cstdint>
#include <span>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Geometry.h"

struct TOPSEX;

// The y of a formation top's line before the painter's own shift, from the depth of the run's
// first record: a row per record at the five-inch scales (an odd top half a row lower), a tenth
// or a fifth of a row per foot on the compressed logs.
inline int32_t TopLineY(int scaleMode, int32_t topDepth, int32_t firstDepth, int32_t h,
                        int32_t y0, bool printing)
{
    const int32_t d = topDepth - firstDepth;
    const bool odd = topDepth % 2 != 0;
    if (scaleMode == 3)
        return static_cast<int32_t>(y0 + 0.1 * h * d) +
               (odd && printing ? static_cast<int32_t>(0.25 * h) : 0);
    if (scaleMode == 4)
        return static_cast<int32_t>(y0 + 0.2 * h * d) -
               (odd && !printing ? static_cast<int32_t>(0.5 * h) : 0);
    return y0 + h * (d / 2) + (odd ? h / 2 : 0) + (printing ? h : 0);
}

// The y a top's line is drawn at across the tracks, from the run the tops painter draws: the
// screen draws it a row below TopLineY, paper at it.
inline int32_t TopLineDrawnY(int scaleMode, int32_t topDepth, int32_t firstDepth, int32_t h,
                             int32_t y0, bool printing)
{
    return TopLineY(scaleMode, topDepth, firstDepth, h, y0, printing) + (printing ? 0 : h);
}

// A top's line is a fifth of a row thick.
inline int32_t TopLineWidth(int32_t h)
{
    return static_cast<int32_t>(0.2 * h);
}

// The frames a top asks for round its label (of text extent, written at x) and its TVD line, on
// the slots left and right of the curves only.
void FrameTopLabel(gfx::Canvas& dc, const TOPSEX& top, int32_t x, gfx::Size extent,
                   bool secondLine, int32_t lineY, int32_t h, bool printing);

// The box of those frames for the label line at lineY, whether or not the top asks for them.
gfx::Rect TopFrameBox(int32_t x, gfx::Size extent, bool secondLine, int32_t lineY, int32_t h,
                      bool printing);

// How far a top's label, standing in `box`, moves so that it covers none of the texts taken
// (the depth column's numbers, scale labels and WOB scale): up past them, or down where the
// rows' top at topLimit leaves no room above.
int32_t TopLabelShiftClearOf(const gfx::Rect& box, std::span<const gfx::Rect> taken,
                             int32_t topLimit);
