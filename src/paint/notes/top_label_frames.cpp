// The frames round a formation top's label.
#include "paint/notes/TopPlacement.h"
#include "wellfile/companions/TOPSEX.h"
#include "platform/gfx/Trunc.h"

void FrameTopLabel(gfx::Canvas& dc, const TOPSEX& top, int32_t x, gfx::Size extent,
                   bool secondLine, int32_t lineY, int32_t h, bool printing)
{
    const int32_t slot = top.labelSlot;
    if (!top.drawRectangle || !((slot >= 0 && slot <= 4) || slot > 14))
        return;
    const gfx::Brush brushBefore = dc.SetBrush(gfx::Brush::Null());
    const int32_t left = x - 3;
    const int32_t right = x + extent.cx + 3;
    if (printing)
        dc.Rectangle({left, Trunc(lineY - 1.7 * h), right, Trunc(lineY - 0.1 * h)});
    else
        dc.Rectangle({left, Trunc(lineY - 1.2 * h), right, Trunc(lineY + extent.cy - 0.6 * h)});
    if (secondLine) {
        if (printing)
            dc.Rectangle({left, Trunc(lineY + 0.1 * h), right, Trunc(lineY + 1.7 * h)});
        else
            dc.Rectangle({left, Trunc(lineY + 1.1 * h), right,
                          Trunc(lineY + extent.cy + 1.5 * h)});
    }
    dc.SetBrush(brushBefore);
}
