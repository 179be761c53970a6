#include "platform/gfx/Canvas.h"

#include "platform/gfx/CanvasPainting.h"
#include "platform/gfx/QtMapping.h"

namespace gfx {
namespace {

// The box whose aliased outline runs along the first and last pixel inside [left, right).
QRectF OutlineBox(const Rect& r)
{
    return QRectF(r.left, r.top, r.Width() - 1, r.Height() - 1);
}

// Whether an outline's pixels (outline box inclusive) reach past the device or the clip. Qt's
// raster stroke of such an outline leaves out its far corner, however far it lies from the cut.
bool OutlineCut(const QPainter& painter, const QRect& outline)
{
    const QPaintDevice* device = painter.device();
    const QRect onDevice = painter.worldTransform().inverted().mapRect(
        QRect(0, 0, device->width(), device->height()));
    if (!onDevice.contains(outline))
        return true;
    if (!painter.hasClipping())
        return false;
    const QRegion clip = painter.clipRegion();
    return clip.rectCount() != 1 || !clip.boundingRect().contains(outline);
}

} // namespace

void Canvas::PaintShape(const std::function<void()>& fill, const std::function<void()>& outline)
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
        p_->painter->setPen(Qt::NoPen);
        p_->painter->setBrush(detail::MakeQBrush(p_->state.brush));
        fill();
        p_->painter->setBackgroundMode(Qt::TransparentMode);
    }
    if (!outline || p_->state.pen.style == PenStyle::Null)
        return;
    p_->painter->setBrush(Qt::NoBrush);
    if (p_->state.bkMode == BkMode::Opaque) {
        if (const auto gaps = detail::MakeGapPen(p_->state.pen, p_->state.bkColor)) {
            p_->painter->setPen(p_->OnDevice(*gaps));
            outline();
        }
    }
    p_->painter->setPen(p_->OnDevice(detail::MakeQPen(p_->state.pen)));
    outline();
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
    const auto fill = [&] {
        if (inside.isValid())
            p_->painter->fillRect(inside, p_->painter->brush());
    };
    // A cut one-pixel solid outline is walked as a closed line instead, which sets the pixels the
    // whole outline sets wherever an edge or a clip cuts it (each pixel once, as an xor needs).
    if (outlined && r.Width() > 1 && r.Height() > 1 && p_->rasterOps &&
        p_->state.pen.style == PenStyle::Solid && p_->state.pen.width <= 1 &&
        p_->painter->worldTransform().type() <= QTransform::TxTranslate &&
        OutlineCut(*p_->painter, QRect(r.left, r.top, r.Width(), r.Height()))) {
        PaintShape(fill, {});
        const Point corners[] = {{r.left, r.top},
                                 {r.right - 1, r.top},
                                 {r.right - 1, r.bottom - 1},
                                 {r.left, r.bottom - 1},
                                 {r.left, r.top}};
        DrawOpenLine(corners);
        return;
    }
    PaintShape(fill,
               [&] { p_->painter->drawRect(OutlineBox(r)); });
}

void Canvas::RoundRect(const Rect& r, int32_t cornerWidth, int32_t cornerHeight)
{
    if (r.IsEmpty())
        return;
    const auto draw = [&] { p_->painter->drawRoundedRect(OutlineBox(r), cornerWidth / 2.0, cornerHeight / 2.0); };
    PaintShape(draw, draw);
}

void Canvas::Ellipse(const Rect& r)
{
    if (r.IsEmpty())
        return;
    const auto draw = [&] { p_->painter->drawEllipse(OutlineBox(r)); };
    PaintShape(draw, draw);
}

void Canvas::Polygon(std::span<const Point> points)
{
    if (points.size() < 2)
        return;
    const QPolygon polygon = detail::ToQPolygon(points);
    const auto draw = [&] { p_->painter->drawPolygon(polygon, Qt::OddEvenFill); };
    PaintShape(draw, draw);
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
