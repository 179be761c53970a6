// The grid bitmaps: each track's grid drawn once per layout into a bitmap one row high.
#include "paint/LogRenderer.h"
#include "paint/layout/ColourDefaults.h"
#include "paint/grid/GridDrawing.h"
#include "wellfile/settings/ProfileTraits.h"

namespace {

// Drawn at a fixed width that does not follow the layout, unlike the other grid bitmaps built
// below.
constexpr int32_t kBlankStripWidth = 500;
constexpr int32_t kRateRowLines = 30;
constexpr int32_t kRateRowExtraWidth = 2;
constexpr int32_t kGasBlockExtraWidth = 2;
constexpr int32_t kLogGasExtraUnits = 5;   // the 0.2-to-2000 grid runs 5 units past the gas
constexpr double kNinthsStep = 0.9;
constexpr int32_t kNinthsSteps = 40;
constexpr int32_t kWideScreen = 1024;

// The 30 rate lines step rate unit - 1 apart; on some screen widths a line moves one more pixel
// left so that the heavy lines meet the rate track's own.
void DrawRateRow(gfx::Bitmap& bitmap, const GridInputs& in)
{
    // Positions here are log coordinates that start at rateTrackX, not at 0, so the bitmap has to
    // reach as far as depthTrackX to hold them.
    const LogPainter& l = in.layout;
    GridPainter g(bitmap, l.rowHeight);
    g.TopLine(in.pens.grid, l.rateTrackX, l.depthTrackX);
    const bool wide = in.screenWidth >= kWideScreen;
    const bool at800 = in.screenWidth == kScreen800;
    int32_t x = l.rateTrackX;
    for (int32_t k = 0; k < kRateRowLines; ++k, x += l.rateUnitWidth - 1) {
        if (wide && k > 0 && k % 4 == 0)
            --x;
        if (wide && k > 0 && k % 6 == 0)
            --x;
        if (at800 && k % 6 == 0)
            --x;
        const gfx::Pen& pen = k == 0       ? in.pens.heavyBorder
                              : k % 4 == 0 ? in.pens.heavyGrid
                                           : in.pens.grid;
        g.Vertical(pen, x);
        // Placed from x without changing it, so the next rate line keeps its spacing.
        if (ProfileHas(in.profile, ProfileTrait::HalfUnitGrid))
            g.Vertical(in.pens.grid, x + (l.charWidth - 1) / 2);
    }
}

void DrawGasBlock(gfx::Bitmap& bitmap, const GridInputs& in)
{
    const LogPainter& l = in.layout;
    const int32_t blocks = l.gasBlocksPerDecade;
    const int32_t unit = l.gasCellWidth;
    GridPainter g(bitmap, l.rowHeight);
    g.TopLine(in.pens.grid, 0, blocks * unit);
    // blocks + 1 lines for blocks columns. The closing line falls at blocks * unit, which is why
    // the bitmap is made kGasBlockExtraWidth wider than the columns.
    for (int32_t k = 0; k <= blocks; ++k) {
        const gfx::Pen& pen = k == 0 || k == blocks ? in.pens.heavyBorder
                              : k % 5 == 0          ? in.pens.heavyGrid
                                                    : in.pens.grid;
        g.Vertical(pen, k * unit);
    }
}

// Forty steps of 0.9 gas unit, each position truncated from the one before.
void DrawGasGridNineTenths(gfx::Bitmap& bitmap, const GridInputs& in)
{
    const LogPainter& l = in.layout;
    const double step = kNinthsStep * l.gasCellWidth;
    GridPainter g(bitmap, l.rowHeight);
    int32_t x = 0;
    for (int32_t k = 0; k <= kNinthsSteps; ++k) {
        g.Vertical(k % 10 == 0 ? in.pens.heavyGrid : in.pens.grid, x);
        // Since x is whole before each addition, the cast drops the fraction of the step every
        // time and the lines end up evenly spaced: a gas unit of 8 gives a step of 7.2, but lines
        // at 0, 7, 14 and so on to 280.
        x = static_cast<int32_t>(x + step);
    }
    // The loop leaves x one step past the last line. With a unit of 8 that is 287, so the top line
    // runs to 279, just left of the last line at 280.
    g.TopLine(in.pens.grid, 1, x - l.gasCellWidth);
}

void DrawWideRate(gfx::Bitmap& bitmap, const GridInputs& in)
{
    const LogPainter& l = in.layout;
    const int32_t columns = l.rateGridColumns;
    const int32_t unit = l.wideRateUnitWidth;
    GridPainter g(bitmap, l.rowHeight);
    for (int32_t k = 0; k <= columns; ++k) {
        const gfx::Pen& pen = k == columns  ? in.pens.heavyBorder
                              : k % 5 == 0  ? in.pens.heavyGrid
                                            : in.pens.grid;
        g.Vertical(pen, k * unit);
    }
    g.TopLine(in.pens.grid, 0, columns * unit);
}

} // namespace

// The layout fields and colourPens must be settled before this runs, because track widths, line
// positions and pens are read from them here. After a change to the layout, the profile or the
// colours the bitmaps stay as they were until it runs again.
void LogPainter::BuildGridBitmaps()
{
    const GridInputs in{*this, View().SiteProfile(), Request().screenSize.cx,
                        GridLinePens{colourPens[colour_item::kGrid],
                                     colourPens[colour_item::kHeavyGrid],
                                     colourPens[colour_item::kHeavyBorder],
                                     gfx::Pen{gfx::PenStyle::Solid, 1, colours::kGrey}}};
    const int32_t h = rowHeight;

    grids.blankStrip = MakeGridBitmap(kBlankStripWidth, h);
    paintOriginY = 0;

    grids.logRow = MakeGridBitmap(logWidth, h);
    DrawLogRowGrid(grids.logRow, in);

    grids.rateRow = MakeGridBitmap(depthTrackX + kRateRowExtraWidth, h);
    DrawRateRow(grids.rateRow, in);

    grids.gasBlock = MakeGridBitmap(gasBlocksPerDecade * gasCellWidth + kGasBlockExtraWidth, h);
    DrawGasBlock(grids.gasBlock, in);

    // Emptied first, so that a profile without the half-unit trait does not keep the bitmap of an
    // earlier build.
    grids.gasGridNineTenths = {};
    if (ProfileHas(View().SiteProfile(), ProfileTrait::HalfUnitGrid)) {
        // Sized from the untruncated step, which is never less than what the drawing uses: a unit
        // of 8 gives 288 + 2 = 290 pixels, and the last line stands at 280.
        const double width = kNinthsStep * gasCellWidth * kNinthsSteps + 2;
        grids.gasGridNineTenths = MakeGridBitmap(static_cast<int32_t>(width), h);
        DrawGasGridNineTenths(grids.gasGridNineTenths, in);
    }

    grids.logGas02To2000 = MakeGridBitmap(
        (gasCellCount + gasExtraCellCount) * gasCellWidth + kLogGasExtraUnits * charWidth, h);
    // The end is kept because tick offsets are truncated, so it cannot be worked out from the
    // track width alone.
    const LogGasGridEnd end = DrawLogGas02To2000(grids.logGas02To2000, in);
    grids.logGas02To2000EndX = end.endX;
    grids.logGas02To2000TopStep = end.topStep;

    grids.logGas1To10000 = MakeGridBitmap(gasCellCount * gasCellWidth, h);
    grids.logGas1To10000EndX = DrawLogGas1To10000(grids.logGas1To10000, in);

    grids.logRate01To100 = MakeGridBitmap(rateColumnCount * rateUnitWidth, h);
    DrawLogRate01To100(grids.logRate01To100, in);

    grids.wideRate = MakeGridBitmap(rateGridColumns * wideRateUnitWidth, h);
    DrawWideRate(grids.wideRate, in);
}
