// Rates beyond the far edge of the rate track: the curve is drawn to the edge and the excess
// wrapped back in from the origin edge, inside a polygon filled over the grid.
#include <algorithm>
#include <new>
#include <vector>

#include "paint/LogRenderer.h"

namespace {

constexpr gfx::Color kMonochromeFill = gfx::Rgb(192, 192, 192);

// The direction of a run: a normal curve runs off past the right limit and wraps from the left
// edge; a reversed one the other way round.
struct RunSide {
    int32_t origin;                       // the edge the excess is wrapped from
    int32_t limit;                        // past this x the curve is off scale
    int32_t sign;                         // +1 normal, -1 reversed

    bool Beyond(int32_t x) const { return sign * (x - limit) > 0; }
    bool AtOrBeyond(int32_t x) const { return sign * (x - limit) >= 0; }
    // x brought back by the track's width, never past the edge it came in from.
    int32_t Wrapped(int32_t x, int32_t edge) const
    {
        const int32_t w = x - (limit - origin);
        return sign > 0 ? std::min(w, edge) : std::max(w, edge);
    }
};

int32_t WrapRun(LogPainter& painter, gfx::Canvas& dc, std::span<const gfx::Point> p,
                int32_t count, int32_t index, const RunSide& side, bool blocked)
{
    std::vector<gfx::Point> polygon;
    try {
        polygon.reserve(blocked ? 5 * static_cast<std::size_t>(count) + 4
                                : static_cast<std::size_t>(count) + 20);
    } catch (const std::bad_alloc&) {
        painter.Tell({"memory allocation error", "Off scale"});
        return 0;
    }
    // A blocked step stops a pixel short of the limit, so its edge line stays visible.
    const int32_t edge = blocked ? side.limit - side.sign : side.limit;
    const int32_t top = painter.Printing() ? 0 : painter.logTopY;
    const auto at = [&](int32_t i) { return p[static_cast<std::size_t>(i)]; };
    const auto addWrapped = [&](int32_t from, int32_t to) {
        const int32_t x = side.Wrapped(at(to).x, edge);
        if (blocked)
            polygon.push_back({x, at(from).y});
        polygon.push_back({x, at(to).y});
    };

    int32_t i = index;
    polygon.push_back({side.origin, std::max(at(i).y, top)});
    if (!side.Beyond(at(i).x)) {
        dc.MoveTo(at(i).x, at(i).y);
        dc.LineTo(edge, at(i).y);
        addWrapped(i, i + 1);
        ++i;
    } else {
        polygon.push_back({side.Wrapped(at(i).x, edge), at(i).y});
    }
    while (i < count && side.AtOrBeyond(at(i).x) && side.AtOrBeyond(at(i + 1).x)) {
        addWrapped(i, i + 1);
        ++i;
    }
    if (i < count) {
        const int32_t inside = side.limit - side.sign;
        const gfx::Point next = at(i + 1);
        if (blocked) {
            const int32_t x = std::min(next.x, inside);
            dc.MoveTo(inside, at(i).y + 1);
            dc.LineTo(x, at(i).y + 1);
            dc.LineTo(x, next.y);
        } else {
            dc.MoveTo(inside, at(i).y);
            dc.LineTo(next.x, next.y);
        }
    }
    polygon.push_back({side.origin, at(i).y});

    const bool monochrome = painter.Printing() && !painter.PrintInColour();
    const gfx::Color fill =
        monochrome ? kMonochromeFill : painter.colourTable[colour_item::kOffScaleRatesFill].colour;
    dc.Save();
    dc.SetRop2(gfx::Rop2::Mask);
    dc.SetBrush(gfx::Brush::Solid(fill));
    if (blocked)
        dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1, gfx::kBlack});
    dc.Polygon(polygon);
    dc.Restore();
    return i;
}

} // namespace

int32_t LogPainter::DrawOffScaleRun(gfx::Canvas& dc, std::span<const gfx::Point> points,
                                    int32_t, int32_t count, int32_t index, bool blocked)
{
    const int32_t origin = Printing() ? printRateTrackX : rateTrackX;
    return WrapRun(*this, dc, points, count, index, RunSide{origin, rateRightLimit, 1}, blocked);
}

int32_t LogPainter::DrawOffScaleRunReversed(gfx::Canvas& dc, std::span<const gfx::Point> points,
                                            int32_t, int32_t count, int32_t index)
{
    const int32_t origin = Printing() ? printDepthTrackX : depthTrackX;
    return WrapRun(*this, dc, points, count, index, RunSide{origin, rateLeftLimit, -1}, false);
}
