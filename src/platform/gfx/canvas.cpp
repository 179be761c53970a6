#include "platform/gfx/Canvas.h"

#include "platform/gfx/CanvasPainting.h"
#include "platform/gfx/QtMapping.h"
#include "platform/gfx/TextMeasures.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <utility>

namespace gfx {
namespace {

// The rectangles as one region, joined in pairs: a few thousand label boxes join in a moment,
// where adding them one by one costs the square of their number.
QRegion UnionOf(std::span<const Rect> rects)
{
    if (rects.size() <= 1)
        return rects.empty() ? QRegion() : QRegion(ToQRect(rects.front()));
    const std::size_t half = rects.size() / 2;
    return UnionOf(rects.first(half)).united(UnionOf(rects.subspan(half)));
}

} // namespace

Canvas::Canvas(Bitmap& target)
    : Canvas(static_cast<QPaintDevice&>(target.Image()))
{
}

Canvas::Canvas(QPaintDevice& device)
    : p_(std::make_unique<Painting>())
{
    p_->ownPainter = std::make_unique<QPainter>();
    p_->painter = p_->ownPainter.get();
    if (!p_->painter->begin(&device))
        return;
    Begin();
}

Canvas::Canvas(QPainter& painter)
    : p_(std::make_unique<Painting>())
{
    p_->painter = &painter;
    if (!p_->painter->isActive())
        return;
    p_->painter->save();
    Begin();
}

Canvas::~Canvas()
{
    if (!IsOpen())
        return;
    if (p_->ownPainter) {
        p_->ownPainter->end();
        return;
    }
    p_->painter->restore();
}

void Canvas::Begin()
{
    p_->painter->setRenderHint(QPainter::Antialiasing, false);
    p_->painter->setRenderHint(QPainter::TextAntialiasing, false);
    p_->painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    p_->painter->setClipping(false);
    const QPaintEngine* engine = p_->painter->paintEngine();
    // The PDF engine claims raster operations too, but a PDF has no destination pixels to mix
    // with; only Qt's raster engine (images, widgets) really does them.
    p_->rasterOps = engine && engine->type() == QPaintEngine::Raster && engine->hasFeature(QPaintEngine::RasterOpModes);
    p_->state.qfont = TextMeasures::OfThisThread().Resolved(p_->state.font, p_->painter->device());
}

bool Canvas::SupportsRasterOps() const
{
    return p_->rasterOps;
}

const Pen& Canvas::CurrentPen() const
{
    return p_->state.pen;
}

const Brush& Canvas::CurrentBrush() const
{
    return p_->state.brush;
}

const Font& Canvas::CurrentFont() const
{
    return p_->state.font;
}

const QFont& Canvas::ResolvedFont() const
{
    return p_->state.qfont;
}

Point Canvas::CurrentPosition() const
{
    return p_->state.position;
}

namespace {

// A place along a dash pattern, in the pattern's lengths, where it falls once each dash and gap
// took the length given in `widened`.
qreal DashPlaceOnDevice(const QList<qreal>& pattern, const QList<qreal>& widened, qreal place)
{
    qreal period = 0;
    for (const qreal d : pattern)
        period += d;
    if (period <= 0)
        return 0;
    place = std::fmod(place, period);
    qreal moved = 0;
    for (qsizetype i = 0; i < pattern.size() && place > 0; ++i) {
        const qreal part = std::min(place, pattern[i]);
        moved += pattern[i] > 0 ? part / pattern[i] * widened[i] : 0;
        place -= part;
    }
    return moved;
}

} // namespace

void Canvas::ScaleToDevice(double scale)
{
    if (!IsOpen() || scale <= 0)
        return;
    p_->deviceScale = scale;
    p_->ApplyTransform();
}

void Canvas::ShiftOrigin(Point origin)
{
    if (!IsOpen())
        return;
    p_->origin = origin;
    p_->ApplyTransform();
    ApplyClip();
}

bool Canvas::Painting::OffDevice(const QRect& box) const
{
    const QPaintDevice* device = painter->device();
    const QRect onDevice = painter->worldTransform().mapRect(box);
    return !onDevice.intersects(QRect(0, 0, device->width(), device->height()).adjusted(-2, -2, 2, 2));
}

void Canvas::Painting::ApplyTransform()
{
    QTransform transform = QTransform::fromScale(deviceScale, deviceScale);
    transform.translate(-origin.x, -origin.y);
    painter->setWorldTransform(transform);
}

QPen Canvas::Painting::OnDevice(QPen pen) const
{
    const qreal least = 1.0 / deviceScale;
    if (pen.style() == Qt::NoPen || pen.widthF() >= least)
        return pen;
    // A dash pattern counts in pen widths: each dash and gap keeps its length in the canvas's
    // pixels, but none comes out shorter than a device pixel, so a dotted line stays dotted.
    if (pen.style() == Qt::CustomDashLine) {
        const QList<qreal> old = pen.dashPattern();
        const qreal width = pen.widthF();
        QList<qreal> dashes;
        for (const qreal d : old)
            dashes.append(std::max(d * width, least) / least);
        pen.setDashPattern(dashes);
        pen.setDashOffset(DashPlaceOnDevice(old, dashes, pen.dashOffset()));
    }
    pen.setWidthF(least);
    return pen;
}

QRectF Canvas::Painting::OnWholeDeviceRows(const QRectF& box) const
{
    if (deviceScale == 1.0)
        return box;
    const QTransform toDevice = painter->combinedTransform();
    const QRectF onDevice = toDevice.mapRect(box);
    const QRectF whole(QPointF(onDevice.left(), std::floor(onDevice.top())),
                       QPointF(onDevice.right(), std::ceil(onDevice.bottom())));
    return toDevice.inverted().mapRect(whole);
}

bool Canvas::IsOpen() const
{
    return p_->painter && p_->painter->isActive();
}

int32_t Canvas::Width() const
{
    return IsOpen() ? static_cast<int32_t>(p_->painter->device()->width() / p_->deviceScale) : 0;
}

int32_t Canvas::Height() const
{
    return IsOpen() ? static_cast<int32_t>(p_->painter->device()->height() / p_->deviceScale) : 0;
}

int32_t Canvas::DpiX() const
{
    return IsOpen() ? static_cast<int32_t>(p_->painter->device()->logicalDpiX() / p_->deviceScale) : 0;
}

int32_t Canvas::DpiY() const
{
    return IsOpen() ? static_cast<int32_t>(p_->painter->device()->logicalDpiY() / p_->deviceScale) : 0;
}

Pen Canvas::SetPen(const Pen& pen)
{
    return std::exchange(p_->state.pen, pen);
}

Brush Canvas::SetBrush(const Brush& brush)
{
    return std::exchange(p_->state.brush, brush);
}

Font Canvas::SetFont(const Font& font)
{
    if (IsOpen())
        p_->state.qfont = TextMeasures::OfThisThread().Resolved(font, p_->painter->device());
    return std::exchange(p_->state.font, font);
}

Color Canvas::SetTextColor(Color c)
{
    return std::exchange(p_->state.textColor, c);
}

Color Canvas::SetBkColor(Color c)
{
    return std::exchange(p_->state.bkColor, c);
}

BkMode Canvas::SetBkMode(BkMode mode)
{
    return std::exchange(p_->state.bkMode, mode);
}

TextAlign Canvas::SetTextAlign(TextAlign align)
{
    return std::exchange(p_->state.align, align);
}

Rop2 Canvas::SetRop2(Rop2 rop)
{
    return std::exchange(p_->state.rop, rop);
}

void Canvas::Save()
{
    p_->saved.push_back(p_->state);
}

void Canvas::Restore()
{
    if (p_->saved.empty())
        return;
    p_->state = std::move(p_->saved.back());
    p_->saved.pop_back();
    ApplyClip();
}

void Canvas::SetClipRect(const Rect& r)
{
    p_->state.clip = QRegion(ToQRect(r));
    ApplyClip();
}

void Canvas::IntersectClipRect(const Rect& r)
{
    const QRegion area(ToQRect(r));
    p_->state.clip = p_->state.clip ? *p_->state.clip & area : area;
    ApplyClip();
}

void Canvas::ExcludeClipRect(const Rect& r)
{
    ExcludeClipRects(std::span<const Rect>(&r, 1));
}

void Canvas::ExcludeClipRects(std::span<const Rect> rects)
{
    // Without a clip the whole drawing surface is the clip; a generous square stands for it,
    // since the painter's own transform may move the surface's origin.
    constexpr int kReach = 1 << 24;
    const QRegion all =
        p_->state.clip ? *p_->state.clip : QRegion(-kReach, -kReach, 2 * kReach, 2 * kReach);
    p_->state.clip = all.subtracted(UnionOf(rects));
    ApplyClip();
}

void Canvas::ClearClip()
{
    p_->state.clip.reset();
    ApplyClip();
}

void Canvas::ApplyClip()
{
    if (!IsOpen())
        return;
    // Qt keeps a clip turned off by setClipping(false) turned off when a new region replaces it:
    // everything drawn after such a region went through it. Dropping the clip avoids that.
    if (!p_->state.clip) {
        p_->painter->setClipRegion(QRegion(), Qt::NoClip);
        return;
    }
    // Qt's raster engine sizes a region clip's table by the device's height times the region's
    // rectangles, in an int: on a log image many thousand rows tall, with a label box every few
    // rows, that overflows and the fill writes past the table. The same area as a path is
    // traced into only the spans it has.
    const QPaintDevice* device = p_->painter->device();
    const QRect deviceArea = p_->painter->worldTransform().inverted().mapRect(
        QRect(0, 0, device->width(), device->height()).adjusted(-1, -1, 1, 1));
    const QRegion onDevice = *p_->state.clip & deviceArea;
    constexpr int64_t kMostRegionSpans = int64_t{1} << 24;
    if (p_->rasterOps && int64_t{device->height()} * onDevice.rectCount() > kMostRegionSpans) {
        QPainterPath area;
        area.addRegion(onDevice);
        p_->painter->setClipPath(area);
        return;
    }
    p_->painter->setClipRegion(*p_->state.clip);
}

QImage* detail::PixelImageOf(const QPainter& painter, QPoint& shift)
{
    QPaintDevice* device = painter.device();
    const QTransform& transform = painter.worldTransform();
    if (!device || device->devType() != QInternal::Image ||
        transform.type() > QTransform::TxTranslate)
        return nullptr;
    shift = QPoint(int(transform.dx()), int(transform.dy()));
    if (qreal(shift.x()) != transform.dx() || qreal(shift.y()) != transform.dy())
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    const bool plain = image->format() == QImage::Format_RGB32 && image->devicePixelRatio() == 1.0;
    return plain ? image : nullptr;
}

void Canvas::Painting::UseMode(QPainter::CompositionMode mode)
{
    painter->setCompositionMode(rasterOps ? mode : QPainter::CompositionMode_SourceOver);
    // Qt's opaque mode also reroutes outlines through another stroker that misplaces them by a
    // pixel; only brush fills turn it on (UseBackground), for the gaps of hatches.
    painter->setBackgroundMode(Qt::TransparentMode);
}

void Canvas::UseBackground()
{
    p_->painter->setBackgroundMode(p_->state.bkMode == BkMode::Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    p_->painter->setBackground(QBrush(ToQColor(p_->state.bkColor)));
}

} // namespace gfx
