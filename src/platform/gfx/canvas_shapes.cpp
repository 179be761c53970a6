#include "platform/gfx/Canvas.h"

#include "platform/gfx/QtMapping.h"

namespace gfx {
namespace {

// The box whose aliased outline runs along the first and last pixel inside [left, right).
QRectF OutlineBox(const Rect& r)
{
    return QRectF(r.left, r.top, r.Width() - 1, r.Height() - 1);
}

} // namespace

void Canvas::PaintShape(const std::function<void()>& fill, const std::function<void()>& outline)
{
    if (!IsOpen())
        return;
    const QPainter::CompositionMode mode = detail::ModeFor(state_.rop);
    // Inverting needs the device's pixels; where they cannot be read there is nothing to draw.
    if (!rasterOps_ && mode == QPainter::RasterOp_NotDestination)
        return;
    UseMode(mode);
    if (fill && state_.brush.style != BrushStyle::Null) {
        UseBackground();
        painter_->setPen(Qt::NoPen);
        painter_->setBrush(detail::MakeQBrush(state_.brush));
        fill();
        painter_->setBackgroundMode(Qt::TransparentMode);
    }
    if (!outline || state_.pen.style == PenStyle::Null)
        return;
    painter_->setBrush(Qt::NoBrush);
    if (state_.bkMode == BkMode::Opaque) {
        if (const auto gaps = detail::MakeGapPen(state_.pen, state_.bkColor)) {
            painter_->setPen(*gaps);
            outline();
        }
    }
    painter_->setPen(detail::MakeQPen(state_.pen));
    outline();
}

void Canvas::Rectangle(const Rect& r)
{
    if (r.IsEmpty())
        return;
    const bool outlined = state_.pen.style != PenStyle::Null;
    // With an outline the fill keeps off the border pixels, so an xor rectangle changes each pixel
    // once; without one the fill is one pixel narrower and shorter.
    const QRect inside = outlined ? QRect(r.left + 1, r.top + 1, r.Width() - 2, r.Height() - 2)
                                  : QRect(r.left, r.top, r.Width() - 1, r.Height() - 1);
    const auto fill = [&] {
        if (inside.isValid())
            painter_->fillRect(inside, painter_->brush());
    };
    PaintShape(fill,
               [&] { painter_->drawRect(OutlineBox(r)); });
}

void Canvas::RoundRect(const Rect& r, int32_t cornerWidth, int32_t cornerHeight)
{
    if (r.IsEmpty())
        return;
    const auto draw = [&] { painter_->drawRoundedRect(OutlineBox(r), cornerWidth / 2.0, cornerHeight / 2.0); };
    PaintShape(draw, draw);
}

void Canvas::Ellipse(const Rect& r)
{
    if (r.IsEmpty())
        return;
    const auto draw = [&] { painter_->drawEllipse(OutlineBox(r)); };
    PaintShape(draw, draw);
}

void Canvas::Polygon(std::span<const Point> points)
{
    if (points.size() < 2)
        return;
    const QPolygon polygon = detail::ToQPolygon(points);
    const auto draw = [&] { painter_->drawPolygon(polygon, Qt::OddEvenFill); };
    PaintShape(draw, draw);
}

void Canvas::FillRect(const Rect& r, const Brush& brush)
{
    if (!IsOpen() || r.IsEmpty())
        return;
    UseMode(QPainter::CompositionMode_SourceOver);
    UseBackground();
    painter_->fillRect(ToQRect(r), detail::MakeQBrush(brush));
}

void Canvas::SetPixel(int32_t x, int32_t y, Color c)
{
    if (!IsOpen())
        return;
    UseMode(QPainter::CompositionMode_SourceOver);
    painter_->fillRect(QRect(x, y, 1, 1), ToQColor(c));
}

} // namespace gfx
