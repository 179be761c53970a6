// Shading of the intervals that drilled faster than the highlight rate: between the curve and
// the highlight rate's line, left of which the curve lies.
#include <algorithm>
#include <array>

#include "paint/LogRenderer.h"
#include "paint/tracks/RateTrackSpan.h"

namespace {

// Fills a quadrilateral for each curve point that passes Shaded, reaching from the curve to the
// highlight x at the same index. Both painters hold a ShadeScope while they fill, so the caller's
// pen and brush return afterwards. The blocked painter sets a flat block above the point; the
// point-to-point one follows the slope to the next point. The two spans are matched by index, so
// they must come from the same point-building call.
constexpr gfx::Color kHighlightFill = gfx::Rgb(0, 128, 255);

// The quadrilaterals are filled without outline.
class ShadeScope {
public:
    ShadeScope(gfx::Canvas& dc, const LogPainter& p) : dc_(dc)
    {
        dc.Save();
        const bool black = p.Printing() && !p.PrintInColour();
        dc.SetPen(gfx::Pen::Null());
        dc.SetBrush(gfx::Brush::Solid(black ? gfx::kBlack : kHighlightFill));
    }
    ~ShadeScope() { dc_.Restore(); }
    ShadeScope(const ShadeScope&) = delete;
    ShadeScope& operator=(const ShadeScope&) = delete;

private:
    gfx::Canvas& dc_;
};

// Points left of their highlight x are shaded, unless they lie in the track's first column.
bool Shaded(const LogPainter& p, gfx::Point point, gfx::Point highlight, int32_t h)
{
    // With rateTrackX 50 and charWidth 8, a screen point needs an x above 58; on paper the margin
    // grows with the row height instead.
    const int32_t margin = p.Printing() ? RateTrackOf(p).left + h : p.rateTrackX + p.charWidth;
    return point.x < highlight.x && point.x > margin;
}

// Height of a blocked row's shading by scale mode.
int32_t BlockedShadeHeight(const LogPainter& p, int32_t h)
{
    const LogPainter& w = p;
    // These rows hold two points about h / 2 apart, so the block covers little more than half a
    // row: h = 21 gives 12.
    if (w.Request().scaleMode == 1 || p.FiveFootRateRows())
        return static_cast<int32_t>(0.6 * h);
    switch (w.Request().scaleMode) {
    case 2: return h - 1;
    case 3: return p.Printing() ? h - 1 : h;
    default: return p.Printing() ? static_cast<int32_t>(0.3 * h) : h + 1;
    }
}

} // namespace

void LogPainter::ShadeFastRatesBlocked(gfx::Canvas& dc, std::span<const gfx::Point> points,
                                       std::span<const gfx::Point> highlight, int32_t count,
                                       int32_t h)
{
    const ShadeScope scope(dc, *this);
    const int32_t k = BlockedShadeHeight(*this, h);
    // A blocked step's column stands above its end point, so the point at index count is shaded
    // too. An empty highlight span leaves nothing to do.
    const auto n = std::min({static_cast<std::size_t>(count) + 1, points.size(), highlight.size()});
    for (std::size_t i = 0; i < n; ++i) {
        const gfx::Point c = points[i];
        const int32_t hx = highlight[i].x;
        if (!Shaded(*this, c, highlight[i], h))
            continue;
        const std::array<gfx::Point, 4> quad = {
            {{hx, c.y - k}, {c.x + 1, c.y - k}, {c.x + 1, c.y - 1}, {hx, c.y}}};
        dc.Polygon(quad);
    }
}

void LogPainter::ShadeFastRatesPointToPoint(gfx::Canvas& dc, std::span<const gfx::Point> points,
                                            std::span<const gfx::Point> highlight,
                                            int32_t count, int32_t h, int)
{
    // Without this return, points.size() - 1 below would wrap round to a huge unsigned number.
    if (points.empty())
        return;
    const ShadeScope scope(dc, *this);
    const int32_t k = Request().scaleMode == 1 ? static_cast<int32_t>(0.5 * h) : h - 1;
    const auto n = std::min({static_cast<std::size_t>(count), points.size() - 1,
                             highlight.size()});
    for (std::size_t i = 0; i < n; ++i) {
        const gfx::Point c = points[i];
        const gfx::Point next = points[i + 1];
        const int32_t hx = highlight[i].x;
        if (!Shaded(*this, c, highlight[i], h))
            continue;
        // Where the curve crosses the highlight line on its way in or out, that end of the shading
        // is pulled in two pixels.
        const int32_t topDrop = i > 0 && hx < points[i - 1].x ? 2 : 0;
        const int32_t bottomRise = hx < next.x ? 2 : 0;
        // With hx 100, a point at (60, 40), the next at (120, 60) and k = 19, the third corner is
        // (100, 57): min keeps the fill from passing the highlight line.
        const std::array<gfx::Point, 4> quad = {{{hx, c.y - k + topDrop},
                                                 {c.x + 1, c.y},
                                                 {std::min(hx, next.x + 1), next.y - 1 - bottomRise},
                                                 {hx, next.y}}};
        dc.Polygon(quad);
    }
}
