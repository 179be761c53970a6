/*
 * Draws the canvas's filled and outlined shapes. Rectangle, RoundRect, Ellipse and Polygon hand
 * PaintShape two callbacks, one for the fill and one for the outline, and it runs them in that
 * order with the state's brush, pen and raster operation. FillRect and SetPixel bypass it: they
 * paint source-over whatever the raster operation is.
 */
#include "platform/gfx/Canvas.h"

#include "platform/gfx/CanvasPainting.h"
#include "platform/gfx/QtMapping.h"

namespace gfx {
namespace {

// The box whose aliased outline runs along the first and last pixel inside [left, right).
QRectF OutlineBox(const Rect& r)
{
    // A Rect from 10 to 20 gives a width of 9, so a one-pixel outline runs through pixels 10 and
    // 19.
    return QRectF(r.left, r.top, r.Width() - 1, r.Height() - 1);
}

} // namespace

// Both callbacks run only once the device is known to be open, so they may use the painter freely.
// They should leave pen and brush alone, since those are set here before each call.
void Canvas::PaintShape(const std::function<void()>& fill,
                        const std::function<void(QPainter&)>& outline, const Rect& outlineBox)
{
    if (!IsOpen())
        return;
    const QPainter::CompositionMode mode = detail::ModeFor(p_->state.rop);
    // Inverting needs the device's pixels; where they cannot be read there is nothing to draw.
    if (!p_->rasterOps && mode == QPainter::RasterOp_NotDestination)
        return;
    p_->UseMode(mode);
    if (fill && p_->state.brush.style != BrushStyle::Null) {
        UseBackground();
        // RoundRect, Ellipse and Polygon fill with the same call that outlines them, so without
        // this the fill would stroke a border too.
        p_->painter->setPen(Qt::NoPen);
        p_->painter->setBrush(detail::MakeQBrush(p_->state.brush));
        fill();
        // An opaque background would otherwise carry over into the outline and fill a dashed pen's
        // gaps.
        p_->painter->setBackgroundMode(Qt::TransparentMode);
    }
    if (!outline || p_->state.pen.style == PenStyle::Null)
        return;
    p_->painter->setBrush(Qt::NoBrush);
    // An empty box makes DrawWhole decline, so wide pens and devices without raster operations
    // stroke directly.
    const QRect box = p_->rasterOps && p_->state.pen.width <= 1 ? ToQRect(outlineBox) : QRect();
    const auto stroke = [&](const QPen& pen) {
        p_->painter->setPen(pen);
        if (!detail::DrawWhole(*p_->painter, box, outline))
            outline(*p_->painter);
    };
    // The gaps go down first in the background colour, then the pen's own pattern over them.
    if (p_->state.bkMode == BkMode::Opaque) {
        if (const auto gaps = detail::MakeGapPen(p_->state.pen, p_->state.bkColor))
            stroke(p_->OnDevice(*gaps));
    }
    stroke(p_->OnDevice(detail::MakeQPen(p_->state.pen)));
}

void Canvas::Rectangle(const Rect& r)
{
    if (r.IsEmpty())
        return;
    const bool outlined = p_->state.pen.style != PenStyle::Null;
    // With an outline the fill keeps off the border pixels, so an xor rectangle changes each pixel
    // once; without one the fill is one pixel narrower and shorter.
    const QRect inside = outlined ? QRect(r.left + 1, r.top + 1, r.Width() - 2, r.Height() - 2)
                                  : QRect(r.left, r.top, r.Width() - 1, r.Height() - 1);
    // An outlined rectangle two pixels wide leaves an inside of width 0, which is invalid, so only
    // its border is drawn.
    const auto fill = [&] {
        if (inside.isValid())
            p_->painter->fillRect(inside, p_->painter->brush());
    };
    PaintShape(fill, [&](QPainter& painter) { painter.drawRect(OutlineBox(r)); }, r);
}

void Canvas::RoundRect(const Rect& r, int32_t cornerWidth, int32_t cornerHeight)
{
    if (r.IsEmpty())
        return;
    // Qt takes radii where the caller gives full corner sizes; dividing by 2.0 keeps the half, so
    // 5 becomes 2.5.
    const auto draw = [&](QPainter& painter) {
        painter.drawRoundedRect(OutlineBox(r), cornerWidth / 2.0, cornerHeight / 2.0);
    };
    PaintShape([&] { draw(*p_->painter); }, draw, r);
}

void Canvas::Ellipse(const Rect& r)
{
    if (r.IsEmpty())
        return;
    const auto draw = [&](QPainter& painter) { painter.drawEllipse(OutlineBox(r)); };
    PaintShape([&] { draw(*p_->painter); }, draw, r);
}

void Canvas::Polygon(std::span<const Point> points)
{
    if (points.size() < 2)
        return;
    const QPolygon polygon = detail::ToQPolygon(points);
    const auto draw = [&](QPainter& painter) { painter.drawPolygon(polygon, Qt::OddEvenFill); };
    const QRect bounds = polygon.boundingRect();
    // QRect's right and bottom are the last pixels inside, Rect's lie one past them, hence the
    // added 1.
    PaintShape([&] { draw(*p_->painter); }, draw,
               {bounds.left(), bounds.top(), bounds.right() + 1, bounds.bottom() + 1});
}

void Canvas::FillRect(const Rect& r, const Brush& brush)
{
    if (!IsOpen() || r.IsEmpty())
        return;
    p_->UseMode(QPainter::CompositionMode_SourceOver);
    UseBackground();
    p_->painter->fillRect(ToQRect(r), detail::MakeQBrush(brush));
}

void Canvas::SetPixel(int32_t x, int32_t y, Color c)
{
    if (!IsOpen())
        return;
    p_->UseMode(QPainter::CompositionMode_SourceOver);
    p_->painter->fillRect(QRect(x, y, 1, 1), ToQColor(c));
}

} // namespace gfx
