// The logarithmic gas and rate grids: whole decades stepped by precomputed tick offsets.
#include <array>
#include <cmath>

#include "paint/grid/GridDrawing.h"
#include "paint/LogPainter.h"

namespace {

constexpr uint16_t kWideScaleProfile = 74; // five gas decades; a two-decade rate scale from the right

// Draws the ticks 2 .. 9 and the closing decade line from x; returns the x of that line.
int32_t DrawDecade(GridPainter& g, const GridInputs& in, const DecadeTicks& t, int32_t x,
                   int direction)
{
    for (int m = 1; m <= 9; ++m) {
        // Adding differences of truncated offsets makes the steps sum to exactly t[10], because
        // t[1] is 0. Each decade is therefore equally wide, and direction -1 mirrors it.
        x += direction * (t[m + 1] - t[m]);
        g.Vertical(m + 1 == 10 ? in.pens.heavyGrid : in.pens.grid, x);
    }
    return x;
}

int32_t DrawDecades(GridPainter& g, const GridInputs& in, const DecadeTicks& t, int32_t x,
                    int decades, int direction)
{
    for (int d = 0; d < decades; ++d)
        x = DrawDecade(g, in, t, x, direction);
    return x;
}

int32_t GasWidth(const LogPainter& l) { return l.gasTrackRight - l.gasTrackX; }

} // namespace

// The whole pixels from 1 to value on a log scale where ratio spans width. The value must be
// positive and the ratio above 1. Across 410 pixels with a ratio of 10000, value 10 gives 102.5,
// cut to 102.
int32_t LogOffset(double value, double ratio, int32_t width)
{
    return static_cast<int32_t>(std::log(value) / std::log(ratio) * width);
}

DecadeTicks TicksOf(double ratio, int32_t width)
{
    DecadeTicks t{};
    // Indexed by the tick's own number; entry 0 stays zero and is not a tick.
    for (int m = 1; m <= 10; ++m)
        t[m] = LogOffset(m, ratio, width);
    return t;
}

LogGasGridEnd DrawLogGas02To2000(gfx::Bitmap& bitmap, const GridInputs& in)
{
    const LogPainter& l = in.layout;
    constexpr double kRatio = 2000 / 0.2;
    const int32_t width = GasWidth(l);
    GridPainter g(bitmap, l.rowHeight);
    g.Vertical(in.pens.heavyGrid, 0);
    // The partial decade 0.2 to 1: ticks 0.3 .. 0.9, then the line at 1.
    for (int tenths = 3; tenths <= 9; ++tenths)
        g.Vertical(in.pens.grid, LogOffset(tenths / 2.0, kRatio, width));
    // The scale starts at 0.2, so offsets are taken of the value divided by 0.2: the line at 1 is
    // the offset of 5.
    int32_t x = LogOffset(1 / 0.2, kRatio, width);
    g.Vertical(in.pens.heavyGrid, x);
    const DecadeTicks t = TicksOf(kRatio, width);
    x = DrawDecades(g, in, t, x, 3, 1);
    // One step from 1000 to 2000 closes the scale. For a track 410 wide the line at 1 is at 71,
    // three decades of 102 lead to 377, and t[2] = 30 puts the end at 407, short of 410 through
    // truncation.
    const int32_t end = x + t[2];
    g.Vertical(in.pens.grid, end);
    g.TopLine(in.pens.grid, 1, end - 1);
    return {end, static_cast<float>(t[2])};
}

int32_t DrawLogGas1To10000(gfx::Bitmap& bitmap, const GridInputs& in)
{
    const LogPainter& l = in.layout;
    const bool fiveDecades = in.profile == kWideScaleProfile;
    // The ratio and the number of decades must change together, or the grid would no longer fill
    // the gas width.
    const double ratio = fiveDecades ? 1e5 : 1e4;
    GridPainter g(bitmap, l.rowHeight);
    g.Vertical(in.pens.heavyGrid, 0);
    const int32_t last = DrawDecades(g, in, TicksOf(ratio, GasWidth(l)), 0, fiveDecades ? 5 : 4, 1);
    // Doubles the closing decade line to its right; the returned x is that of this second line.
    g.Vertical(in.pens.grid, last + 1);
    g.TopLine(in.pens.grid, 1, last);
    return last + 1;
}

void DrawLogRate01To100(gfx::Bitmap& bitmap, const GridInputs& in)
{
    const LogPainter& l = in.layout;
    const int32_t width = l.depthTrackX - l.rateTrackX;
    const bool fromRight = in.profile == kWideScaleProfile;
    GridPainter g(bitmap, l.rowHeight);
    g.Vertical(in.pens.heavyGrid, 0);
    const DecadeTicks t = TicksOf(fromRight ? 1e2 : 1e3, width);
    // From the right, two decades are stepped leftwards starting at the track width; otherwise
    // three run rightwards from 0. The ratio given to TicksOf matches each count.
    const int32_t last = fromRight ? DrawDecades(g, in, t, width, 2, -1) : DrawDecades(g, in, t, 0, 3, 1);
    g.Vertical(in.pens.grid, last + 1);
    g.TopLine(in.pens.grid, 1, last);
    g.TopLine(in.pens.grid, l.rateTrackX, l.depthTrackX);
}
