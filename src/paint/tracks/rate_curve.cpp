// The drilling-rate curve down the rate track, the offset well's over it, on screen, on paper,
// in images and in the zoom image.
#include <algorithm>
#include <cstdlib>
#include <new>
#include <vector>

#include "paint/LogRenderer.h"
#include "paint/page/CoarseRows.h"
#include "paint/layout/ClearPlacement.h"
#include "paint/layout/ItemPenStyle.h"
#include "paint/tracks/RateCurveRun.h"
#include "paint/tracks/RateTrackSpan.h"

namespace {


// Room for every point of a call and a margin the point builders may run into.
constexpr int32_t kSparePoints = 30;

// A blocked step holds the point's x to the next point's y.
void DrawStep(gfx::Canvas& dc, gfx::Point a, gfx::Point b, int32_t dx, int32_t dy)
{
    dc.MoveTo(a.x + dx, a.y + dy);
    dc.LineTo(b.x + dx, a.y + dy);
    dc.LineTo(b.x + dx, b.y + dy);
}

void DrawRateSegment(gfx::Canvas& dc, gfx::Point a, gfx::Point b, int32_t dx, int32_t dy)
{
    dc.MoveTo(a.x + dx, a.y + dy);
    dc.LineTo(b.x + dx, b.y + dy);
}

// Draws the segments, each `copies` times side by side (moved across a steep segment and down a
// flat one); runs past the far edge are wrapped and filled.
void DrawRateSegments(LogPainter& painter, gfx::Canvas& dc, const RateCurveRun& run, int32_t copies)
{
    const std::span<gfx::Point> p = run.points;
    for (int32_t a = 0; a < run.count; ++a) {
        const auto i = static_cast<std::size_t>(a);
        if (!run.blocked) {
            if (run.reversed)
                p[i].x = std::min(p[i].x, run.right);
            else
                p[i].x = std::max(p[i].x, run.left);
        }
        const int32_t leftLimit = painter.rateLeftLimit;
        const int32_t rightLimit = painter.rateRightLimit;
        const bool offScale = run.reversed ? p[i].x < leftLimit || p[i + 1].x < leftLimit
                                           : p[i].x > rightLimit || p[i + 1].x > rightLimit;
        if (offScale) {
            const int32_t end =
                run.reversed ? painter.DrawOffScaleRunReversed(dc, p, run.unit, run.count, a)
                             : painter.DrawOffScaleRun(dc, p, run.unit, run.count, a, run.blocked);
            // After a failed run the rest of this call's curve is left out.
            if (end <= 0 && a > 0)
                break;
            a = std::max(end, a);
            continue;
        }
        // The printed per-foot curve draws only the segments that run down the page.
        if (run.downwardOnly && !run.blocked && p[i].y >= p[i + 1].y)
            continue;
        const bool steep = std::abs(p[i + 1].x - p[i].x) < painter.charWidth;
        for (int32_t copy = 0; copy < copies; ++copy) {
            const int32_t dx = steep ? copy : 0;
            const int32_t dy = steep ? 0 : copy;
            if (run.blocked)
                DrawStep(dc, p[i], p[i + 1], dx, dy);
            else
                DrawRateSegment(dc, p[i], p[i + 1], dx, dy);
        }
    }
}

// A solid or reversed curve is one pen line, with the fast intervals shaded: blocked shading
// lies under the curve, point-to-point shading over it.
void DrawSolidRateCurve(LogPainter& painter, gfx::Canvas& dc, const RateCurveRun& run)
{
    const bool shade = painter.View().Settings().rateHighlightBelow > 0 &&
                       !painter.Request().rateFeetPerHour && !run.reversed && !run.highlight.empty();
    if (shade && run.blocked)
        painter.ShadeFastRatesBlocked(dc, run.points, run.highlight, run.count, run.h);
    DrawRateSegments(painter, dc, run, 1);
    if (shade && !run.blocked)
        painter.ShadeFastRatesPointToPoint(dc, run.points, run.highlight, run.count, run.h, 0);
}

// A patterned pen draws one pixel wide: the item's width is made of copies of each segment.
void DrawStyledRateCurve(LogPainter& painter, gfx::Canvas& dc, const RateCurveRun& run)
{
    const COLORITEM& item = painter.colourTable[colour_item::kRates];
    dc.SetPen(gfx::Pen{PenStyleOf(item.style), 1, dc.CurrentPen().color});
    DrawRateSegments(painter, dc, run, PatternedLineCount(item.width));
}

} // namespace

bool AllocateRatePoints(const LogPainter& painter, std::size_t room,
                        std::vector<gfx::Point>& points, std::vector<gfx::Point>& highlight)
{
    try {
        points.resize(room);
    } catch (const std::bad_alloc&) {
        painter.Tell({"No Points", "Memory Error"});
        return false;
    }
    try {
        highlight.resize(room);
    } catch (const std::bad_alloc&) {
        // The curve still draws, without its shading: no highlight points, no shading.
        highlight.clear();
    }
    return true;
}

void EndCurveAtWellDepth(const LogPainter& painter, gfx::Canvas& dc, const RECORD* first,
                         int32_t rows, int32_t h, int32_t y0)
{
    const int mode = painter.Request().scaleMode;
    const RECORD* row = first;
    for (int32_t i = 0; i < rows; ++i) {
        if (painter.PastWellDepth(row->depth)) {
            constexpr int32_t kBeyondAnyPage = 1 << 24;
            dc.IntersectClipRect({-kBeyondAnyPage, -kBeyondAnyPage, kBeyondAnyPage, y0 + i * h});
            return;
        }
        row += RecordsInRow(mode, row[-1]);
    }
}

void DrawRateCurveRun(LogPainter& painter, gfx::Canvas& dc, const RateCurveRun& run)
{
    if (painter.colourTable[colour_item::kRates].style == 0 || run.reversed)
        DrawSolidRateCurve(painter, dc, run);
    else
        DrawStyledRateCurve(painter, dc, run);
}

int LogPainter::DrawRateCurve(gfx::Canvas& dc, const RECORD* first, int32_t count, int32_t h,
                              int32_t y0, int offsetWell)
{
    const int mode = Request().scaleMode;
    const bool coarsePerFoot = mode == 4 || (mode == 3 && printOneFootRatesOnOneInch);
    if (Printing() && h >= 30 && !Request().rateFeetPerHour && coarsePerFoot)
        return DrawRateCurveFootByFootPrint(dc, first, count, h, y0);

    const bool reversed = View().Settings().reverseRop != 0;
    const gfx::Color reverseColour = colourTable[colour_item::kReverseRop].colour;
    rateRightLimit = depthTrackX + 1;
    rateLeftLimit = rateTrackX - 1;
    count = std::max(count, 0);

    dc.Save();
    if (Printing()) {
        if (mode == 1 || mode == 2)
            ++count;
        rateRightLimit = printDepthTrackX + 1;
        rateLeftLimit = printRateTrackX;
        DrawPrintedRateGrid(dc, first, count, h, y0);
        if (rateColumnCount == 0) {
            dc.Restore();
            return 0;
        }
        EndCurveAtWellDepth(*this, dc, first, count, h, y0);
        dc.SetPen(reversed ? gfx::Pen{gfx::PenStyle::Solid, h / 10 + 1, reverseColour}
                           : printPens[kPrintRatePen]);
    } else if (offsetWell) {
        // Dragged, the curve is dotted in the drag's colour, which the caller's pen carries.
        dc.SetPen(dragDc ? gfx::Pen{gfx::PenStyle::Dot, 1, dc.CurrentPen().color}
                         : gfx::Pen{gfx::PenStyle::Solid, 2, gfx::kRed});
    } else {
        dc.SetPen(reversed ? gfx::Pen{gfx::PenStyle::Solid, 2, reverseColour}
                           : colourPens[colour_item::kRates]);
    }
    if (mode == 1)
        count *= 2;

    const auto room = static_cast<std::size_t>(count) + kSparePoints;
    std::vector<gfx::Point> points;
    std::vector<gfx::Point> highlight;
    if (!AllocateRatePoints(*this, room, points, highlight)) {
        dc.Restore();
        return 0;
    }

    const RateTrackSpan track = RateTrackOf(*this);
    ComputeRatePoints(first, points, highlight, track.unit, count, h, y0, offsetWell);
    const RateCurveRun run{points,      highlight, count,
                           track.unit,  h,         track.left,
                           track.right, reversed,  Request().rateLineStyle == 0};
    DrawRateCurveRun(*this, dc, run);

    const bool liveRow = View().DrillingMode() && !Printing() && !offsetWell && !zoomRender;
    if (liveRow) {
        const auto last = static_cast<std::size_t>(count);
        rateCurveEndX = points[last].x != 0 || last == 0 ? points[last].x : points[last - 1].x;
    }
    if (offsetWell && !dragDc) {
        hits.offsetCurvePoints.assign(room, gfx::Point{});
        std::copy_n(points.begin(), count, hits.offsetCurvePoints.begin());
    }
    dc.Restore();
    return 1;
}

int LogPainter::DrawRateCurveUnderLabels(gfx::Canvas& dc, const RECORD* first, int32_t count,
                                         int32_t h, int32_t y0)
{
    const ClippedAround underLabels(dc, columnTexts);
    return DrawRateCurve(dc, first, count, h, y0, 0);
}
