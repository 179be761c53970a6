// The row loop of the five-inch page: per-row grids, lithology, gas, event and slide marks,
// and what the page keeps of where it stopped.
#include <algorithm>
#include <cmath>

#include "common/OneOf.h"
#include "paint/LogRenderer.h"

namespace {

// Paints a page's rows from top to bottom, one record to a row, laying the row's grid before the
// curves, marks and texts that go over it. A depth, the row budget or the page bottom ends the
// loop, and the returned PageRows hands the place it stopped to the painters that run after it.
// Event and slide marks are steps of the same loop, and RowForm picks between the page's variant
// and the off-screen image's. Row height, track positions and switches are shared members, so they
// must be settled before the loop starts.
int32_t Round(double v)
{
    return static_cast<int32_t>(std::lround(v));
}

} // namespace

gfx::Color LogPainter::EventTextColour() const
{
    return colourTable[colour_item::kLagText].colour;
}

gfx::Color LogPainter::SurveyTextColour() const
{
    return colourTable[colour_item::kSurveyData].colour;
}

const gfx::Font& LogPainter::DepthFont() const
{
    return depthColumnFont ? *depthColumnFont : dataFont;
}

LogPainter::PageRows LogPainter::PaintFiveInchRows(gfx::Canvas& dc, std::span<RECORD> window,
                                                   int32_t rowBudget, int32_t endLimit,
                                                   int32_t pageBottomY, RowForm form)
{
    const uint16_t profile = View().SiteProfile();
    const int32_t h = rowHeight;
    int32_t y = logTopY;
    int32_t r = 0;
    bool endedOnDepth = false;
    // The record window holds a record of depth 0 after the last one read, so the loop
    // always finds an end inside it.
    const auto lastSlot = static_cast<int32_t>(window.size()) - 2;
    // Row r reads window[r + 1], so the budget may not pass size - 2: with 10 records it is capped
    // at 8, and the stop record after 8 rows is window[9], the last one.
    rowBudget = std::clamp(rowBudget, 0, lastSlot);
    while (true) {
        // Slot 0 holds the record above the page; it gets no row and only gives the first row
        // something to compare with.
        const RECORD& previous = window[r];
        RECORD& record = window[r + 1];
        if (RateRowHasOwnGrid(record))
            BlitRateRowGrid(dc, record, y);
        // This copy overwrites the pixels of the gas track, so it has to come before the row's
        // curves and marks.
        if (profile == 16 && !options_.gasLogScale &&
            (record.gasScaleCode == 9 || record.gasScaleCode == 10) &&
            !grids.gasGridNineTenths.IsNull())
            dc.BitBlt(gasTrackX, y, grids.gasGridNineTenths.Width(), h, grids.gasGridNineTenths,
                      0, 0, gfx::BlitOp::SrcCopy);
        if (SwitchOn(kSwitchOutLines))
            DrawRecordMarks(dc, record, y, h);
        if (SwitchOn(kSwitchLithology) && !SandShaleTrackOn())
            renderer().PaintLithologyRow(dc, record, h, y, false, false);
        if (SwitchOn(kSwitchGas) && !alternativeGasLayout)
            DrawGasCurvesRow(dc, record, y, 0, 0, 0);
        if (gasElogGrid)
            PaintSideTrackLine(dc, record.depth, y);
        if (gasAsPercent) {
            DrawGasCurvesRow(dc, record, y, 1, 0, 0);
            // True at depths 22, 122, 222 and so on: (122 - 2) % 100 is 20. The first row is left
            // out.
            if ((record.depth - 2) % 100 == 20 && y > logTopY)
                DrawGasScaleLabels(dc, record, y, h, 1);
            PaintPercentDepthLine(dc, record.depth, y);
        }
        const bool image = form == RowForm::Image;
        if (r >= 1 && (image || SwitchOn(kSwitchRop) || SwitchOn(kSwitchGas)))
            PaintEventMarks(dc, record, y, form);
        if (image || (SwitchOn(kSwitchRop) && SwitchOn(kSwitchSlide)))
            PaintSlideMarks(dc, record, previous, y, r, form);
        PaintRowDescription(dc, record, y, form);
        // Bars start at the third row, and only where a positive weight differs from the record
        // above. A zero never triggers them, but the reading after it does: 90, 0, 90 draws again
        // at the second 90.
        if (SwitchOn(kSwitchMudWeight) && y > logTopY + h) {
            const bool outChanged = record.mudWeightOut > 0 &&
                                    record.mudWeightOut != previous.mudWeightOut;
            const bool inChanged = record.mudWeightIn > 0 &&
                                   record.mudWeightIn != previous.mudWeightIn;
            if (outChanged || inChanged)
                DrawMudWeightBars(dc, record, 0, h, y + h, 0);
        }
        // Tested after the painting, so the ending record still gets its row, but rowsDrawn, y and
        // r stay as they were.
        if (record.depth == 0 || record.depth >= endLimit) {
            endedOnDepth = true;
            break;
        }
        ++rowsDrawn;
        y += h;
        ++r;
        if (y >= pageBottomY || r >= rowBudget)
            break;
    }

    // The stop record is the last drawn one when its depth ended the loop, else the next.
    const RECORD& stop = window[r + 1];
    nextRowY = endedOnDepth ? y + h : y;
    moreBelow = stop.depth < View().CurrentDepth() - 1;
    // The empty rest of the page gets its rate grid here, from below the last row down to the page
    // bottom.
    if (options_.rateLogScale)
        TileGridRows(dc, grids.logRate01To100, rateTrackX, nextRowY, h, kRecordWindowCount, pageBottomY);
    else if (RateRowHasOwnGrid(stop))
        TileGridRows(dc, grids.rateRow, 0, nextRowY, h, kRecordWindowCount, pageBottomY);

    PageRows page;
    // Points into the caller's window, which must therefore outlive the returned page.
    page.first = &window[1];
    page.lastRowIndex = r;
    // When a depth ended the loop, this is the record above the stop record, although the stop
    // record was painted too.
    page.lastDrawnDepth = window[r].depth;
    page.stop = stop;
    page.pageBottomY = pageBottomY;
    page.rowBudget = rowBudget;
    return page;
}

// Returns the y of the first row not tiled: from 100 with h 20 and stopY 150 it tiles at 100, 120
// and 140 and returns 160. A row height of zero or less would never advance y, hence the early
// return.
int32_t LogPainter::TileGridRows(gfx::Canvas& dc, const gfx::Bitmap& row, int32_t x, int32_t y,
                                 int32_t h, int32_t maxRows, int32_t stopY)
{
    if (h <= 0)
        return y;
    for (int32_t n = 0; n < maxRows && y < stopY; ++n, y += h)
        dc.BitBlt(x, y, row.Width(), row.Height(), row, 0, 0, gfx::BlitOp::SrcCopy);
    return y;
}

void LogPainter::PaintEventMarks(gfx::Canvas& dc, const RECORD& record, int32_t y, RowForm form)
{
    const uint16_t profile = View().SiteProfile();
    const int32_t h = rowHeight;
    const int event = record.rigEvent;
    if (event == 0)
        return;
    const bool image = form == RowForm::Image;
    const gfx::TextAlign before = dc.SetTextAlign({});
    const gfx::Color colourBefore = dc.SetTextColor(EventTextColour());
    // The image keeps profile 12's marks compact and boxes "KD" even with the short labels.
    const bool boxed = headerShortLabels ||
                       OneOf(profile, {25, 47, 4, 64, 17, 78, 88, 20, 58, 11, 120}) ||
                       (!image && profile == 12);
    // A boxed profile wins over the image and ROP branches below. On the page with short labels,
    // events 1 and 2 draw nothing here.
    if (boxed) {
        if (event == 3) {
            DrawCasingPointMarker(dc, y + h, h);
        } else if (event <= 2 && (image || !headerShortLabels)) {
            // Halves round away from zero: y 100 and h 10 give a box from 103 to 123.
            dc.Rectangle({gasTrackX, Round(y + 0.25 * h), Round(gasTrackX + 2.5 * h),
                          Round(y + 2.25 * h)});
            dc.TextOut(gasTrackX + 2, y + h - 6, "KD");
        } else if (event >= 4) {
            dc.Rectangle({gasTrackX, Round(y + 0.25 * h), gasTrackX + 3 * h, Round(y + 2.25 * h)});
            dc.TextOut(gasTrackX + 2, y + h - 6, "TRIP");
        }
    } else if (image) {
        if (event == 1)
            dc.TextOut(depthTrackX + 2, y + 3, "_c");
        else if (event == 2)
            dc.TextOut(depthTrackX + 2, y - 2, "_c");
        else if (event == 3)
            DrawCasingPointMarker(dc, y + h, h);
        else if (event >= 4)
            dc.TextOut(gasTrackX + 2, y, "TRIP");
    } else if (SwitchOn(kSwitchRop)) {
        if (event == 1 && !headerShortLabels)
            dc.TextOut(depthTrackX + 2, y + 2, connectionLabel);
        else if (event == 2 && !headerShortLabels)
            dc.TextOut(depthTrackX + 2, y - 3, connectionLabel);
        else if (event == 3)
            DrawCasingPointMarker(dc, y + h, h);
        else if (event >= 4)
            dc.TextOut(gasTrackX + 2, y, "TRIP");
    }
    dc.SetTextColor(colourBefore);
    dc.SetTextAlign(before);
}

// Flags 0, 1, 1, 0 down the rows give an S at the second, a bar beside the second and third, and
// an R at the fourth. Each bar spans its full row, so neighbouring bars join.
void LogPainter::PaintSlideMarks(gfx::Canvas& dc, const RECORD& record, const RECORD& previous,
                                 int32_t y, int32_t rowIndex, RowForm form)
{
    const int32_t h = rowHeight;
    const int32_t barX = rateTrackX + 3;
    const int32_t labelX = rateTrackX + (form == RowForm::Image ? h : charWidth);
    if (record.slideFlag == 1 && rowIndex >= 1) {
        const gfx::Pen before = dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 6,
                                                   colourTable[colour_item::kSlide].colour});
        dc.MoveTo(barX, y);
        dc.LineTo(barX, y + h);
        dc.SetPen(before);
        // A slide already under way in the record above gets its bar but no second S.
        if (previous.slideFlag != 1)
            dc.TextOut(labelX, Round(y - 1.5 * h), "S");
    } else if (record.slideFlag != 1 && previous.slideFlag == 1 &&
               (rowIndex >= 1 || !Request().ForImage())) {
        // A log image's first row has no row above it to have slid in.
        dc.TextOut(labelX, Round(y - 0.5 * h), "R");
    }
}
