#include "platform/gfx/Canvas.h"

#include "platform/gfx/CanvasPainting.h"
#include "platform/gfx/QtMapping.h"

#include <QImage>

#include <cstring>

namespace gfx {
namespace {

// The most pixels a scratch image for one outline takes; a bigger outline is stroked as it is.
constexpr qint64 kMostScratchPixels = 4'000'000;

// The box whose aliased outline runs along the first and last pixel inside [left, right).
QRectF OutlineBox(const Rect& r)
{
    return QRectF(r.left, r.top, r.Width() - 1, r.Height() - 1);
}

// Copies the pixels of `from` in source to target, its top left at `to`.
void CopyPixels(QImage& target, QPoint to, const QImage& source, const QRect& from)
{
    const auto rowBytes = static_cast<std::size_t>(from.width()) * sizeof(QRgb);
    for (int y = 0; y < from.height(); ++y)
        std::memcpy(target.scanLine(to.y() + y) + static_cast<std::size_t>(to.x()) * sizeof(QRgb),
                    source.constScanLine(from.top() + y) +
                        static_cast<std::size_t>(from.left()) * sizeof(QRgb),
                    rowBytes);
}

// Qt's raster stroke of a one-pixel closed outline that the device's edge or a clip cuts leaves
// pixels out, however far from the cut they lie. Such an outline (its pixels within box) is
// stroked on a scratch image that holds it whole, over a copy of the device's pixels for the
// raster operation, and what shows of it is put back. False where that cannot be done (another
// device, a scaled or turned painter, a clip of several parts, a huge outline) or is not needed.
bool StrokeWhole(QPainter& painter, const QRect& box, const std::function<void(QPainter&)>& stroke)
{
    QPoint shift;
    QImage* image = box.isEmpty() ? nullptr : detail::PixelImageOf(painter, shift);
    if (!image)
        return false;
    QRect shown = image->rect();
    if (painter.hasClipping()) {
        const QRegion clip = painter.clipRegion();
        if (clip.rectCount() > 1)
            return false;
        shown &= clip.boundingRect().translated(shift);
    }
    const QRect whole = box.adjusted(-2, -2, 2, 2).translated(shift);
    if (shown.contains(whole) || qint64(whole.width()) * whole.height() > kMostScratchPixels)
        return false;
    const QRect visible = shown & whole;
    if (visible.isEmpty())
        return true;
    QImage scratch(whole.size(), QImage::Format_RGB32);
    if (scratch.isNull())
        return false;
    CopyPixels(scratch, visible.topLeft() - whole.topLeft(), *image, visible);
    {
        QPainter on(&scratch);
        on.setRenderHints(painter.renderHints());
        on.setCompositionMode(painter.compositionMode());
        on.setBackground(painter.background());
        on.setBackgroundMode(painter.backgroundMode());
        on.setPen(painter.pen());
        on.setBrush(painter.brush());
        on.translate(shift - whole.topLeft());
        stroke(on);
    }
    CopyPixels(*image, visible.topLeft(), scratch, visible.translated(-whole.topLeft()));
    return true;
}

} // namespace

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
        p_->painter->setPen(Qt::NoPen);
        p_->painter->setBrush(detail::MakeQBrush(p_->state.brush));
        fill();
        p_->painter->setBackgroundMode(Qt::TransparentMode);
    }
    if (!outline || p_->state.pen.style == PenStyle::Null)
        return;
    p_->painter->setBrush(Qt::NoBrush);
    const QRect box = p_->rasterOps && p_->state.pen.width <= 1 ? ToQRect(outlineBox) : QRect();
    const auto stroke = [&](const QPen& pen) {
        p_->painter->setPen(pen);
        if (!StrokeWhole(*p_->painter, box, outline))
            outline(*p_->painter);
    };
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
