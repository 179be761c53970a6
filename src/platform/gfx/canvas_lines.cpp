#include "platform/gfx/Canvas.h"

#include "platform/gfx/CanvasPainting.h"
#include "platform/gfx/LinePixels.h"
#include "platform/gfx/QtMapping.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace gfx {
namespace {

struct DashedPixels {
    std::vector<QPoint> inked;
    std::vector<QPoint> gaps;
};

// Deals the pixels of a line out to dashes and gaps, counting pixels as the pattern runs on.
DashedPixels SplitByDashes(std::vector<QPoint> pixels, const QList<qreal>& dashes)
{
    if (dashes.isEmpty())
        return DashedPixels{std::move(pixels), {}};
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

// Gathers pixels that follow one another along a row or a column into one rectangle each: a
// one-pixel line is mostly such runs, and Qt fills a run far faster than it sets its points.
std::vector<QRect> PixelRuns(const std::vector<QPoint>& pixels)
{
    std::vector<QRect> runs;
    runs.reserve(pixels.size());
    size_t first = 0;
    while (first < pixels.size()) {
        const QPoint start = pixels[first];
        size_t last = first;
        if (first + 1 < pixels.size()) {
            const QPoint step = pixels[first + 1] - start;
            if (step.manhattanLength() == 1) {
                last = first + 1;
                while (last + 1 < pixels.size() && pixels[last + 1] - pixels[last] == step)
                    ++last;
            }
        }
        const QPoint end = pixels[last];
        runs.emplace_back(QPoint(std::min(start.x(), end.x()), std::min(start.y(), end.y())),
                          QPoint(std::max(start.x(), end.x()), std::max(start.y(), end.y())));
        first = last + 1;
    }
    return runs;
}

void FillPixels(QPainter& painter, const std::vector<QPoint>& pixels, Color colour)
{
    if (pixels.empty())
        return;
    const std::vector<QRect> runs = PixelRuns(pixels);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(colour));
    painter.drawRects(runs.data(), int(runs.size()));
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
    if (p_->state.bkMode == BkMode::Opaque)
        FillPixels(*p_->painter, line.gaps, p_->state.bkColor);
    FillPixels(*p_->painter, line.inked, p_->state.pen.color);
}

} // namespace gfx
