// The frames round a formation top's label.
#include <limits>

#include "paint/notes/TopPlacement.h"
#include "paint/layout/ClearPlacement.h"
#include "wellfile/companions/TOPSEX.h"
#include "platform/gfx/Trunc.h"

// The box is the text's width plus 3 on either side, its height built from lineY and fractions of
// h. With lineY 100, h 10 and extent.cy 12 the screen box runs from 88 to 106, or to 127 with a
// second line. The printed one runs from 83 to 99, or to 117. FrameTopLabel takes its frames from
// these edges.
gfx::Rect TopFrameBox(int32_t x, gfx::Size extent, bool secondLine, int32_t lineY, int32_t h,
                      bool printing)
{
    const int32_t left = x - 3;
    const int32_t right = x + extent.cx + 3;
    const int32_t top = printing ? Trunc(lineY - 1.7 * h) : Trunc(lineY - 1.2 * h);
    int32_t bottom = printing ? Trunc(lineY - 0.1 * h) : Trunc(lineY + extent.cy - 0.6 * h);
    if (secondLine)
        bottom = printing ? Trunc(lineY + 1.7 * h) : Trunc(lineY + extent.cy + 1.5 * h);
    return {left, top, right, bottom};
}

void FrameTopLabel(gfx::Canvas& dc, const TOPSEX& top, int32_t x, gfx::Size extent,
                   bool secondLine, int32_t lineY, int32_t h, bool printing)
{
    // Slots 0 to 4 and those above 14 are framed; negative slots and 5 to 14 are not.
    const int32_t slot = top.labelSlot;
    if (!top.drawRectangle || !((slot >= 0 && slot <= 4) || slot > 14))
        return;
    const gfx::Brush brushBefore = dc.SetBrush(gfx::Brush::Null());
    const gfx::Rect both = TopFrameBox(x, extent, secondLine, lineY, h, printing);
    const gfx::Rect first = TopFrameBox(x, extent, false, lineY, h, printing);
    dc.Rectangle(first);
    if (secondLine) {
        // The second frame starts below the first one's bottom: at 111 against 106 in the screen
        // example, at 101 against 99 on paper.
        const int32_t secondTop = printing ? Trunc(lineY + 0.1 * h) : Trunc(lineY + 1.1 * h);
        dc.Rectangle({both.left, secondTop, both.right, both.bottom});
    }
    dc.SetBrush(brushBefore);
}

int32_t TopLabelShiftClearOf(const gfx::Rect& box, std::span<const gfx::Rect> taken,
                             int32_t topLimit)
{
    gfx::Rect clear = ShiftedUpClearOf(box, taken, topLimit);
    // An unchanged box sends the search downwards, with no lower limit. A negative shift means up.
    if (clear == box)
        clear = ShiftedDownClearOf(box, taken, std::numeric_limits<int32_t>::max());
    return clear.top - box.top;
}
