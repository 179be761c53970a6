// The custom tracks in the horizontal view: bands stacked upward from the base line with depth
// along x, their frames and grids, and the mud-weight graph.
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/LogWindow.h"
#include "platform/gfx/Trunc.h"
#include "curves/custom/CUSTOMDATA.h"
#include "curves/custom/drawing/CustomGridLines.h"
#include "curves/custom/drawing/CustomRows.h"
#include "curves/custom/drawing/CustomTrackKinds.h"
#include "paint/layout/COLORITEM.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/extRecord.h"

namespace {

// Further bands are still laid out and keep their positions, but DrawHorizontalBands gives them no
// frame or grid.
constexpr int32_t kHorizontalBandsDrawn = 6;
// Band titles and stacked legends need room left of the view.
constexpr int32_t kHorizontalTitleMargin = 50;
// Stands in for a zero or negative scale limit, whose logarithm would not be finite.
constexpr double kHorizontalLogFloor = 0.1;
constexpr int32_t kHorizontalRatioLabelEveryFt = 200;
constexpr gfx::Color kHorizontalRatioLabelColour = gfx::Rgb(255, 0, 0);
const gfx::Pen kMudWeightGraphPen{gfx::PenStyle::Solid, 2, gfx::kBlack};

struct HorizontalRatioLine {
    double value;
    const char* label;
    bool onLine; // the label stands on its line, not above it
};
constexpr HorizontalRatioLine kHorizontalRatioLines[] = {
    {1, " 1 ", false}, {10, " 10  WRAT/BRAT ", false}, {17.5, " 17.5", false},
    {40, " 40", false}, {100, " 100", true}};

// A band's top from its bottom and its blocks, kept within 32 bits whatever the file holds.
int32_t BandTopY(int32_t bottom, const CUSTOMTRACKENTRY& t)
{
    // The product is taken in double because blocks times width could overflow 32 bits, and the
    // clamp comes before the cast because converting an out-of-range double is undefined. A bottom
    // of 600 with 10 blocks of 12 gives 480.
    const double top = static_cast<double>(bottom) - static_cast<double>(t.blks) * t.wd;
    return static_cast<int32_t>(std::clamp(top, double{std::numeric_limits<int32_t>::min()},
                                           double{std::numeric_limits<int32_t>::max()}));
}

void HorizontalLine(gfx::Canvas& dc, const gfx::Pen& pen, int32_t x0, int32_t x1, int32_t y)
{
    dc.SetPen(pen);
    dc.MoveTo(x0, y);
    dc.LineTo(x1, y);
}

} // namespace

// Sets up the shared drawing state, limits the view to the data it was given, stacks the bands and
// then draws them with their curves. It sets horizontalView, which Draw turns off again, and
// returns 1 whether or not anything was drawn.
int CUSTOMDATA::DrawHorizontal(gfx::Canvas& dc, std::span<const RECORD> records,
                               std::span<const extRecord> extRecords, int32_t n, int32_t s,
                               int32_t x0, int32_t baseY, int32_t rightX)
{
    stackedLegend = false;
    horizontalView = true;
    drawTrack = screenTrack;
    drawMode = 0;
    MakeGridPens(geometry_.RowHeight());
    drawCount = DrawnTrackCount();
    // The pens take their widths and colours from drawTrack, so this has to follow its assignment
    // above.
    for (std::size_t i = 0; i < horzPen.size(); ++i)
        for (std::size_t c = 0; c < horzPen[i].size(); ++c)
            horzPen[i][c] = gfx::Pen{gfx::PenStyle::Solid, drawTrack[i].penWidth[c],
                                     drawTrack[i].color[c]};

    HorizontalView view;
    view.records = records;
    view.extRecords = extRecords;
    // Never more feet than the records given hold (a pair of feet a record, after the first);
    // the curves read the first station's foot and one more extended record than their points.
    const auto pairs = static_cast<int64_t>(records.size()) - 3;
    // With 103 records, 150 extended records and 500 feet asked for, the limits are 200 and 149,
    // so n becomes 149. Three or fewer records, or at most one extended record, give 0 and nothing
    // is drawn.
    view.n = static_cast<int32_t>(std::clamp<int64_t>(
        std::min<int64_t>({n, static_cast<int64_t>(extRecords.size()) - 1, 2 * pairs}), 0,
        std::numeric_limits<int32_t>::max()));
    // At least one pixel a foot, so that positions along x always advance.
    view.s = std::max(s, 1);
    view.x0 = x0;
    view.baseY = baseY;
    view.rightX = rightX;
    // Surveys, descriptions and memos measure their x from this depth, not from a record's index.
    view.firstDepth = extRecords.empty() ? 0 : extRecords.front().depth;
    view.titles = x0 > kHorizontalTitleMargin;

    int32_t bottom = baseY;
    const int count = std::min<int>(drawCount, CUSTCHARTCFGEX::kTracks);
    for (; view.laidOut < count; ++view.laidOut) {
        CUSTOMTRACKENTRY& t = drawTrack[static_cast<std::size_t>(view.laidOut)];
        if (t.blks <= 0 || t.wd <= 0)
            break;
        // In this view xLeft holds a band's bottom y and xRight its top y, so height is xLeft
        // minus xRight. From a base of 600, a band 120 high gets 600 and 480, and the next one
        // starts at 480.
        t.xLeft = bottom;
        t.xRight = BandTopY(bottom, t);
        bottom = t.xRight;
    }
    view.bands = std::min(view.laidOut, kHorizontalBandsDrawn);
    // The return comes after the layout, so drawTrack already holds the band positions even when
    // there is nothing to draw.
    if (records.empty() || view.n == 0)
        return 1;
    dc.Save();
    // Bands come first so that curves lie over them. The Mask operation set there is still in
    // force when the curves start, because each special band restores its own changes.
    DrawHorizontalBands(dc, view);
    DrawHorizontalCurves(dc, view);
    dc.Restore();
    return 1;
}

void CUSTOMDATA::DrawHorizontalBands(gfx::Canvas& dc, const HorizontalView& view)
{
    using namespace custom_kind;
    LogWindow& w = owner_;
    const gfx::Pen& heavyGrid = w.colourPens[colour_item::kHeavyGrid];
    dc.SetRop2(gfx::Rop2::Mask);
    for (int i = 0; i < view.bands; ++i) {
        const CUSTOMTRACKENTRY& t = drawTrack[static_cast<std::size_t>(i)];
        const int32_t kind = t.trackType;
        const uint16_t firstId = t.Id[0];
        // The null brush keeps the rectangle from filling the band; its top is xRight and its
        // bottom xLeft.
        const auto frame = [&] {
            dc.SetPen(heavyGrid);
            dc.SetBrush(gfx::Brush::Null());
            dc.Rectangle({view.x0, t.xRight, view.rightX, t.xLeft});
        };
        // Tested first, so a stacked band gets only its frame, whatever its kind or first id.
        if (t.stacked) {
            frame();
        } else if (kind == kPictures || firstId == custom_id::kPictures) {
            frame();
            if (w.picturesListed)
                DrawHorizontalPictures(dc, view, i);
        } else if (kind == kText) {
            switch (firstId) {
            case custom_id::kSurvey:
                frame();
                DrawHorizontalSurveys(dc, view, i);
                break;
            // This text column is left blank in the horizontal view, without even a frame.
            case custom_id::kShortReport:
                break;
            case custom_id::kDescriptions:
                frame();
                DrawHorizontalDescriptions(dc, view, i);
                break;
            case custom_id::kMemoDescriptions:
                frame();
                DrawHorizontalMemos(dc, view, i);
                break;
            default:
                // Other text columns get just a base line, two pixels thick, made of two
                // neighbouring lines.
                HorizontalLine(dc, heavyGrid, view.x0, view.rightX, t.xLeft);
                HorizontalLine(dc, heavyGrid, view.x0, view.rightX, t.xLeft - 1);
                break;
            }
        } else if (t.isLog) {
            // Here isLog decides first: a ratio or resistivity band without it falls through to
            // the linear grid, unlike in DrawTracks, where the kind alone is enough.
            if (RatioTrack(kind))
                DrawHorizontalRatioGrid(dc, view, i);
            else if (kind == kResistivity)
                DrawHorizontalResistivityGrid(dc, view, i);
            else
                DrawHorizontalLogGrid(dc, view, i);
        } else {
            DrawHorizontalLinearGrid(dc, view, i);
        }
    }
    // Only the first band's flag counts, since the graph rises from the base line and takes its
    // scale from that band's height.
    if (view.laidOut > 0 && drawTrack[0].mudWeight)
        DrawHorizontalMudWeight(dc, view);
}

void CUSTOMDATA::DrawHorizontalLinearGrid(gfx::Canvas& dc, const HorizontalView& view, int track)
{
    const LogWindow& w = owner_;
    const CUSTOMTRACKENTRY& t = drawTrack[static_cast<std::size_t>(track)];
    const gfx::Pen& grid = w.colourPens[colour_item::kGrid];
    const gfx::Pen& heavyGrid = w.colourPens[colour_item::kHeavyGrid];
    // Lines climb from the base, every fifth one heavy: with a bottom of 600 and blocks of 12,
    // heavy lines fall at 600 and 540 and light ones at 588 to 552. The top edge is not drawn
    // here.
    for (int32_t j = 0; j < t.blks; ++j)
        HorizontalLine(dc, j % 5 == 0 ? heavyGrid : grid, view.x0, view.rightX,
                       t.xLeft - j * t.wd);
    HorizontalLine(dc, heavyGrid, view.x0, view.rightX, t.xLeft + 1);
}

void CUSTOMDATA::DrawHorizontalLogGrid(gfx::Canvas& dc, const HorizontalView& view, int track)
{
    const LogWindow& w = owner_;
    const CUSTOMTRACKENTRY& t = drawTrack[static_cast<std::size_t>(track)];
    const gfx::Pen& grid = w.colourPens[colour_item::kGrid];
    const gfx::Pen& heavyGrid = w.colourPens[colour_item::kHeavyGrid];
    const double max = t.Max[0] > 0 ? t.Max[0] : kHorizontalLogFloor;
    const double min = t.Min[0] > 0 ? t.Min[0] : kHorizontalLogFloor;
    const int32_t decades = custom_grid::DecadeCount(min, max);
    HorizontalLine(dc, heavyGrid, view.x0, view.rightX, t.xLeft);
    HorizontalLine(dc, heavyGrid, view.x0, view.rightX, t.xLeft + 1);
    // The two base lines are already down, so a scale without decades still shows where its band
    // begins.
    if (decades == 0)
        return;
    std::vector<custom_grid::GridLine> lines;
    custom_grid::AddDecadeLines(lines, 0, decades, std::log(max) - std::log(min),
                                t.xLeft - t.xRight);
    // Offsets count upward from the base, so they are subtracted from y, which grows downward.
    for (const custom_grid::GridLine& line : lines)
        HorizontalLine(dc, line.closing ? heavyGrid : grid, view.x0, view.rightX,
                       t.xLeft - line.offset);
}

// Uses the member pens, so MakeGridPens must have run. The lines depend on the band's height
// alone; the track's own minimum and maximum play no part.
void CUSTOMDATA::DrawHorizontalResistivityGrid(gfx::Canvas& dc, const HorizontalView& view,
                                               int track)
{
    const CUSTOMTRACKENTRY& t = drawTrack[static_cast<std::size_t>(track)];
    HorizontalLine(dc, heavyPen, view.x0, view.rightX, t.xLeft);
    for (const custom_grid::GridLine& line : custom_grid::ResistivityLines(t.xLeft - t.xRight))
        HorizontalLine(dc, line.closing ? mediumPen : thinPen, view.x0, view.rightX,
                       t.xLeft - line.offset);
}

void CUSTOMDATA::DrawHorizontalRatioGrid(gfx::Canvas& dc, const HorizontalView& view, int track)
{
    const LogWindow& w = owner_;
    const CUSTOMTRACKENTRY& t = drawTrack[static_cast<std::size_t>(track)];
    const double max = t.Max[0] > 0 ? t.Max[0] : kHorizontalLogFloor;
    const double min = t.Min[0] > 0 ? t.Min[0] : kHorizontalLogFloor;
    const double span = std::log(max) - std::log(min);
    const int32_t height = t.xLeft - t.xRight;
    HorizontalLine(dc, w.colourPens[colour_item::kHeavyGrid], view.x0, view.rightX, t.xLeft + 1);
    // Written as a negation so that a NaN span is turned away along with an empty or reversed
    // scale, before lineY divides by it.
    if (!(span > 0))
        return;
    // Height above the base is the value's share of the logarithmic span. On a scale from 1 to 100
    // in a band 200 high, 1 lies on the base, 10 lies 100 pixels up and 100 lies 200 up.
    const auto lineY = [&](double value) {
        return t.xLeft - Trunc(std::log(value) / span * height);
    };
    for (const HorizontalRatioLine& line : kHorizontalRatioLines)
        HorizontalLine(dc, w.colourPens[colour_item::kGrid], view.x0, view.rightX,
                       lineY(line.value));

    // The zone values at every 200 ft of the first half of the view.
    dc.Save();
    dc.SetRop2(gfx::Rop2::Copy);
    dc.SetFont(screenFont);
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextColor(kHorizontalRatioLabelColour);
    dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Top});
    const auto records = static_cast<int32_t>(
        std::min<std::size_t>(view.records.size(), static_cast<std::size_t>(view.n / 2)));
    for (int32_t k = 0; k < records; ++k) {
        const int32_t depth = view.records[static_cast<std::size_t>(k)].depth;
        if (depth == 0 || depth >= w.currentDepth)
            break;
        // Only a record whose depth is an exact multiple gets labels; the nearest record is not
        // used instead.
        if (depth % kHorizontalRatioLabelEveryFt != 0)
            continue;
        // A record covers two feet, hence twice the pixels per foot: record 100 at 5 pixels a foot
        // stands 1000 pixels along, plus 10 to clear the line.
        const int32_t x = view.x0 + 2 * view.s * k + 10;
        for (const HorizontalRatioLine& line : kHorizontalRatioLines)
            dc.TextOut(x, lineY(line.value) - (line.onLine ? 0 : 10), line.label);
    }
    dc.Restore();
}

void CUSTOMDATA::DrawHorizontalMudWeight(gfx::Canvas& dc, const HorizontalView& view)
{
    const LogWindow& w = owner_;
    const CUSTOMTRACKENTRY& first = drawTrack[0];
    // One unit of mud weight is a twentieth of the first band's height, cut to whole pixels. A
    // band of 240 gives 12 pixels, so a weight of 9.5 rises 114; a band under 20 pixels gives 0
    // and flat bars.
    const double perUnit = Trunc(0.05 * (first.xLeft - first.xRight));
    const bool coarse = custom_rows::CoarseScale(geometry_.Request().scaleMode);
    const int32_t step = coarse ? view.s : 2 * view.s;
    dc.Save();
    dc.SetRop2(gfx::Rop2::Copy);
    dc.SetPen(kMudWeightGraphPen);
    dc.SetFont(screenFont);
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextColor(gfx::kBlack);
    dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Bottom});
    std::size_t index = 0;
    int32_t x = view.x0;
    for (int32_t row = 0; row < view.n && index < view.records.size(); ++row) {
        const RECORD& r = view.records[index];
        if (r.depth == 0 || r.depth >= w.currentDepth)
            break;
        // A record without a weight leaves a gap but still takes its step along x.
        if (r.mudWeightOut > 0) {
            const int32_t top = view.baseY - Trunc(r.mudWeightOut * perUnit);
            dc.MoveTo(x, view.baseY);
            dc.LineTo(x, top);
            dc.TextOut(x, top, FormatText("%.1f", static_cast<double>(r.mudWeightOut)));
        }
        // The floor of one record keeps the walk moving if the row size comes back as zero or
        // less.
        index += static_cast<std::size_t>(
            std::max(custom_rows::RowRecords(geometry_.Request().scaleMode, r), 1));
        x += step;
    }
    dc.Restore();
}
