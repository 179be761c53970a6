// A formation top on the compressed log (and on the profiles that draw their fine-scale tops the
// same way): its line across the tracks and its label with the sub-sea depth.
#include <cstring>
#include <string>

#include "paint/LogRenderer.h"
#include "paint/grid/HorizontalLine.h"
#include "paint/notes/TopLabelText.h"
#include "paint/notes/TopPlacement.h"
#include "wellfile/companions/TOPSEX.h"
#include "platform/gfx/Trunc.h"

void LogPainter::DrawCoarseTopLabel(gfx::Canvas& dc, const TOPSEX& top, const RECORD& first,
                                    int32_t h, int32_t y0, double q)
{
    const int32_t lineY = TopLineY(Request().scaleMode, top.depth, first.depth, h, y0, Printing());

    dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, dc.CurrentPen().width, top.colour});
    if (Printing()) {
        const int32_t y = Trunc(lineY + 0.5 * h);
        HorizontalLine(dc, printRateTrackX, printDepthTrackX, y);
        HorizontalLine(dc, printGasTrackX, printGasTrackRight, y);
        if (customTracksOn)
            HorizontalLine(dc, printCustomAreaX, printCustomAreaX + printCustomTrackWidth, lineY);
    } else {
        const int32_t y = Trunc(lineY + 0.75 * h);
        HorizontalLine(dc, rateTrackX, rateTrackX + rateColumnCount * rateUnitWidth, y);
        HorizontalLine(dc, gasTrackX, gasLineEndX, y);
        if (customTracksOn)
            HorizontalLine(dc, customAreaX - h, logWidth - 2 * h, lineY + h);
    }

    const TopLabel label = TopLabelText(top, View().KbElevation(), View().CurrentDepth(),
                                        tvdDisplay, top.verboseText != 0);
    const int32_t base = Printing() ? Trunc(printRateTrackX - 4.5 * q) + printLeftMargin
                                  : Trunc(rateTrackX - 4.5 * q) + rateLeftOffsetX;
    const int32_t slot = top.labelSlot;
    int32_t x = Trunc(q + 10);
    if (slot == 1)
        x = base + Trunc(rateTrackLead * q) + Trunc(q / 2);
    else if (slot >= 2)
        x = base + Trunc((slot + 1) * 5 * q);
    const gfx::Size extent = dc.TextExtent(label.line);
    dc.SetBkMode(top.transparentBackground ? gfx::BkMode::Transparent : gfx::BkMode::Opaque);
    FrameTopLabel(dc, top, x, extent, !label.second.empty(), lineY, h, Printing());
    dc.SetTextColor(!Printing() || PrintInColour() ? gfx::kRed : gfx::kBlack);
    dc.TextOut(x, Trunc(lineY - 1.2 * h), label.line);
    if (label.second.empty())
        return;
    if (Printing())
        dc.TextOut(Trunc(x + 0.2 * h), Trunc(lineY + 0.25 * h), label.second);
    else
        dc.TextOut(x + 1, Trunc(lineY + 1.2 * h), label.second);
}
