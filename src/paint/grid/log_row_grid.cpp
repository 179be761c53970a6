// The grid of the whole log row: the verticals of every track at the layout's x positions.
#include "paint/grid/GridDrawing.h"
#include "paint/LogPainter.h"
#include "wellfile/settings/ProfileSet.h"
#include "wellfile/settings/ProfileTraits.h"

namespace {

constexpr ProfileSet kGreyFifthLines{{23}};
constexpr ProfileSet kShowGridProfiles{{8}, {31}};
constexpr ProfileSet kNarrowLithologyProfiles{{4}, {11}, {64}};
constexpr int32_t kNarrowLithologyCells = 10;
constexpr ProfileSet kFluDividerProfiles{{17}, {20}, {78}, {136}};
constexpr ProfileSet kFluGridProfiles{{115}, {116}};
constexpr int kHeavyLineEvery = 5;
constexpr int kFlareHeavyEvery = 10;

// Heavy grid every fifth line, grey under the profile that keeps its fifth lines quiet.
const gfx::Pen& FifthLinePen(const GridInputs& in, int line)
{
    if (line % kHeavyLineEvery != 0)
        return in.pens.grid;
    return kGreyFifthLines.Contains(in.profile) ? in.pens.grey : in.pens.heavyGrid;
}

// count + 1 lines one unit apart, heavy grid for the first and the last.
void FramedColumns(GridPainter& g, const GridInputs& in, int32_t x, int32_t count, int32_t unit)
{
    for (int32_t k = 0; k <= count; ++k)
        g.Vertical(k == 0 || k == count ? in.pens.heavyGrid : in.pens.grid, x + k * unit);
}

// Draws one line more than there are columns, or than half columns under the half-unit trait,
// where every fifth line then means every fifth half unit.
void DrawRateLines(GridPainter& g, const GridInputs& in)
{
    const LogPainter& l = in.layout;
    const bool halfUnits = ProfileHas(in.profile, ProfileTrait::HalfUnitGrid);
    const int32_t lines = halfUnits ? 2 * l.rateColumnCount + 1 : l.rateColumnCount + 1;
    const int32_t step = halfUnits ? l.rateUnitWidth / 2 : l.rateUnitWidth;
    int32_t x = l.rateTrackX;
    for (int32_t k = 0; k < lines; ++k, x += step)
        g.Vertical(k == 0 ? in.pens.heavyBorder : FifthLinePen(in, k), x);
}

void DrawShowGrid(GridPainter& g, const GridInputs& in)
{
    const LogPainter& l = in.layout;
    const gfx::Pen& pen = in.pens.grid;
    g.Vertical(pen, l.porTrackX);
    for (int32_t k = 0; k <= l.fluColumnCount; ++k)
        g.Vertical(pen, l.fluTrackX + k * l.showCellWidth);
    const int32_t fluEnd = l.fluTrackX + l.fluColumnCount * l.showCellWidth;
    // Doubles the right edge of the FLU columns, one pixel outside the last line.
    g.Vertical(pen, fluEnd + 1);
    g.TopLine(pen, l.porTrackX, l.lithologyTrackX);
    g.TopLine(pen, l.fluTrackX, fluEnd);
}

// POR and CUT side by side with a doubled line where each group starts, FLU in half units.
void DrawHalfUnitShowGrid(GridPainter& g, const GridInputs& in)
{
    const LogPainter& l = in.layout;
    const gfx::Pen& pen = in.pens.grid;
    const int32_t show = l.showCellWidth;
    g.TopLine(pen, l.porTrackX, l.lithologyTrackX);
    // The CUT columns are placed by counting on from the POR columns, not from cutTrackX, so the
    // two groups must adjoin in the layout.
    const int32_t columns = l.porColumnCount + l.cutColumnCount;
    for (int32_t i = 0; i < columns; ++i) {
        const int32_t x = l.porTrackX + i * show;
        g.Vertical(pen, x);
        // The count test also guards the remainder against division by zero. With 3 POR and 3 CUT
        // columns the lines at i = 0 and i = 3 are doubled, one pixel to the left.
        if (l.porColumnCount > 0 && i % l.porColumnCount == 0)
            g.Vertical(pen, x - 1);
    }
    // The closing line stands one pixel inside the last column's right edge, in step with the
    // left-hand line of the doubled pairs.
    g.Vertical(pen, l.porTrackX + columns * show - 1);
    int32_t x = l.fluTrackX;
    for (int32_t k = 0; k <= 2 * l.fluColumnCount; ++k, x += show / 2)
        g.Vertical(pen, x);
}

void DrawLithologyAndShowLines(GridPainter& g, const GridInputs& in)
{
    const LogPainter& l = in.layout;
    const int32_t show = l.showCellWidth;
    const bool narrow = kNarrowLithologyProfiles.Contains(in.profile);
    g.Vertical(in.pens.heavyGrid, l.lithologyTrackX);
    // Narrow profiles get a fixed ten cells whatever lithCells says, a doubled left edge and a
    // thin right one, and no CUT columns or CUT top line.
    if (narrow) {
        g.Vertical(in.pens.grid, l.lithologyTrackX + 1);
        g.Vertical(in.pens.grid, l.lithologyTrackX + kNarrowLithologyCells * l.lithCellWidth);
    } else {
        g.Vertical(in.pens.heavyGrid, l.lithologyTrackX + l.lithCells * l.lithCellWidth);
        g.TopLine(in.pens.grid, l.cutTrackX, l.cutTrackX + l.cutColumnCount * show);
    }
    if (kFluDividerProfiles.Contains(in.profile))
        g.Vertical(in.pens.heavyGrid, l.fluTrackX);
    if (kFluGridProfiles.Contains(in.profile)) {
        FramedColumns(g, in, l.fluTrackX, l.fluColumnCount, show);
        g.TopLine(in.pens.grid, l.fluTrackX,
                  l.fluTrackX + (l.cutColumnCount + l.fluColumnCount) * show);
    }
    if (!narrow)
        FramedColumns(g, in, l.cutTrackX, l.cutColumnCount, show);
}

// One pass of gas lines one unit apart from x; the last line is heavy border when it closes
// the gas area, and doubled to its right under the alternative gas layout.
void DrawGasPass(GridPainter& g, const GridInputs& in, int32_t x, int32_t count, int32_t unit,
                 int32_t borderLine, bool greyFifths)
{
    const LogPainter& l = in.layout;
    // borderLine is compared with the line number, so a value above count means that this pass
    // draws no border line.
    for (int32_t k = 0; k <= count; ++k, x += unit) {
        const gfx::Pen& pen = k == borderLine            ? in.pens.heavyBorder
                              : greyFifths               ? FifthLinePen(in, k)
                              : k % kHeavyLineEvery == 0 ? in.pens.heavyGrid
                                                         : in.pens.grid;
        g.Vertical(pen, x);
        // Applies to the end of each pass, so the boundary between the two gas tracks is doubled
        // as well as the outer edge.
        if (k == count && l.alternativeGasLayout)
            g.Vertical(pen, x + 1);
    }
}

void DrawGasLines(GridPainter& g, const GridInputs& in)
{
    const LogPainter& l = in.layout;
    const int32_t count = l.gasCellCount;
    const int32_t second = l.gasExtraCellCount;
    g.TopLine(in.pens.grid, l.gasTrackX,
              l.gasTrackX + count * l.gasCellWidth + second * l.secondGasCellWidth);
    // The first track's border line exists only when there is no second track.
    DrawGasPass(g, in, l.gasTrackX, count, l.gasCellWidth, count + second, true);
    const int32_t lastGasLine = l.gasTrackX + count * l.gasCellWidth;
    DrawGasPass(g, in, lastGasLine, second, l.secondGasCellWidth, second, false);
}

void DrawFlareLines(GridPainter& g, const GridInputs& in)
{
    const LogPainter& l = in.layout;
    // Both flare groups share one run of lines, so the heavy lines are counted across their
    // boundary: with 15 and 10 columns they fall at 0, 10 and 20, not at 15.
    const int32_t columns = l.flareColumnCounts[0] + l.flareColumnCounts[1];
    int32_t x = l.FlareGridX();
    g.TopLine(in.pens.grid, x, columns * l.flareUnitWidth + l.flareTrackX);
    for (int32_t k = 0; k <= columns; ++k, x += l.flareUnitWidth)
        g.Vertical(k % kFlareHeavyEvery == 0 ? in.pens.heavyGrid : in.pens.grid, x);
    g.Vertical(in.pens.heavyGrid, x);
}

} // namespace

// Positions are log coordinates because TileBackgroundGrid lays this row at x = 0, while the
// single-track bitmaps are laid at their own track's x. The parts share one canvas and later ones
// paint over earlier ones, so changing the order can change which pen shows where lines coincide.
void DrawLogRowGrid(gfx::Bitmap& bitmap, const GridInputs& in)
{
    const LogPainter& l = in.layout;
    GridPainter g(bitmap, l.rowHeight);
    g.Vertical(in.pens.grid, 1);
    g.TopLine(in.pens.grid, l.rateTrackX, l.depthTrackX);
    DrawRateLines(g, in);
    if (kShowGridProfiles.Contains(in.profile))
        DrawShowGrid(g, in);
    if (ProfileHas(in.profile, ProfileTrait::HalfUnitGrid))
        DrawHalfUnitShowGrid(g, in);
    DrawLithologyAndShowLines(g, in);
    DrawGasLines(g, in);
    if (l.flareAirPressureTrack)
        DrawFlareLines(g, in);
}
