// Shaded areas of the custom tracks: between two curve edges (porosity and ratio crossovers) and
// the bands of stacked curves.
#include <algorithm>

#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "curves/custom/drawing/CustomRows.h"
#include "platform/ui/MessageHost.h"

namespace {

// Shading on a black-and-white printout.
constexpr gfx::Color kMonochromeShade = gfx::Rgb(216, 216, 216);
// The horizontal view's polygons keep right of its depth margin.
constexpr int32_t kHorizontalViewMargin = 50;

// What sets the plain crossover fill apart from the porosity one; FillEdgeRuns treats the two
// alike in everything else.
struct EdgeFill {
    gfx::Rop2 rop;
    int32_t rightShift; // the right edge's points are drawn this far left
    // When false, a list that can't be had drops the shading without a message.
    bool reportMissingList;
};

} // namespace

void CUSTOMDATA::ReportWorkingListFailure()
{
    if (workingListReported_)
        return;
    // Set before the box opens, so a call arriving while it is still showing returns at once.
    workingListReported_ = true;
    ui::MessageBox("No Pts", "Memory Error");
}

namespace {

// Shades only the rows where the left edge lies left of the right one. Consecutive rows of that
// kind form one polygon, so curves that cross and cross back give separate areas.
void FillEdgeRuns(CUSTOMDATA& state, const LogWindow& w, const paint::LogGeometry& geometry,
                  gfx::Canvas& dc, std::span<const gfx::Point> leftEdge,
                  std::span<const gfx::Point> rightEdge, int32_t count, int32_t y, int32_t xLeft,
                  gfx::Color colour, EdgeFill how)
{
    // The shorter edge limits the count, so the indexing below stays inside both spans.
    count = std::min<int32_t>(count, static_cast<int32_t>(std::min(leftEdge.size(),
                                                                   rightEdge.size())));
    if (count <= 0)
        return;
    std::vector<gfx::Point> polygon;
    // Sized once for the longest possible run: with 30 rows the outline needs at most 60 points
    // and the list has 80. The points are written by index, so the list must hold that many
    // elements, not just have the capacity.
    if (!custom_rows::TryWorkingList(polygon, 2 * static_cast<std::size_t>(count) + 20)) {
        if (how.reportMissingList)
            ui::MessageBox("No Pts", "Memory Error");
        return;
    }
    const bool monochrome = state.printing && !w.printInColour;
    const int32_t leastX = state.horizontalView ? kHorizontalViewMargin : xLeft;
    // Only the window cuts the shading at the screen foot; printouts and images keep the rows
    // below it.
    const bool screen = !state.printing && !geometry.Request().ForImage();
    dc.Save();
    dc.SetBrush(gfx::Brush::Solid(monochrome ? kMonochromeShade : colour));
    dc.SetPen(gfx::Pen::Null());
    dc.SetRop2(how.rop);
    // A left x below 1 ends a run, and so does a row where the edges meet, since the comparison is
    // strict.
    const auto inside = [&](int32_t k) {
        const gfx::Point& l = leftEdge[static_cast<std::size_t>(k)];
        const gfx::Point& r = rightEdge[static_cast<std::size_t>(k)];
        return l.x >= 1 && l.x < r.x && (!screen || l.y < state.ScreenFoot());
    };
    custom_rows::ForEachRun(count, inside, [&](int32_t first, int32_t last) {
        std::size_t n = 0;
        for (int32_t j = first; j <= last; ++j) {
            const gfx::Point& p = leftEdge[static_cast<std::size_t>(j)];
            polygon[n++] = {std::max(p.x, leastX), p.y};
        }
        // The right edge is walked back upwards so that the outline closes without crossing
        // itself.
        for (int32_t j = last; j >= first; --j) {
            const gfx::Point& p = rightEdge[static_cast<std::size_t>(j)];
            // The shift comes before the clamp: with a shift of 2 and a limit of 50, an x of 51
            // becomes 49 and is put back to 50. Right-hand points above y are brought down to y.
            polygon[n++] = {std::max(p.x - how.rightShift, leastX), p.y <= y ? y : p.y};
        }
        dc.Polygon(std::span<const gfx::Point>(polygon.data(), n));
    });
    dc.Restore();
}

} // namespace

// Mask combines the colour with what is already drawn instead of covering it.
void CUSTOMDATA::FillBetween(gfx::Canvas& dc, std::span<const gfx::Point> leftEdge,
                             std::span<const gfx::Point> rightEdge, int32_t count, int32_t y,
                             int32_t xLeft, gfx::Color colour)
{
    FillEdgeRuns(*this, owner_, geometry_, dc, leftEdge, rightEdge, count, y, xLeft, colour,
                 EdgeFill{gfx::Rop2::Mask, 1, false});
}

void CUSTOMDATA::FillBetweenPorosity(gfx::Canvas& dc, std::span<const gfx::Point> leftEdge,
                                     std::span<const gfx::Point> rightEdge, int32_t count,
                                     int32_t y, int32_t xLeft, gfx::Color colour)
{
    // Merged over the inverse of what lies beneath, the crossover stays plain over grid lines.
    FillEdgeRuns(*this, owner_, geometry_, dc, leftEdge, rightEdge, count, y, xLeft, colour,
                 EdgeFill{gfx::Rop2::MergePenNot, 2, true});
}

// Makes one polygon of the whole band: down the new edge, then back up the previous one. Unlike
// FillEdgeRuns it doesn't compare the edges, so rows are kept whichever edge lies further right.
void CUSTOMDATA::FillStackedBand(gfx::Canvas& dc, std::span<const gfx::Point> newEdge,
                                 std::span<const gfx::Point> previousEdge, int32_t count,
                                 int32_t xLeft, gfx::Color colour)
{
    const LogWindow& w = owner_;
    count = std::min<int32_t>(count, static_cast<int32_t>(std::min(newEdge.size(),
                                                                   previousEdge.size())));
    if (count <= 0)
        return;
    std::vector<gfx::Point> polygon;
    if (!custom_rows::TryWorkingList(polygon, 2 * static_cast<std::size_t>(count) + 20)) {
        ui::MessageBox("No Hightlight Pts", "");
        return;
    }
    std::size_t n = 0;
    for (int32_t k = 0; k < count; ++k) {
        const gfx::Point& p = newEdge[static_cast<std::size_t>(k)];
        // Points left of the track are pulled to its left border, which keeps the band out of the
        // neighbouring track.
        polygon[n++] = {std::max(p.x, xLeft), p.y};
    }
    for (int32_t k = count - 1; k >= 0; --k) {
        const gfx::Point& p = previousEdge[static_cast<std::size_t>(k)];
        polygon[n++] = {std::max(p.x, xLeft), p.y};
    }
    // The point dropped is the first of the previous edge, added last. With 3 rows, 5 of the 6
    // points are drawn and the outline closes straight from that edge's second point.
    if (horizontalView && n > 0)
        --n;
    const bool monochrome = printing && !w.printInColour;
    dc.Save();
    dc.SetBrush(gfx::Brush::Solid(monochrome ? kMonochromeShade : colour));
    dc.SetPen(gfx::Pen::Null());
    dc.SetRop2(gfx::Rop2::Mask);
    dc.Polygon(std::span<const gfx::Point>(polygon.data(), n));
    dc.Restore();
}
