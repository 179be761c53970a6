#include "platform/gfx/Canvas.h"

#include "platform/gfx/CanvasPainting.h"
#include "platform/gfx/LinePixels.h"
#include "platform/gfx/QtMapping.h"

#include <array>
#include <vector>

namespace gfx {
namespace {

QPen PixelPen(Color c)
{
    QPen pen(ToQColor(c));
    pen.setWidth(1);
    return pen;
}

struct DashedPixels {
    std::vector<QPoint> inked;
    std::vector<QPoint> gaps;
};

// Deals the pixels of a line out to dashes and gaps, counting pixels as the pattern runs on.
DashedPixels SplitByDashes(const std::vector<QPoint>& pixels, const QList<qreal>& dashes)
{
    if (dashes.isEmpty())
        return DashedPixels{pixels, {}};
    DashedPixels split;
    qsizetype entry = 0;
    int left = int(dashes.front());
    for (const QPoint& p : pixels) {
        (entry % 2 == 0 ? split.inked : split.gaps).push_back(p);
        if (--left > 0)
            continue;
        entry = (entry + 1) % dashes.size();
        left = int(dashes[entry]);
    }
    return split;
}

} // namespace

Point Canvas::MoveTo(int32_t x, int32_t y)
{
    return std::exchange(p_->state.position, Point{x, y});
}

void Canvas::LineTo(int32_t x, int32_t y)
{
    const std::array<Point, 2> line{p_->state.position, Point{x, y}};
    p_->state.position = line[1];
    DrawOpenLine(line);
}

void Canvas::Polyline(std::span<const Point> points)
{
    DrawOpenLine(points);
}

void Canvas::DrawOpenLine(std::span<const Point> points)
{
    if (!IsOpen() || points.size() < 2 || p_->state.pen.style == PenStyle::Null)
        return;
    // Wide pens, and devices that are not pixels (PDF, printers), take QPainter's own strokes.
    if (!p_->rasterOps || p_->state.pen.width > 1 || !detail::FitsPixelWalk(points)) {
        const QPolygon polygon = detail::ToQPolygon(points);
        PaintShape({}, [&] { p_->painter->drawPolyline(polygon); });
        return;
    }
    // One-pixel lines are set pixel by pixel, so the end point rule holds in every direction and
    // the dash pattern runs on across the joints.
    const DashedPixels line = SplitByDashes(detail::LinePixels(points), detail::DashPattern(p_->state.pen));
    p_->UseMode(detail::ModeFor(p_->state.rop));
    if (p_->state.bkMode == BkMode::Opaque && !line.gaps.empty()) {
        p_->painter->setPen(PixelPen(p_->state.bkColor));
        p_->painter->drawPoints(line.gaps.data(), int(line.gaps.size()));
    }
    p_->painter->setPen(PixelPen(p_->state.pen.color));
    p_->painter->drawPoints(line.inked.data(), int(line.inked.size()));
}

} // namespace gfx
