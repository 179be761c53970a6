// The printed mud-weight track: a grid and the IN (red) and OUT (green) curves, 8 to 18 ppg.
#include <algorithm>

#include "paint/LogRenderer.h"
#include "paint/tracks/RateTrackSpan.h"

namespace {

// Doubles as the starting weight of each curve, so rows before the first reading lie on the left
// edge.
constexpr float kTrackOrigin = 8;        // pounds per gallon at the left edge
constexpr gfx::Color kInColour = gfx::Rgb(255, 0, 0);
constexpr gfx::Color kOutColour = gfx::Rgb(0, 255, 0);

} // namespace

// Draws the grid for all count rows first, then the two curves over it. A nonzero form makes the
// curve join on from the record before the run, so first[-1] must then be readable.
int LogPainter::DrawMudWeightTrack(gfx::Canvas& dc, const RECORD* first, int32_t count,
                                   int32_t h, int32_t y0, int form)
{
    const int32_t left = Printing() ? printMudTrackX : mudTrackX;
    const int32_t cell = Printing() ? printMudCellWidth : mudCellWidth;
    const int32_t trackRight = left + mudTrackCellCount * cell;
    const int32_t curveRight = Printing() ? printGasTrackX : gasTrackX;
    // The track's width stands for 10 pounds. With 20 cells of 10 pixels this gives 20 pixels per
    // pound, so a weight of 9.5 lands 30 pixels right of the left edge.
    const double pixelsPerPound = mudTrackCellCount * cell * 0.1;

    dc.Save();
    for (int32_t row = 0, y = y0; row < count; ++row, y += h) {
        for (int32_t j = 0; j <= mudTrackCellCount; ++j) {
            dc.SetPen(printPens[j % 4 == 0 ? kPrintHeavyGridPen : kPrintGridPen]);
            const int32_t x = left + j * cell;
            dc.MoveTo(x, y);
            dc.LineTo(x, y + h);
        }
        dc.SetPen(printPens[kPrintGridPen]);
        dc.MoveTo(left + 2, y);
        dc.LineTo(trackRight - 2, y);
    }
    dc.SetPen(printPens[kPrintThinBorderPen]);

    const auto toX = [&](float weight) {
        // Heavy mud may run past the grid's last line, but only up to the gas track's left edge.
        // std::clamp needs curveRight to be no less than left.
        return std::clamp(PixelFromPosition((weight - kTrackOrigin) * pixelsPerPound) + left,
                          left, curveRight);
    };
    const int32_t width = Printing() ? PixelFromPosition(0.2 * h) : 2;
    const auto drawCurve = [&](gfx::Color colour, auto readingOf) {
        // Declared inside drawCurve, so the OUT curve does not inherit the last IN weight.
        dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, width, colour});
        // A record without a reading keeps the last weight of the run.
        float last = kTrackOrigin;
        const auto weightOf = [&](const RECORD& r) {
            const float weight = readingOf(r);
            if (weight > 0)
                last = weight;
            return last;
        };
        // Goes through weightOf, so a reading above the run also becomes the carried weight for
        // empty rows below it.
        if (form)
            dc.MoveTo(toX(weightOf(first[-1])), y0);
        int32_t y = y0;
        for (int32_t row = 0; row < count; ++row, y += h) {
            const RECORD& record = first[row];
            const int32_t x = toX(weightOf(record));
            // With no row above to join, the curve starts at its own first weight and drops
            // straight down through row 0.
            if (row == 0 && !form)
                dc.MoveTo(x, y);
            dc.LineTo(x, y + h);
            const int32_t depth = record.depth;
            // Tested after the line is drawn, so the row that reaches the current depth still
            // shows and the curve ends at its foot.
            if (depth >= View().CurrentDepth() || depth < View().StartDepth())
                break;
        }
    };
    drawCurve(kInColour, [](const RECORD& r) { return r.mudWeightIn; });
    drawCurve(kOutColour, [](const RECORD& r) { return r.mudWeightOut; });
    dc.Restore();
    return 1;
}
