// The fluorescence (FLU) column: a stepped outline of the percentage, filled for good ('g'),
// hatched by one diagonal for fair ('f') and a tick for a trace ('t').
#include <algorithm>

#include "paint/LogRenderer.h"
#include "paint/tracks/ShowRows.h"

namespace {

// Draws each row's percentage as a bar end measured from the column's left edge and joins it to
// the bar end of the row above, so the rows form a staircase. Both walks settle the column's place
// and the pixels per percent first, then hand each row to one shared row routine together with the
// previous row's value. One walk reads single records, the other takes a mean and a kind per
// group. The pen is set before each row, because the row routine selects none itself.
constexpr int kCustomTrackCells = 3;

// Where one fluorescence column is drawn.
struct FluorColumn {
    int32_t left = 0;
    int32_t cell = 0;
    int32_t cells = 0;
    double percentWidth = 0;              // pixels per percent

    int32_t BarEnd(double percent) const
    {
        // With 4 cells of 10 pixels a percent is 0.4 pixels: 33 percent gives 13.2, cut to 13, and
        // no bar gets past the column's 40.
        return left + std::min(static_cast<int32_t>(percent * percentWidth), cells * cell);
    }
};

// The log's own column, or a custom track's three cells from its x.
FluorColumn ScreenFluorColumn(const LogPainter& p, int customX, int customCell)
{
    // percentWidth stays 0 here; the caller must set it before BarEnd is used, or every bar would
    // have no length.
    if (customX != 0)
        return {customX, customCell, kCustomTrackCells, 0};
    return {p.fluTrackX, p.showCellWidth, p.fluColumnCount, 0};
}

// Stored percentages above 100 are tenths.
double FluorPercentOf(double stored)
{
    // So 100 stays 100 percent, while 250 means 25.
    return stored > 100 ? stored * 0.1 : stored;
}

// One row: the step from the row above's percentage, the right edge, then the kind's mark.
void DrawFluorRow(gfx::Canvas& dc, const FluorColumn& col, double value, double previous,
                  uint16_t kind, int32_t y, int32_t h, gfx::Color colour, bool outlineTrace)
{
    if (value == 0 && previous == 0 && kind == 0)
        return;
    const int32_t w = col.BarEnd(value);
    const int32_t t = col.BarEnd(previous);
    if (kind != 't' || outlineTrace) {
        // A falling or good row gets only the step and, above 0, its right edge; a rising or
        // unchanged one gets its left edge as well. A value of 0 leaves just the step back to the
        // left edge.
        if (value <= 0 || value < previous || kind == 'g') {
            dc.MoveTo(w, y);
            dc.LineTo(t, y);
            if (value > 0) {
                dc.MoveTo(w, y);
                dc.LineTo(w, y + h);
            }
        } else {
            dc.MoveTo(t, y);
            dc.LineTo(w, y);
            dc.LineTo(w, y + h);
            dc.MoveTo(col.left, y);
            dc.LineTo(col.left, y + h);
        }
    }
    if (kind == 'g' && value > 0) {
        dc.FillRect(gfx::Rect{col.left, y, w, y + h}, gfx::Brush::Solid(colour));
    } else if (kind == 'f' && value > 0) {
        dc.MoveTo(col.left, y + h);
        // The end is raised by a pixel per cell of bar width, so cell must not be 0; both callers
        // return early in that case.
        dc.LineTo(w, y - (w - col.left) / col.cell);
        dc.MoveTo(col.left, y);
        dc.LineTo(col.left, y + h);
    } else if (kind == 't') {
        // The tick spans the first cell whatever the percentage, so a trace shows even at 0.
        dc.MoveTo(col.left, y + h);
        dc.LineTo(col.left + col.cell, y);
    }
}

} // namespace

void LogPainter::DrawFluorescenceTrack(gfx::Canvas& dc, const RECORD* first, int32_t h,
                                       int32_t lastRow, int32_t y0, int customX, int customCell)
{
    const bool custom = customX != 0;
    if (!custom && fluTrackX == 0)
        return;
    const uint16_t profile = View().SiteProfile();
    FluorColumn col = ScreenFluorColumn(*this, customX, customCell);
    if (Printing()) {
        col.left = printFluTrackX + 2;
        col.cell = printShowCellWidth;
    }
    // The show columns switched off keep their place with cells of no width: nothing to draw.
    if (col.cell <= 0)
        return;

    dc.Save();
    if (Printing()) {
        dc.SetPen(printPens[kPrintThinBorderPen]);
        if (numericCutCodes) {
            dc.MoveTo(printCutTrackX, y0);
            dc.LineTo(printCutTrackX, y0 + (lastRow + 1) * h);
        }
    }
    // Must follow the switch to the paper's cell width above, or printed bars would be scaled with
    // the screen's pixels.
    col.percentWidth = col.cells * col.cell / 100.0;
    const auto valueOf = [&](const RECORD& r) {
        return FluorPercentOf(profile == 116 ? r.fluorPercent * 5.0 : r.fluorPercent);
    };
    // The first step starts from the row above the window, so first[-1] must exist.
    double previous = valueOf(first[-1]);
    const RECORD* record = first;
    for (int32_t row = 0, y = y0; row <= lastRow; ++row, y += h, ++record) {
        if (ShowRowOffScreen(*this, y) || ShowRowPastLog(*this, record->depth, 2))
            break;
        const double value = valueOf(*record);
        uint16_t kind = record->fluorQuality & 0xFF;
        // Forcing 'g' fills every bar above 0, whatever kind is stored.
        if (profile == 115 || profile == 116 || numericCutCodes)
            kind = 'g';
        const gfx::Color colour = ShowColourOf(*this, record->fluorColour);
        dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1, colour});
        DrawFluorRow(dc, col, value, previous, kind, y, h, colour, true);
        previous = value;
    }
    dc.Restore();
}

void LogPainter::DrawFluorescenceTrackCoarse(gfx::Canvas& dc, const RECORD* first, int32_t h,
                                             int32_t rowCount, int32_t y0, int customX,
                                             int customCell)
{
    const bool custom = customX != 0;
    if (!custom && fluTrackX == 0)
        return;
    const uint16_t profile = View().SiteProfile();
    FluorColumn col = ScreenFluorColumn(*this, customX, customCell);
    col.percentWidth = col.cells * col.cell / 100.0;
    if (Printing()) {
        col.left = printFluTrackX + 2;
        col.cell = printShowCellWidth;
        // A hundred percent is four cells on paper whatever the column's cell count, though BarEnd
        // still stops at the column's own width.
        col.percentWidth = 4.0 * col.cell / 100.0;
    }
    if (col.cell <= 0)
        return;

    dc.Save();
    if (Printing()) {
        const int32_t bottom = y0 + rowCount * h;
        dc.SetPen(printPens[kPrintGridPen]);
        const auto gridLines = [&](int32_t lines, int32_t step) {
            for (int32_t j = 0; j < lines; ++j) {
                dc.MoveTo(col.left + j * step, y0);
                dc.LineTo(col.left + j * step, bottom);
            }
        };
        if (profile == 16)
            gridLines(2 * col.cells + 1, col.cell / 2);
        else if (profile == 115 || profile == 116)
            gridLines(col.cells + 1, col.cell);
        dc.MoveTo(col.left, y0);
        dc.LineTo(col.left + col.cells * col.cell, y0);
    }
    const int32_t penWidth = Printing() ? h / 5 : 2;
    // No row above is read here: the first bar steps out from the left edge.
    double previous = 0;
    const RECORD* record = first;
    for (int32_t row = 0, y = y0; row < rowCount; ++row, y += h) {
        if (ShowRowOffScreen(*this, y) || ShowRowPastLog(*this, record->depth, 10))
            break;
        double value = FluorescenceGroupMean(record);
        uint16_t kind = FluorescenceGroupKind(record) & 0xFF;
        if (profile == 115 || profile == 116)
            kind = 'g';
        if (profile == 116)
            value *= 5;
        if (numericCutCodes)
            value *= 20;
        value = FluorPercentOf(value);
        const gfx::Color colour = ShowColourOf(*this, record->fluorColour);
        dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, penWidth, colour});
        DrawFluorRow(dc, col, value, previous, kind, y, h, colour, false);
        previous = value;
        // Last in the pass, so that mean, kind and colour are all taken at the start of the same
        // group.
        record += CoarseGroupSize(record);
    }
    dc.Restore();
}
