// The printed rate track's grid, drawn line by line under the rate curve of every printed run:
// paper has no pre-drawn grid bitmaps. The linear grid follows each row's rate scale; the
// logarithmic one has three decades.
#include "paint/LogRenderer.h"
#include "paint/grid/GridDrawing.h"

namespace {

constexpr uint16_t kDoubleRateGridProfile = 16;
constexpr uint16_t kRateLogRange300Profile = 74;
constexpr uint16_t kFifthRateRowsProfile = 136;

// The lines of one printed grid row, chosen by the row's first record.
struct RateGridRow {
    int32_t spacing = 0;                  // g
    int32_t lines = 0;                    // t
    int32_t heavyEvery = 0;               // k
    bool narrowCode = false;              // codes 2 and 3 in minutes per foot
};

void PrintedVertical(gfx::Canvas& dc, const gfx::Pen& pen, int32_t x, int32_t top, int32_t h)
{
    dc.SetPen(pen);
    dc.MoveTo(x, top);
    dc.LineTo(x, top + h);
}

// The one-inch log's five-foot rows hold two (five under site profile 136) of the caller's rows.
int32_t PrintedRateGridRows(const LogPainter& w, int32_t count)
{
    if (w.Request().scaleMode != 3 || w.View().Settings().fiveFootRatesOnOneInch == 0)
        return count;
    return count / (w.View().SiteProfile() == kFifthRateRowsProfile ? 5 : 2);
}

} // namespace

void LogPainter::DrawPrintedRateGrid(gfx::Canvas& dc, const RECORD* first, int32_t count,
                                     int32_t h, int32_t y0)
{
    if (options_.customTracksOn && !SwitchOn(kSwitchRop))
        return;
    // A layout without the rate track has no grid to draw.
    if (rateColumnCount == 0)
        return;
    if (options_.rateLogScale) {
        DrawPrintedLogRateGrid(dc, h, count, y0);
        return;
    }
    const int32_t rows = PrintedRateGridRows(*this, count);
    const int32_t L = printRateTrackX;
    const int32_t u = printRateUnitWidth;
    const uint16_t profile = View().SiteProfile();
    const bool borderAtZero = (profile == 2 || profile == 91 || profile == 92) &&
                              (Request().scaleMode == 1 || Request().scaleMode == 2);

    const gfx::Pen before = dc.CurrentPen();
    const RECORD* record = first;
    int32_t y = y0;
    int32_t x = L;
    int32_t lastLineX = L;
    for (int32_t row = 0; row < rows; ++row, y += h) {
        const uint16_t code = Request().rateFeetPerHour ? record->rateScaleSelector
                                              : RowRateScaleCode(*record);
        RateGridRow grid{u, rateColumnCount + 1, 5, false};
        if (!Request().rateFeetPerHour && (code == 2 || code == 3))
            grid = {static_cast<int32_t>(0.85 * u), 31, 4, true};
        if (profile == kDoubleRateGridProfile) {
            grid.heavyEvery *= 2;
            grid.lines = 2 * grid.lines - 1;
            grid.spacing /= 2;
        }
        const int32_t g = grid.spacing;
        dc.SetPen(printPens[kPrintGridPen]);
        dc.MoveTo(L, y);
        dc.LineTo(L + g * (grid.lines - 1), y);
        if (borderAtZero)
            PrintedVertical(dc, printPens[kPrintBorderPen], 0, y, h);

        // Full composition cells pull the narrow scales' lines onto the printer's pixels.
        const bool nudged = printFullCompositionCells && grid.narrowCode;
        x = L;
        for (int32_t i = 0; i < grid.lines; ++i) {
            const int pen = i == 0                     ? kPrintBorderPen
                            : i % grid.heavyEvery == 0 ? kPrintHeavyGridPen
                                                       : kPrintGridPen;
            PrintedVertical(dc, printPens[static_cast<std::size_t>(pen)], x, y, h);
            x += g;
            if (!nudged)
                continue;
            if ((printRowHeight == 18 || printRowHeight == 36) && i % 5 == 0)
                x -= 1;
            else if ((printRowHeight == 30 || printRowHeight >= 60) && i % 3 == 0)
                x += 1;
        }
        lastLineX = x - g;
        rateRightLimit = lastLineX;
        PrintedVertical(dc, printPens[kPrintHeavyGridPen], lastLineX, y, h);

        if (Request().scaleMode == 3)
            record += 5;
        else if (Request().scaleMode == 4)
            record += record[-1].depth % 10 != 0 ? 3 : 2;
        else
            record += 1;
    }
    // The bottom line closes the last row across the track.
    dc.SetPen(printPens[kPrintGridPen]);
    dc.MoveTo(L, y);
    dc.LineTo(lastLineX, y);
    dc.SetPen(before);
}

int LogPainter::DrawPrintedLogRateGrid(gfx::Canvas& dc, int32_t h, int32_t count, int32_t y0)
{
    const int32_t width = printDepthTrackX - printRateTrackX;
    const bool range300 = View().SiteProfile() == kRateLogRange300Profile;
    const DecadeTicks ticks = TicksOf(range300 ? 300.0 / 3 : 100 / 0.1, width);
    const int decades = range300 ? 2 : 3;
    // Profile 74's grid is read from the depth column leftwards.
    const int32_t startX = range300 ? printDepthTrackX : printRateTrackX;
    const int32_t direction = range300 ? -1 : 1;
    const int32_t rows = PrintedRateGridRows(*this, count);

    const gfx::Pen before = dc.CurrentPen();
    PrintedVertical(dc, printPens[kPrintRatePen], startX, y0, h * rows);
    int32_t y = y0;
    for (int32_t row = 0; row < rows; ++row, y += h) {
        int32_t x = startX;
        PrintedVertical(dc, printPens[kPrintRatePen], x, y, h);
        for (int d = 0; d < decades; ++d) {
            for (int k = 1; k <= 9; ++k) {
                x += direction * (ticks[k + 1] - ticks[k]);
                const int pen = k == 9 ? kPrintHeavyGridPen : kPrintGridPen;
                PrintedVertical(dc, printPens[static_cast<std::size_t>(pen)], x, y, h);
            }
        }
        dc.SetPen(printPens[kPrintGridPen]);
        dc.MoveTo(printRateTrackX, y);
        dc.LineTo(printDepthTrackX, y);
    }
    dc.SetPen(before);
    return 1;
}
