// The printed gas track's logarithmic grids, drawn row by row with the print pens: four (or
// five) decades from 1, or the e-log style grid of four decades from 0.2.
#include "paint/LogRenderer.h"
#include "paint/grid/GridDrawing.h"

namespace {

constexpr uint16_t kWidePrintedRangeProfile = 74;

void VerticalLine(gfx::Canvas& dc, const gfx::Pen& pen, int32_t x, int32_t top, int32_t h)
{
    dc.SetPen(pen);
    dc.MoveTo(x, top);
    dc.LineTo(x, top + h);
}

// The lines at 2 .. 10 of one decade from x, the last one heavy; returns its x.
int32_t DrawPrintedDecade(gfx::Canvas& dc, const LogPainter& p, const DecadeTicks& offsets,
                          int32_t x, int32_t top, int32_t h)
{
    for (int k = 1; k <= 9; ++k) {
        x += offsets[k + 1] - offsets[k];
        const int pen = k == 9 ? LogPainter::kPrintHeavyGridPen : LogPainter::kPrintGridPen;
        VerticalLine(dc, p.printPens[pen], x, top, h);
    }
    return x;
}

} // namespace

int LogPainter::DrawPrintedGasLogGrid(gfx::Canvas& dc, int32_t h, int32_t y, int32_t rows)
{
    const bool wide = View().SiteProfile() == kWidePrintedRangeProfile || ppmRangeLog;
    const int decades = wide ? 5 : 4;
    const DecadeTicks offsets = TicksOf(wide ? 1e5 : 1e4, gasCellCount * printGasUnitWidth);
    const gfx::Pen before = dc.SetPen(printPens[kPrintRatePen]);
    int32_t x = printGasTrackX;
    for (int32_t row = 0; row < rows; ++row, y += h) {
        x = printGasTrackX;
        VerticalLine(dc, printPens[kPrintRatePen], x, y, h);
        for (int d = 0; d < decades; ++d)
            x = DrawPrintedDecade(dc, *this, offsets, x, y, h);
    }
    printGasGridRight = x;
    dc.SetPen(before);
    return 1;
}

int LogPainter::DrawPrintedElogGrid(gfx::Canvas& dc, int32_t h, int32_t y, int32_t rows)
{
    constexpr double kRatio = 2000 / 0.2;
    const int32_t width = printGasTrackRight - printGasTrackX;
    const DecadeTicks offsets = TicksOf(kRatio, width);
    const gfx::Pen before = dc.SetPen(printPens[kPrintRatePen]);
    int32_t x = printGasTrackX;
    for (int32_t row = 0; row < rows; ++row, y += h) {
        x = printGasTrackX;
        VerticalLine(dc, printPens[kPrintRatePen], x, y, h);
        // The partial decade 0.2 .. 1: its lines at 0.3 .. 0.9, then the heavy line at 1.
        for (int tenths = 3; tenths <= 9; ++tenths)
            VerticalLine(dc, printPens[kPrintGridPen],
                         printGasTrackX + LogOffset(tenths / 2.0, kRatio, width), y, h);
        x = printGasTrackX + LogOffset(1 / 0.2, kRatio, width);
        VerticalLine(dc, printPens[kPrintHeavyGridPen], x, y, h);
        for (int d = 0; d < 3; ++d)
            x = DrawPrintedDecade(dc, *this, offsets, x, y, h);
        // The right edge at 2000, one step of 1000 to 2000 past the last decade.
        x += offsets[2];
        VerticalLine(dc, printPens[kPrintGridPen], x, y, h);
    }
    printGasGridRight = x;
    printElogGridWidth = x - printGasTrackX;
    dc.SetPen(before);
    return 1;
}
