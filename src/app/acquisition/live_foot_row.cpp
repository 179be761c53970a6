// The row of a completed even foot, drawn at once over the log; the next paint draws the same
// row from the record file.
#include "app/acquisition/LiveFootRow.h"

#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "drilling/Driller.h"
#include "paint/layout/COLORITEM.h"
#include "wellfile/records/FormatText.h"
#include "wits/custom/CUSTWITS.h"

namespace {

constexpr gfx::Color kLagMarkColour = gfx::Rgb(255, 0, 0);
constexpr int32_t kLagMarkEveryFt = 10;

} // namespace

// False means the row was not drawn here: no drilling state, a minimized or busy window, or a
// scroll that leaves the row to the repaint. True also comes back at scale modes other than 1 and
// 2, where only nextRowY moves on.
bool DrawLiveFootRow(LogWindow& w, const paint::LogGeometry& geometry, int32_t depth)
{
    if (!w.acquisition.driller || w.IsMinimized() || w.windowServices.WindowBusy())
        return false;
    Driller& d = *w.acquisition.driller;
    const int32_t h = geometry.RowHeight();
    const int32_t y = geometry.DepthRowY(depth);
    w.nextRowY = y + h;
    if (w.scaleMode != 1 && w.scaleMode != 2)
        return true;
    // A row ending within two rows of the window's foot scrolls the page: with h 10 and a client
    // height of 600, that starts at nextRowY 580. An open note dialog holds the scroll back.
    if (w.nextRowY >= w.clientSize.cy - 2 * h && !w.noteDialog) {
        w.windowTopDepth = depth - w.windowTopOffset;
        w.InvalidateWindow(false);
        return false;
    }

    const bool massSpecTracks =
        w.acquisition.customWits && w.acquisition.customWits->massSpectrometer;
    // An index of at least 2 keeps the span's start from going negative; the upper bound leaves at
    // least two records in it.
    const bool customTracksDrawn =
        !massSpecTracks && w.screenCustomData && d.LinkRuns() && d.recordIndex >= 2 &&
        static_cast<std::size_t>(d.recordIndex) <= w.extRecordBuffer.size();
    w.DrawOnClient([&](gfx::Canvas& dc) {
        dc.Save();
        w.DrawLoggedRow(dc, depth);
        if (customTracksDrawn) {
            const auto rowExtRecords = std::span<const extRecord>(w.extRecordBuffer)
                                           .subspan(static_cast<std::size_t>(d.recordIndex - 2));
            w.screenCustomData->DrawNewRow(dc, d.workRecords[0], d.workRecords[1], rowExtRecords,
                                           y, h, depth);
        }
        if (d.companionRecord.slideFlag == 1) {
            dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 6,
                               w.colourTable[colour_item::kSlide].colour});
            const int32_t slideX = geometry.Tracks().rateTrackX + 3;
            dc.MoveTo(slideX, y);
            dc.LineTo(slideX, y + h);
        }
        if (d.lagMarkSwitch != 0 && depth % kLagMarkEveryFt == 0) {
            // One row stands for two feet. At depth 1000 with lag depth 960 and h 10, the mark
            // goes up 20 rows and back down 2, to y - 180.
            int32_t textY = y - (depth - d.lagDepth) / 2 * h + 2 * h;
            if (d.lagDepth % kLagMarkEveryFt != 0)
                textY -= 5;
            // A mark that would reach into the heading is left out.
            if (textY > geometry.LogTopY()) {
                dc.SetTextColor(kLagMarkColour);
                dc.SetBkMode(gfx::BkMode::Transparent);
                dc.TextOut(geometry.Tracks().depthTrackX + 2, textY,
                           FormatText("< %d %d", depth, d.lagDepth));
            }
        }
        dc.Restore();
    });
    // The custom tracks draw each row from the row before it.
    if (customTracksDrawn)
        d.workRecords[0] = d.workRecords[1];
    return true;
}
