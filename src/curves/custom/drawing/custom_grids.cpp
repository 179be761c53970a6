// The grids of the custom tracks: linear blocks, logarithmic decades, the 1-100 ratio zones and
// the 0.2-2000 resistivity scale, with row lines weighted by depth.
#include <array>
#include <cmath>

#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "curves/custom/drawing/CustomGridLines.h"
#include "curves/custom/drawing/CustomRows.h"
#include "platform/gfx/Trunc.h"
#include "wellfile/records/FormatText.h"

namespace {

// DrawLogGrid compares this with the site profile; on a match the lines that close a decade are
// thin instead of medium.
constexpr uint16_t kGridGreyProfile = 23;
// A scale end that is not positive stands for this.
constexpr double kLogGridFloor = 0.1;
// Replaces the caller's row count in DrawRatioGrid when drawMode is 2.
constexpr int32_t kRatioRowsPerNewRow = 10;
constexpr int32_t kRatioLabelEveryFt = 200;
constexpr int32_t kRatioLabelDrop = 20;
constexpr gfx::Color kRatioLabelColour = gfx::Rgb(255, 0, 0);

struct RatioZone {
    double value;
    const char* label;
    bool lowered; // written lower than the others, clear of their neighbours
};
// The values must lie within 1 to 100, because zoneX maps exactly that range onto the track's
// width.
constexpr std::array<RatioZone, 5> kRatioZones = {
    RatioZone{1, "1", false}, RatioZone{10, "10", false}, RatioZone{17.5, "17.5", true},
    RatioZone{40, "40", false}, RatioZone{100, "100", true}};

void VerticalGridLine(gfx::Canvas& dc, const gfx::Pen& pen, int32_t x, int32_t y, int32_t end)
{
    dc.SetPen(pen);
    dc.MoveTo(x, y);
    dc.LineTo(x, end);
}

} // namespace

// Draws one line a row and picks its pen from the depth of the record at the cursor. The cursor
// moves on by as many records as a row covers at the current scale. At the compressed scales the
// caller must pass a pointer that has a readable record before it.
void CUSTOMDATA::DrawRowLines(gfx::Canvas& dc, const RECORD* records, int32_t y, int32_t rows,
                              int32_t rowHeight, int32_t bottomDepth, int32_t xLeft,
                              int32_t width, int32_t bandEnd, int32_t heavyInterval,
                              int32_t mediumInterval)
{
    const LogWindow& w = owner_;
    const custom_rows::RowWeights weights{heavyInterval, mediumInterval};
    // At the compressed scales the record before a row decides its line.
    const RECORD* cursor =
        custom_rows::CoarseScale(geometry_.Request().scaleMode) ? records - 1 : records;
    int32_t lineY = y;
    for (int32_t row = 0; row < rows; ++row) {
        const int32_t depth = cursor->depth;
        dc.SetPen(custom_rows::RowPen(depth, weights, thinPen, mediumPen, heavyPen));
        dc.MoveTo(xLeft, lineY);
        dc.LineTo(xLeft + width, lineY);
        // Tested after the line is drawn, so the row at the current depth or at the bottom depth
        // still gets its line and is the last one.
        if (depth == 0 || depth == w.currentDepth || depth >= bottomDepth)
            return;
        cursor += custom_rows::RowRecords(geometry_.Request().scaleMode, *cursor);
        lineY += rowHeight;
        // On paper the end of the records stops the lines; on screen the band's end does. A line
        // exactly at bandEnd is still drawn.
        if (printing ? cursor->depth == 0 : lineY > bandEnd)
            return;
    }
}

// The line offsets are relative to x. Returns the position of the last line, or x itself when
// there are none.
int32_t CUSTOMDATA::DrawDecades(gfx::Canvas& dc, int32_t x, int32_t decades, double span,
                                int32_t width, int32_t y, int32_t bandEnd,
                                const gfx::Pen& closingPen) const
{
    std::vector<custom_grid::GridLine> lines;
    custom_grid::AddDecadeLines(lines, 0, decades, span, width);
    for (const custom_grid::GridLine& line : lines)
        VerticalGridLine(dc, line.closing ? closingPen : thinPen, x + line.offset, y, bandEnd);
    return lines.empty() ? x : x + lines.back().offset;
}

int CUSTOMDATA::DrawLinearGrid(gfx::Canvas& dc, const RECORD* records, int32_t y, int32_t rows,
                               int32_t rowHeight, int32_t bottomDepth, int track)
{
    LogWindow& w = owner_;
    const CUSTOMTRACKENTRY& t = drawTrack[static_cast<std::size_t>(track)];
    const int32_t bandEnd = BandEnd(records, y, rows, rowHeight);
    // Blitted before any line is drawn, so that the grid lines come out on top of it.
    if (drawMode == 2)
        w.BlitGridBand(dc, 4, y, t.xLeft, t.xRight - t.xLeft - 2);
    // A track of n blocks has n + 1 lines, hence the inclusive bound. With xLeft 100, 10 blocks
    // and wd 20, the lines run from 100 to 300; those at 200 and 300 are medium.
    for (int32_t j = 0; j <= t.blks; ++j) {
        const int32_t x = t.xLeft + j * t.wd;
        if (j == 0) {
            VerticalGridLine(dc, heavyPen, x, y, bandEnd);
            // The left border is two lines wide on paper only.
            if (printing)
                VerticalGridLine(dc, heavyPen, x - 1, y, bandEnd);
            continue;
        }
        VerticalGridLine(dc, j % 5 == 0 || j == t.blks ? mediumPen : thinPen, x, y, bandEnd);
    }
    const custom_rows::RowWeights weights =
        custom_rows::RowWeightsOf(geometry_.Request().scaleMode);
    DrawRowLines(dc, records, y, rows, rowHeight, bottomDepth, t.xLeft, t.xRight - t.xLeft,
                 bandEnd, weights.heavy, weights.medium);
    return 1;
}

// Only the first curve's Min and Max set the decades; the track's other curves have no say in the
// grid.
int CUSTOMDATA::DrawLogGrid(gfx::Canvas& dc, const RECORD* records, int32_t y, int32_t rows,
                            int32_t rowHeight, int32_t bottomDepth, int track)
{
    const LogWindow& w = owner_;
    const CUSTOMTRACKENTRY& t = drawTrack[static_cast<std::size_t>(track)];
    const int32_t bandEnd = BandEnd(records, y, rows, rowHeight);
    // The logarithm needs positive ends. A scale of 0 to 100 is taken as 0.1 to 100, a span of ln
    // 1000, or about 6.91.
    const double max = t.Max[0] > 0 ? t.Max[0] : kLogGridFloor;
    const double min = t.Min[0] > 0 ? t.Min[0] : kLogGridFloor;
    const int32_t decades = custom_grid::DecadeCount(min, max);
    // Leaves before anything is drawn, so such a track gets neither borders nor row lines.
    if (decades == 0)
        return 1;
    const double span = std::log(max) - std::log(min);
    const int32_t width = t.blks * t.wd;
    VerticalGridLine(dc, heavyPen, t.xLeft, y, bandEnd);
    VerticalGridLine(dc, heavyPen, t.xLeft - 1, y, bandEnd);
    DrawDecades(dc, t.xLeft, decades, span, width, y, bandEnd,
                w.siteProfile == kGridGreyProfile ? thinPen : mediumPen);
    const custom_rows::RowWeights weights =
        custom_rows::RowWeightsOf(geometry_.Request().scaleMode);
    DrawRowLines(dc, records, y, rows, rowHeight, bottomDepth, t.xLeft, width, bandEnd,
                 weights.heavy, weights.medium);
    return 1;
}

// The lines come from a fixed scale fitted to the track's width; the curves' own Min and Max are
// not read.
int CUSTOMDATA::DrawResistivityGrid(gfx::Canvas& dc, const RECORD* records, int32_t y,
                                    int32_t rows, int32_t rowHeight, int32_t bottomDepth,
                                    int track)
{
    const CUSTOMTRACKENTRY& t = drawTrack[static_cast<std::size_t>(track)];
    const int32_t bandEnd = BandEnd(records, y, rows, rowHeight);
    const int32_t width = t.blks * t.wd;
    VerticalGridLine(dc, heavyPen, t.xLeft, y, bandEnd);
    for (const custom_grid::GridLine& line : custom_grid::ResistivityLines(width))
        VerticalGridLine(dc, line.closing ? mediumPen : thinPen, t.xLeft + line.offset, y,
                         bandEnd);
    const bool coarse = custom_rows::CoarseScale(geometry_.Request().scaleMode);
    // The line weights are given here directly, not taken from RowWeightsOf as in the linear and
    // logarithmic grids.
    DrawRowLines(dc, records, y, rows, rowHeight, bottomDepth, t.xLeft, width, bandEnd,
                 coarse ? 100 : 50, coarse ? 0 : 10);
    return 1;
}

int CUSTOMDATA::DrawRatioGrid(gfx::Canvas& dc, const RECORD* records, int32_t y, int32_t rows,
                              int32_t rowHeight, int32_t bottomDepth, int track)
{
    const LogWindow& w = owner_;
    const CUSTOMTRACKENTRY& t = drawTrack[static_cast<std::size_t>(track)];
    // Worked out from the caller's row count, so it must come before rows is replaced below. The
    // zone lines then still span the full band.
    const int32_t bandEnd = BandEnd(records, y, rows, rowHeight);
    const int32_t width = t.blks * t.wd;
    if (drawMode == 2)
        rows = kRatioRowsPerNewRow;
    const bool coarse = custom_rows::CoarseScale(geometry_.Request().scaleMode);
    const int32_t heavy = drawMode == 2 ? 0 : coarse ? 100 : 50;
    const int32_t medium = drawMode == 2 ? 0 : coarse ? 100 : 10;
    DrawRowLines(dc, records, y, rows, rowHeight, bottomDepth, t.xLeft, width, bandEnd, heavy,
                 medium);
    // Logarithmic position between 1 and 100. On a track 200 wide, 1 falls at 0, 10 at 100, 17.5
    // at 124, 40 at 160 and 100 at 200. The labels of 10 and 17.5 are thus close together, which
    // is why the latter is lowered.
    const auto zoneX = [&](double value) {
        return t.xLeft + Trunc(std::log(value) / std::log(100.0) * width);
    };
    VerticalGridLine(dc, heavyPen, t.xLeft - 1, y, bandEnd);
    for (const RatioZone& zone : kRatioZones)
        VerticalGridLine(dc, thinPen, zoneX(zone.value), y, bandEnd);
    // The row height is a divisor below, so zero must not get past this point.
    if (drawMode == 2 || rowHeight <= 0)
        return 1;

    // The zone values every 200 ft, down the first half of the band, at their record's row.
    dc.Save();
    dc.SetFont(printing ? printFont : screenFont);
    dc.SetTextColor(kRatioLabelColour);
    dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
    dc.SetRop2(gfx::Rop2::Copy);
    // A band 600 high with rows of 20 holds 30 rows, of which the first 15 are searched for
    // labels.
    const int32_t halfRows = (bandEnd - y) / rowHeight / 2;
    // Placed one record after the one where DrawRowLines starts, so cursor[-1] is the record whose
    // line is drawn at rowY. Both loops take their step from that same record and so stay on the
    // same rows.
    const RECORD* cursor = coarse ? records : records + 1;
    int32_t rowY = y;
    for (int32_t row = 0; row < halfRows; ++row) {
        const int32_t inRow = custom_rows::RowRecords(geometry_.Request().scaleMode, cursor[-1]);
        bool stop = false;
        // Looks at all the records a row covers, since a multiple of 200 ft may fall between two
        // drawn rows.
        for (int32_t k = 0; k < inRow && !stop; ++k) {
            const int32_t depth = cursor[k].depth;
            // Labels end at an empty record, at the current depth or past the bottom depth. While
            // drilling they also end at the next row to be drawn.
            if (depth == 0 || depth >= w.currentDepth || depth > bottomDepth ||
                (w.drillingMode && w.nextRowY > 0 && rowY >= w.nextRowY)) {
                stop = true;
                break;
            }
            if (depth % kRatioLabelEveryFt != 0)
                continue;
            for (const RatioZone& zone : kRatioZones)
                dc.TextOut(zoneX(zone.value), rowY + (zone.lowered ? kRatioLabelDrop : 0),
                           zone.label);
        }
        // The break above leaves only the record loop; this one ends the rows, and Restore still
        // runs.
        if (stop)
            break;
        cursor += inRow;
        rowY += rowHeight;
    }
    dc.Restore();
    return 1;
}
