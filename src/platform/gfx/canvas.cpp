#include "platform/gfx/Canvas.h"

#include "platform/gfx/QtMapping.h"

#include <QPaintEngine>

#include <utility>

namespace gfx {

Canvas::Canvas(Bitmap& target)
    : Canvas(static_cast<QPaintDevice&>(target.Image()))
{
}

Canvas::Canvas(QPaintDevice& device)
    : ownPainter_(std::make_unique<QPainter>())
    , painter_(ownPainter_.get())
{
    if (!painter_->begin(&device))
        return;
    Begin();
}

Canvas::Canvas(QPainter& painter)
    : painter_(&painter)
{
    if (!painter_->isActive())
        return;
    painter_->save();
    Begin();
}

Canvas::~Canvas()
{
    if (!IsOpen())
        return;
    if (ownPainter_) {
        ownPainter_->end();
        return;
    }
    painter_->restore();
}

void Canvas::Begin()
{
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, false);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter_->setClipping(false);
    const QPaintEngine* engine = painter_->paintEngine();
    // The PDF engine claims raster operations too, but a PDF has no destination pixels to mix
    // with; only Qt's raster engine (images, widgets) really does them.
    rasterOps_ = engine && engine->type() == QPaintEngine::Raster && engine->hasFeature(QPaintEngine::RasterOpModes);
    state_.qfont = ToQFont(state_.font, painter_->device());
}

bool Canvas::IsOpen() const
{
    return painter_ && painter_->isActive();
}

int32_t Canvas::Width() const
{
    return IsOpen() ? painter_->device()->width() : 0;
}

int32_t Canvas::Height() const
{
    return IsOpen() ? painter_->device()->height() : 0;
}

int32_t Canvas::DpiX() const
{
    return IsOpen() ? painter_->device()->logicalDpiX() : 0;
}

int32_t Canvas::DpiY() const
{
    return IsOpen() ? painter_->device()->logicalDpiY() : 0;
}

Pen Canvas::SetPen(const Pen& pen)
{
    return std::exchange(state_.pen, pen);
}

Brush Canvas::SetBrush(const Brush& brush)
{
    return std::exchange(state_.brush, brush);
}

Font Canvas::SetFont(const Font& font)
{
    if (IsOpen())
        state_.qfont = ToQFont(font, painter_->device());
    return std::exchange(state_.font, font);
}

Color Canvas::SetTextColor(Color c)
{
    return std::exchange(state_.textColor, c);
}

Color Canvas::SetBkColor(Color c)
{
    return std::exchange(state_.bkColor, c);
}

BkMode Canvas::SetBkMode(BkMode mode)
{
    return std::exchange(state_.bkMode, mode);
}

TextAlign Canvas::SetTextAlign(TextAlign align)
{
    return std::exchange(state_.align, align);
}

Rop2 Canvas::SetRop2(Rop2 rop)
{
    return std::exchange(state_.rop, rop);
}

void Canvas::Save()
{
    saved_.push_back(state_);
}

void Canvas::Restore()
{
    if (saved_.empty())
        return;
    state_ = std::move(saved_.back());
    saved_.pop_back();
    ApplyClip();
}

void Canvas::SetClipRect(const Rect& r)
{
    state_.clip = QRegion(ToQRect(r));
    ApplyClip();
}

void Canvas::IntersectClipRect(const Rect& r)
{
    const QRegion area(ToQRect(r));
    state_.clip = state_.clip ? *state_.clip & area : area;
    ApplyClip();
}

void Canvas::ClearClip()
{
    state_.clip.reset();
    ApplyClip();
}

void Canvas::ApplyClip()
{
    if (!IsOpen())
        return;
    if (!state_.clip) {
        painter_->setClipping(false);
        return;
    }
    painter_->setClipRegion(*state_.clip);
}

void Canvas::UseMode(QPainter::CompositionMode mode)
{
    painter_->setCompositionMode(rasterOps_ ? mode : QPainter::CompositionMode_SourceOver);
    // Qt's opaque mode also reroutes outlines through another stroker that misplaces them by a
    // pixel; only brush fills turn it on (UseBackground), for the gaps of hatches.
    painter_->setBackgroundMode(Qt::TransparentMode);
}

void Canvas::UseBackground()
{
    painter_->setBackgroundMode(state_.bkMode == BkMode::Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    painter_->setBackground(QBrush(ToQColor(state_.bkColor)));
}

} // namespace gfx
