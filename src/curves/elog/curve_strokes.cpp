// Stroking the e-log curves: plain segments, the wrap at a track's edge with its shaded band,
// and wide patterned pens as one-pixel copies.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "curves/elog/CurveStrokes.h"
#include "paint/layout/ItemPenStyle.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

namespace {

void StrokeLine(gfx::Canvas& dc, gfx::Point a, gfx::Point b)
{
    dc.MoveTo(a.x, a.y);
    dc.LineTo(b.x, b.y);
}

// The band darkens what lies beneath it: the destination anded with the colour. On an image
// the band is drawn into a bitmap of its own and anded on with one blit, as Qt fills a polygon in
// the mask mix some fifty times slower; paper has no such mix and takes the polygon as it is.
void ShadeWrapBand(gfx::Canvas& dc, std::span<const gfx::Point> band, gfx::Color colour)
{
    const gfx::Pen pen{gfx::PenStyle::Solid, 1, colour};
    const gfx::Brush brush = gfx::Brush::Solid(colour);
    if (!dc.SupportsRasterOps()) {
        dc.Save();
        dc.SetRop2(gfx::Rop2::Mask);
        dc.SetPen(pen);
        dc.SetBrush(brush);
        dc.Polygon(band);
        dc.Restore();
        return;
    }
    const auto [left, right] = std::minmax_element(band.begin(), band.end(),
                                                   [](gfx::Point a, gfx::Point b) { return a.x < b.x; });
    const auto [top, bottom] = std::minmax_element(band.begin(), band.end(),
                                                   [](gfx::Point a, gfx::Point b) { return a.y < b.y; });
    const gfx::Point corner{left->x, top->y};
    // The outline's pixels reach the points on the right and bottom edges too.
    const int32_t width = right->x - corner.x + 2;
    const int32_t height = bottom->y - corner.y + 2;
    gfx::Bitmap shape(width, height, gfx::kWhite);
    {
        std::vector<gfx::Point> local;
        local.reserve(band.size());
        for (const gfx::Point& p : band)
            local.push_back({p.x - corner.x, p.y - corner.y});
        gfx::Canvas shapeDc(shape);
        shapeDc.SetPen(pen);
        shapeDc.SetBrush(brush);
        shapeDc.Polygon(local);
    }
    dc.BitBlt(corner.x, corner.y, width, height, shape, 0, 0, gfx::BlitOp::SrcAnd);
}

bool PastEdge(const TrackWrap& wrap, int32_t x)
{
    return wrap.sign * x > wrap.sign * wrap.edge;
}

// The segment a-b with an end past the edge. Worked in the wrap's own direction (x times the
// sign), where the curve always leaves by the right edge R and comes back in at L.
void StrokeWrappedSegment(gfx::Canvas& dc, gfx::Point a, gfx::Point b, const TrackWrap& wrap)
{
    const int s = wrap.sign;
    const int32_t l = s * wrap.reentry;
    const int32_t r = s * wrap.edge;
    const int32_t width = r - l;
    const int32_t x0 = s * a.x;
    const int32_t x1 = s * b.x;
    const int32_t mid = a.y + (b.y - a.y) / 2;
    const int32_t xv = std::min(x0 - width, r);
    const int32_t xw = std::min(x1 - width, r);
    const auto at = [s](int32_t x, int32_t y) { return gfx::Point{s * x, y}; };
    const bool leaves = x0 <= r;
    const bool returns = x1 <= r;
    if (leaves && returns) {
        StrokeLine(dc, a, b);
    } else if (leaves) {
        if (wrap.shade) {
            const std::array band = {at(l, a.y), at(xw - 2, b.y), at(l, b.y)};
            ShadeWrapBand(dc, band, *wrap.shade);
        }
        StrokeLine(dc, at(x0, a.y), at(r, mid));
        StrokeLine(dc, at(l, mid), at(xw, b.y));
    } else if (!returns) {
        if (wrap.shade) {
            const std::array band = {at(l, a.y), at(xv - 2, a.y), at(xw - 2, b.y), at(l, b.y)};
            ShadeWrapBand(dc, band, *wrap.shade);
        }
        StrokeLine(dc, at(xv, a.y), at(xw, b.y));
    } else {
        StrokeLine(dc, at(xv, a.y), at(l, mid));
        StrokeLine(dc, at(r, mid), at(x1, b.y));
    }
}

// Consecutive plain segments go out as one polyline, so that a pen's pattern runs on over the
// joints instead of starting again at every foot.
class PlainRun {
public:
    explicit PlainRun(gfx::Canvas& dc) : dc_(dc) {}
    ~PlainRun() { Flush(); }
    PlainRun(const PlainRun&) = delete;
    PlainRun& operator=(const PlainRun&) = delete;

    void Add(gfx::Point from, gfx::Point to)
    {
        if (points_.empty() || !(points_.back() == from)) {
            Flush();
            points_.push_back(from);
        }
        points_.push_back(to);
    }
    void Flush()
    {
        if (points_.size() >= 2)
            dc_.Polyline(points_);
        points_.clear();
    }

private:
    gfx::Canvas& dc_;
    std::vector<gfx::Point> points_;
};

// The segment a-b moved by shift. Whether it wraps, or is left out past the left edge, goes by
// the segment itself: a copy of a segment on the scale stays plain even where the copy's pixel
// of shift stands past the edge.
void StrokeSegment(gfx::Canvas& dc, PlainRun& run, gfx::Point a, gfx::Point b,
                   const CurveStroke& stroke, gfx::Point shift = {})
{
    const gfx::Point from{a.x + shift.x, a.y + shift.y};
    const gfx::Point to{b.x + shift.x, b.y + shift.y};
    const std::optional<TrackWrap>& wrap = stroke.wrap;
    if (wrap && (PastEdge(*wrap, a.x) || PastEdge(*wrap, b.x))) {
        run.Flush();
        StrokeWrappedSegment(dc, from, to, *wrap);
        return;
    }
    const bool wrapsLeft = wrap && wrap->sign < 0;
    if (stroke.copies && !wrapsLeft && (a.x < stroke.leftEdge || b.x < stroke.leftEdge)) {
        run.Flush();
        return;
    }
    run.Add(from, to);
}

} // namespace

bool DrawnAsCopies(const gfx::Pen& pen)
{
    return pen.style != gfx::PenStyle::Solid && pen.style != gfx::PenStyle::Null &&
           pen.width >= 2;
}

void StrokeCurve(gfx::Canvas& dc, std::span<const gfx::Point> points, const CurveStroke& stroke)
{
    if (points.size() < 2)
        return;
    dc.Save();
    if (stroke.copies) {
        dc.SetPen(gfx::Pen{stroke.pen.style, 1, stroke.pen.color});
        for (int32_t c = 0; c < PatternedLineCount(stroke.pen.width); ++c) {
            PlainRun run(dc);
            for (std::size_t i = 0; i + 1 < points.size(); ++i) {
                const gfx::Point a = points[i];
                const gfx::Point b = points[i + 1];
                // Copies of a steep segment go side by side, those of a flat one one under
                // another.
                const bool steep = std::abs(b.x - a.x) < stroke.h;
                StrokeSegment(dc, run, a, b, stroke, steep ? gfx::Point{c, 0} : gfx::Point{0, c});
            }
        }
    } else if (stroke.wrap) {
        dc.SetPen(stroke.pen);
        PlainRun run(dc);
        for (std::size_t i = 0; i + 1 < points.size(); ++i)
            StrokeSegment(dc, run, points[i], points[i + 1], stroke);
    } else {
        dc.SetPen(stroke.pen);
        dc.Polyline(points);
    }
    dc.Restore();
}
