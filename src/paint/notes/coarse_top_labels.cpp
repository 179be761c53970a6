// A formation top on the compressed log (and on the profiles that draw their fine-scale tops the
// same way): its line across the tracks and its label with the sub-sea depth.
#include <cstring>
#include <string>

#include "paint/LogRenderer.h"
#include "paint/grid/HorizontalLine.h"
#include "paint/layout/ClearPlacement.h"
#include "paint/notes/TopLabelClearance.h"
#include "paint/notes/TopLabelText.h"
#include "paint/notes/TopPlacement.h"
#include "wellfile/companions/TOPSEX.h"
#include "platform/gfx/Trunc.h"

// Draws the line first, then looks for a place for the label, which may move while the line stays.
// The notes passed in must be complete, because the label avoids only those.
void LogPainter::DrawCoarseTopLabel(gfx::Canvas& dc, const TOPSEX& top, const RECORD& first,
                                    int32_t h, int32_t y0, double q,
                                    std::span<const gfx::Rect> notes)
{
    const int32_t lineY = TopLineY(Request().scaleMode, top.depth, first.depth, h, y0, Printing());
    // The line is drawn below the y that TopLineY gives: for lineY 300 and h 20, at 310 on paper
    // and at 315 on screen.
    const int32_t drawnLineY = Printing() ? Trunc(lineY + 0.5 * h) : Trunc(lineY + 0.75 * h);

    // The width comes from the pen the caller has selected; only the colour is the top's own.
    dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, dc.CurrentPen().width, top.colour});
    if (Printing()) {
        HorizontalLine(dc, printRateTrackX, printDepthTrackX, drawnLineY);
        HorizontalLine(dc, printGasTrackX, printGasTrackRight, drawnLineY);
        if (options_.customTracksOn)
            HorizontalLine(dc, printCustomAreaX, printCustomAreaX + printCustomTrackWidth, lineY);
    } else {
        const int32_t y = drawnLineY;
        HorizontalLine(dc, rateTrackX, rateTrackX + rateColumnCount * rateUnitWidth, y);
        HorizontalLine(dc, gasTrackX, gasLineEndX, y);
        if (options_.customTracksOn)
            HorizontalLine(dc, customAreaX - h, logWidth - 2 * h, lineY + h);
    }

    const TopLabel label = TopLabelText(top, View().KbElevation(), View().CurrentDepth(),
                                        tvdDisplay, top.verboseText != 0);
    const int32_t base = Printing() ? Trunc(printRateTrackX - 4.5 * q) + printLeftMargin
                                  : Trunc(rateTrackX - 4.5 * q) + rateLeftOffsetX;
    const int32_t slot = top.labelSlot;
    // Slots below 1 keep this x at the left edge, whatever the tracks' positions. From slot 2 on,
    // each slot lies 5 * q further right: with q 10, slot 2 starts at base + 150 and slot 3 at
    // base + 200.
    int32_t x = Trunc(q + 10);
    if (slot == 1)
        x = base + Trunc(rateTrackLead * q) + Trunc(q / 2);
    else if (slot >= 2)
        x = base + Trunc((slot + 1) * 5 * q);
    // Measured in the font already selected in dc, so the caller must set the label font
    // beforehand.
    const gfx::Size extent = dc.TextExtent(label.line);
    const bool secondLine = !label.second.empty();
    const auto secondAt = [&](int32_t y) {
        return Printing() ? gfx::Point{Trunc(x + 0.2 * h), Trunc(y + 0.25 * h)}
                          : gfx::Point{x + 1, Trunc(y + 1.2 * h)};
    };
    // PlacedLabelY asks for this box again after each move, so it has to be a function of y. Its
    // offsets must match those of the TextOut calls below, or the label would be cleared at one
    // place and written at another. At y 300 and h 20 the first line is written at 276 and a
    // second one on screen at 324.
    const auto labelBoxAt = [&](int32_t y) {
        const gfx::Rect box = Joined(TopFrameBox(x, extent, secondLine, y, h, Printing()),
                                     dc.TextCell(x, Trunc(y - 1.2 * h), label.line));
        return secondLine ? Joined(box, dc.TextCell(secondAt(y).x, secondAt(y).y, label.second))
                          : box;
    };
    const int32_t labelY =
        PlacedLabelY(TopLabelRowsOf(*this, h, y0), notes, labelBoxAt, lineY, drawnLineY);

    dc.SetBkMode(top.transparentBackground ? gfx::BkMode::Transparent : gfx::BkMode::Opaque);
    FrameTopLabel(dc, top, x, extent, secondLine, labelY, h, Printing());
    // The label does not take top.colour, which marks the line alone.
    dc.SetTextColor(!Printing() || PrintInColour() ? gfx::kRed : gfx::kBlack);
    dc.TextOut(x, Trunc(labelY - 1.2 * h), label.line);
    if (secondLine)
        dc.TextOut(secondAt(labelY).x, secondAt(labelY).y, label.second);
}
