// The HD/CA column: a bar of the percentage in the record's colour, or black in the cut column.
#include <algorithm>

#include "paint/LogRenderer.h"
#include "paint/tracks/ShowRows.h"

namespace {

constexpr uint16_t kHdcaInCutProfile = 115;

// Stored percentages above 100 are tenths.
double HdcaPercentOf(int32_t stored)
{
    // So 75 stays 75 and 755 reads as 75.5, while exactly 100 is still a whole percentage.
    return stored > 100 ? stored * 0.1 : stored;
}

} // namespace

// The caller must have a readable record before the first, because the bar state of the row above
// is taken from it.
void LogPainter::DrawHdCaTrack(gfx::Canvas& dc, const RECORD* first, int32_t h, int32_t lastRow,
                               int32_t y0)
{
    if (View().SiteProfile() == kHdcaInCutProfile || numericCutCodes) {
        DrawHdCaTrackAlternate(dc, first, h, lastRow, y0);
        return;
    }
    // A position of 0 means that the layout has no such column.
    if (hdcaTrackX == 0)
        return;
    const int32_t currentDepth = View().CurrentDepth();
    const bool coarse = Request().scaleMode == 3 || Request().scaleMode == 4;
    int32_t x = hdcaTrackX;
    int32_t c = showCellWidth;
    // Pixels per percent: three columns of 10 pixels give 0.3, so 50% is a bar of 15 pixels.
    double unit = c * hdcaColumnCount / 100.0;
    if (Printing()) {
        x = printHdcaTrackX + 2;
        c = printShowCellWidth;
        unit = 3.0 * c / 100.0;
    }

    dc.Save();
    double previous = HdcaPercentOf(first[-1].hdcaPercent);
    const RECORD* record = first;
    for (int32_t row = 0, y = y0; row <= lastRow; ++row, y += h) {
        // Depth is read before the pointer moves on, so the end test below refers to the row's
        // first record.
        const int32_t depth = record->depth;
        if (ShowRowOffScreen(*this, y) || ShowRowPastLog(*this, depth, 0))
            break;
        int32_t stored = record->hdcaPercent;
        const gfx::Color colour = ShowColourOf(*this, record->hdcaColour);
        int32_t groupSize = 1;
        if (coarse)
            groupSize = HdcaGroupMean(record, stored);
        // The group size moves the pointer past the records merged into this row; a fixed step of
        // one would show them again.
        record += groupSize;
        const double value = HdcaPercentOf(stored);
        // A zero row directly below a bar is still drawn, with no width, while further zero rows
        // are skipped.
        if (value != 0 || previous != 0) {
            // The bar stops at three cells, however large the reading.
            const int32_t width = std::min(static_cast<int32_t>(value * unit), 3 * c);
            dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, Printing() ? printShowPen.width : 1, colour});
            dc.SetBrush(gfx::Brush::Solid(colour));
            dc.Rectangle(gfx::Rect{x, y, x + width, y + h});
        }
        previous = value;
        // The row at the current depth is the last one, and the test comes after drawing so that
        // it is included.
        if (depth == currentDepth)
            break;
    }
    dc.Restore();
}

// This variant shares the cut column, so its bars are black and take no colour from the record.
void LogPainter::DrawHdCaTrackAlternate(gfx::Canvas& dc, const RECORD* first, int32_t h,
                                        int32_t lastRow, int32_t y0)
{
    const int32_t currentDepth = View().CurrentDepth();
    const bool coarse = Request().scaleMode == 3 || Request().scaleMode == 4;
    const int32_t x = Printing() ? printCutTrackX + 2 : cutTrackX;
    const int32_t c = Printing() ? printShowCellWidth : showCellWidth;
    // The factor 0.05 makes a value of 20 fill the column; larger values are cut off at its width.
    const double unit = c * cutColumnCount * 0.05;
    const int32_t columnWidth = cutColumnCount * c;

    dc.Save();
    dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1, gfx::kBlack});
    dc.SetBrush(gfx::Brush::Solid(gfx::kBlack));
    const RECORD* record = first;
    for (int32_t row = 0, y = y0; row <= lastRow; ++row, y += h) {
        const int32_t depth = record->depth;
        if (ShowRowOffScreen(*this, y) || ShowRowPastLog(*this, depth, 0))
            break;
        int32_t stored = record->hdcaPercent;
        int32_t groupSize = 1;
        if (coarse)
            groupSize = HdcaGroupMean(record, stored);
        record += groupSize;
        double value = HdcaPercentOf(stored);
        // With numeric cut codes the scale is four times as steep, so 5 already fills the column.
        if (numericCutCodes)
            value *= 4;
        const int32_t width = std::min(static_cast<int32_t>(value * unit), columnWidth);
        if (width > 0)
            dc.Rectangle(gfx::Rect{x - 1, y, x + width + 1, y + h});
        // As in the coloured column, the row at the current depth is drawn before the loop ends.
        if (depth == currentDepth)
            break;
    }
    dc.Restore();
}
