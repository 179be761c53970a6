// Show, DST, morning-report and downtime markers beside the depth column at the five-inch and
// the compressed scales, and the casing point.
#include <cmath>
#include <span>
#include <vector>

#include "paint/LogRenderer.h"
#include "platform/gfx/Trunc.h"
#include "paint/depth/DepthColumnGeometry.h"
#include "paint/layout/ClearPlacement.h"

namespace {

// Which index depths d a marker painter draws, for first depth a and limit b.
enum class Bounds { Strict, WidenedStrict, WidenedInclusive };

bool InRange(int32_t d, int32_t a, int32_t b, Bounds bounds)
{
    switch (bounds) {
    case Bounds::Strict:
        return a < d && d < b;
    case Bounds::WidenedStrict:
        return a - 2 < d && d < b + 2;
    case Bounds::WidenedInclusive:
        return a - 2 < d && d <= b + 2;
    }
    return false;
}

struct MarkerStyle {
    Bounds bounds;
    gfx::Color fill;
    bool ownPen;                          // outlined in the fill colour, else in black
    const char* label;
};

// Where a marker's box and label lie, in row heights from its anchor y (the box top also in
// pixels), and how the anchor follows the depth: y0 + lead + (d - T) x feetScale x h, rounded.
struct MarkerShape {
    double boxTop;
    int32_t boxTopPixels;
    double boxBottom;
    double labelY;
    int32_t lead;
    double feetScale;
};

struct MarkerColumn {
    int32_t boxLeft;
    int32_t boxRight;
    int32_t labelX;                       // labels are centred on it
    gfx::Color textColour;
};

constexpr MarkerShape kFiveInchShape{-2, 0, 0, -2, 0, 0.5};

struct PlacedMarker {
    gfx::Rect box;
    gfx::Point label;                     // labels are centred on its x
};

std::vector<PlacedMarker> PlaceIndexMarkers(std::span<const int32_t> index, int32_t a, int32_t b,
                                            Bounds bounds, const MarkerShape& shape,
                                            const MarkerColumn& column, int32_t windowTop,
                                            int32_t y0, int32_t h)
{
    std::vector<PlacedMarker> placed;
    // The index ends at its first empty slot.
    for (const int32_t d : index) {
        if (d == 0)
            break;
        if (!InRange(d, a, b, bounds))
            continue;
        const double anchor = static_cast<double>(
            std::lround(y0 + shape.lead + (d - windowTop) * shape.feetScale * h));
        placed.push_back({{column.boxLeft, Trunc(anchor + shape.boxTop * h) + shape.boxTopPixels,
                           column.boxRight, Trunc(anchor + shape.boxBottom * h)},
                          {column.labelX, Trunc(anchor + shape.labelY * h)}});
    }
    return placed;
}

// A letter that would stand outside its box is centred on it: the box keeps the place and size
// that mark its depth.
PlacedMarker LetterInBox(PlacedMarker marker, int32_t letterHeight)
{
    const int32_t top = marker.label.y;
    if (top >= marker.box.top && top + letterHeight <= marker.box.bottom)
        return marker;
    marker.label.y = marker.box.top + (marker.box.Height() - letterHeight) / 2;
    return marker;
}

// The boxes pass behind the texts given (the depth column's: a WOB scale, a number), which stay
// whole with the box showing round them, on every page the markers are drawn on. The parts of
// the boxes left unpainted join the gaps, so a click there still finds its marker.
void DrawPlacedMarkers(gfx::Canvas& dc, std::span<const PlacedMarker> placed,
                       const MarkerStyle& style, gfx::Color textColour, const gfx::Font& font,
                       std::span<const gfx::Rect> textsInFront,
                       std::vector<paint::PageHits::MarkerGap>& gaps)
{
    for (const PlacedMarker& marker : placed)
        for (const gfx::Rect& text : textsInFront)
            if (BoxesMeet(marker.box, WithAir(text)))
                gaps.push_back({Overlap(marker.box, WithAir(text)), style.fill});
    {
        // Its restore puts back the caller's pens and brushes too.
        const ClippedAround behindTexts(dc, textsInFront);
        dc.SetFont(font);
        dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1, style.ownPen ? style.fill : gfx::kBlack});
        dc.SetBrush(gfx::Brush::Solid(style.fill));
        dc.SetBkMode(gfx::BkMode::Transparent);
        dc.SetTextColor(textColour);
        dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
        const int32_t letterHeight = dc.TextExtent(style.label).cy;
        for (const PlacedMarker& placedMarker : placed) {
            const PlacedMarker marker = LetterInBox(placedMarker, letterHeight);
            dc.Rectangle(marker.box);
            dc.TextOut(marker.label.x, marker.label.y, style.label);
        }
    }
    dc.SetTextAlign({});
}

void DrawIndexMarkers(gfx::Canvas& dc, std::span<const int32_t> index, int32_t a, int32_t b,
                      const MarkerStyle& style, const MarkerShape& shape,
                      const MarkerColumn& column, int32_t windowTop, int32_t y0, int32_t h,
                      const gfx::Font& font, std::span<const gfx::Rect> textsInFront,
                      std::vector<paint::PageHits::MarkerGap>& gaps)
{
    DrawPlacedMarkers(dc, PlaceIndexMarkers(index, a, b, style.bounds, shape, column, windowTop,
                                            y0, h),
                      style, column.textColour, font, textsInFront, gaps);
}

// Shapes of the compressed markers: the mode-3 rows are 10 ft, the mode-4 rows 5 ft on average.
MarkerShape CoarseShape(int scaleMode, const MarkerShape& mode3, const MarkerShape& mode4)
{
    return scaleMode == 4 ? mode4 : mode3;
}

constexpr int32_t kMode3Lead = 2;
constexpr double kMode3Scale = 0.1;
constexpr double kMode4Scale = 0.2;
// The compressed show markers scan only the first part of the show index.
constexpr std::size_t kCoarseShowScan = 50;

// The boxes beside the depth column end on its edge; labels centre one rate unit left of it.
MarkerColumn DepthEdgeColumn(const LogPainter& p, int32_t boxWidth, gfx::Color text)
{
    const int32_t xd = p.depthTrackX;
    return {xd - boxWidth, xd, xd - p.rateUnitWidth, text};
}

// The stacked-survey variant letters the compressed markers in the description colour.
MarkerColumn CoarseMarkerColumn(const LogPainter& p, int32_t boxWidth)
{
    return DepthEdgeColumn(p, boxWidth,
                           p.altLayout ? p.colourTable[colour_item::kDescriptions].colour
                                       : gfx::kBlack);
}

} // namespace

namespace {

enum class FiveInchKind { Show, Dst, Report };

constexpr MarkerStyle kShowStyle{Bounds::Strict, gfx::Rgb(255, 0, 0), true, "S"};
constexpr MarkerStyle kDstStyle{Bounds::WidenedStrict, gfx::Rgb(0, 255, 0), true, "D"};
constexpr MarkerStyle kReportStyle{Bounds::WidenedInclusive, gfx::Rgb(255, 255, 0), false, "R"};

// The boxes of the depth numbers the screen's depth column writes on the page's rows up to
// depth b, two rows tall and closing on the number edge.
std::vector<gfx::Rect> DepthNumberBoxes(const LogPainter& p, int32_t b)
{
    const LogPainter& w = p;
    if (!p.SwitchOn(LogPainter::kSwitchRop))
        return {};
    RECORD first;
    first.depth = w.Request().topDepth + 2;
    const int32_t h = p.rowHeight;
    const DepthColumnGeometry g = p.DepthColumnPlacement(first, h, p.charWidth);
    const int32_t step = g.cadence.numberStep;
    std::vector<gfx::Rect> boxes;
    const int32_t firstRow = w.Request().topDepth + 2;
    for (int32_t d = (firstRow + step - 1) / step * step; d <= b; d += step) {
        const int32_t y = p.logTopY + (d - w.Request().topDepth - 2) / 2 * h;
        boxes.push_back({g.boxLeft, y - h, g.numberEdge, y + h + 2});
    }
    return boxes;
}

// The markers of one kind as the screen shows them: shows, DSTs and morning reports share the
// place beside the depth column, so each box moves left past the depth numbers and past the
// boxes placed before it (shows first, then DSTs, then reports), never into the rate track's
// left edge. The clicks find a marker by its colour and depth, wherever it stands.
std::vector<PlacedMarker> FiveInchMarkers(const LogPainter& p, FiveInchKind kind, int32_t a,
                                          int32_t b);

} // namespace

std::vector<gfx::Rect> LogPainter::FiveInchMarkerBoxes(int32_t a, int32_t b) const
{
    std::vector<gfx::Rect> boxes;
    for (const FiveInchKind kind : {FiveInchKind::Show, FiveInchKind::Dst, FiveInchKind::Report})
        for (const PlacedMarker& marker : FiveInchMarkers(*this, kind, a, b))
            boxes.push_back(marker.box);
    return boxes;
}

namespace {

std::vector<PlacedMarker> FiveInchMarkers(const LogPainter& p, FiveInchKind kind, int32_t a,
                                          int32_t b)
{
    const LogPainter& w = p;
    const int32_t h = p.rowHeight;
    const MarkerColumn column = DepthEdgeColumn(p, 2 * h, gfx::kBlack);
    const struct {
        FiveInchKind kind;
        std::span<const int32_t> index;
        Bounds bounds;
    } kinds[] = {{FiveInchKind::Show, w.View().ShowDepths(), kShowStyle.bounds},
                 {FiveInchKind::Dst, w.View().DstDepths(), kDstStyle.bounds},
                 {FiveInchKind::Report, w.View().ReportDepths(), kReportStyle.bounds}};
    std::vector<gfx::Rect> taken = p.Printing() ? std::vector<gfx::Rect>{} : DepthNumberBoxes(p, b);
    for (const auto& k : kinds) {
        std::vector<PlacedMarker> placed = PlaceIndexMarkers(
            k.index, a, b, k.bounds, kFiveInchShape, column, w.Request().topDepth, p.logTopY, h);
        if (!p.Printing()) {
            for (PlacedMarker& marker : placed) {
                const gfx::Rect moved = ShiftedLeftClearOf(marker.box, taken, p.rateTrackX);
                marker.label.x += moved.left - marker.box.left;
                marker.box = moved;
                taken.push_back(moved);
            }
        }
        if (k.kind == kind)
            return placed;
    }
    return {};
}

} // namespace

void LogPainter::DrawShowMarkers(gfx::Canvas& dc, int32_t a, int32_t b)
{
    DrawPlacedMarkers(dc, FiveInchMarkers(*this, FiveInchKind::Show, a, b), kShowStyle,
                      gfx::kBlack, labelFont, columnTexts, hits.markerGaps);
}

void LogPainter::DrawDstMarkers(gfx::Canvas& dc, int32_t a, int32_t b)
{
    DrawPlacedMarkers(dc, FiveInchMarkers(*this, FiveInchKind::Dst, a, b), kDstStyle, gfx::kBlack,
                      labelFont, columnTexts, hits.markerGaps);
}

void LogPainter::DrawReportMarkers(gfx::Canvas& dc, int32_t a, int32_t b)
{
    DrawPlacedMarkers(dc, FiveInchMarkers(*this, FiveInchKind::Report, a, b), kReportStyle,
                      gfx::kBlack, labelFont, columnTexts, hits.markerGaps);
}

void LogPainter::DrawDowntimeMarkers(gfx::Canvas& dc, int32_t a, int32_t b)
{
    const int32_t u = charWidth;
    DrawIndexMarkers(dc, View().DowntimeDepths(), a, b,
                     {Bounds::WidenedInclusive, gfx::Rgb(255, 0, 255), false, "DTR"},
                     kFiveInchShape,
                     {gasTrackX + u, gasTrackX + 5 * u, gasTrackX + 3 * u, gfx::kBlack},
                     Request().topDepth, logTopY, rowHeight, labelFont, columnTexts,
                     hits.markerGaps);
}

void LogPainter::DrawShowMarkersCoarse(gfx::Canvas& dc, int32_t a, int32_t b)
{
    const bool stacked = altLayout;
    const MarkerShape shape =
        CoarseShape(Request().scaleMode, {-1, 0, 0, stacked ? -1 : -1.5, kMode3Lead, kMode3Scale},
                    {-1.5, 0, -0.5, stacked ? -1.5 : -0.2, 0, kMode4Scale});
    const auto scanned = std::span<const int32_t>(View().ShowDepths()).first(kCoarseShowScan);
    DrawIndexMarkers(
        dc, scanned, a, b, {Bounds::Strict, gfx::Rgb(255, 0, 0), true, stacked ? "S" : "s"}, shape,
        CoarseMarkerColumn(*this, 2 * rateUnitWidth), Request().topDepth, logTopY, rowHeight,
        labelFont, columnTexts, hits.markerGaps);
}

void LogPainter::DrawDstMarkersCoarse(gfx::Canvas& dc, int32_t a, int32_t b)
{
    const MarkerShape shape =
        CoarseShape(Request().scaleMode, {-1, -1, 0, 0.4, kMode3Lead, kMode3Scale},
                    {-1.6, 0, -0.5, -0.2, 0, kMode4Scale});
    DrawIndexMarkers(dc, View().DstDepths(), a, b, {Bounds::Strict, gfx::Rgb(0, 255, 0), true, "D"},
                     shape, CoarseMarkerColumn(*this, 2 * rateUnitWidth), Request().topDepth,
                     logTopY, rowHeight, labelFont, columnTexts, hits.markerGaps);
}

void LogPainter::DrawReportMarkersCoarse(gfx::Canvas& dc, int32_t a, int32_t b)
{
    const MarkerShape shape =
        CoarseShape(Request().scaleMode, {-2, 0, 0, -2, kMode3Lead, kMode3Scale},
                    {-2, 0, 0, -2, 0, kMode4Scale});
    DrawIndexMarkers(
        dc, View().ReportDepths(), a, b, {Bounds::WidenedStrict, gfx::Rgb(255, 255, 0), false, "R"},
        shape, CoarseMarkerColumn(*this, 2 * charWidth), Request().topDepth, logTopY, rowHeight,
        labelFont, columnTexts, hits.markerGaps);
}

int LogPainter::DrawCasingPointMarker(gfx::Canvas& dc, int32_t y, int32_t size)
{
    const int32_t left = Printing() ? printLithologyTrackX : lithologyTrackX;
    const int32_t c = Printing() ? printLithCellWidth : lithCellWidth;
    const auto rise = static_cast<int32_t>(1.5 * size);
    const auto run = static_cast<int32_t>(1.5 * c);
    dc.Save();
    dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1, gfx::kBlack});
    dc.SetBrush(gfx::Brush::Solid(gfx::kBlack));
    const gfx::Point first[] = {{left, y}, {left, y - rise}, {left - run, y}};
    const gfx::Point second[] = {{left + 10 * c, y}, {left + 10 * c, y - rise},
                                 {left + 10 * c + run, y}};
    dc.Polygon(first);
    dc.Polygon(second);
    dc.Restore();
    return 1;
}
