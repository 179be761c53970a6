/*
 * Draws a shape that the image's edge or the clip would cut by way of a scratch image holding its
 * whole box, then copies back just the part that shows. False means nothing was drawn and the
 * caller must draw directly; true means the work is done, even if nothing was visible.
 */
#include "platform/gfx/CanvasPainting.h"

#include <QImage>

#include <cstring>

namespace gfx {
namespace {

// The most pixels a scratch image for one drawing takes; a bigger one is drawn as it is.
constexpr qint64 kMostScratchPixels = 4'000'000;

// Copies the pixels of `from` in source to target, its top left at `to`.
void CopyPixels(QImage& target, QPoint to, const QImage& source, const QRect& from)
{
    // Rows are copied unchecked as four-byte pixels, so the rectangle must lie inside both images.
    const auto rowBytes = static_cast<std::size_t>(from.width()) * sizeof(QRgb);
    for (int y = 0; y < from.height(); ++y)
        std::memcpy(target.scanLine(to.y() + y) + static_cast<std::size_t>(to.x()) * sizeof(QRgb),
                    source.constScanLine(from.top() + y) +
                        static_cast<std::size_t>(from.left()) * sizeof(QRgb),
                    rowBytes);
}

} // namespace

bool detail::DrawWhole(QPainter& painter, const QRect& box,
                       const std::function<void(QPainter&)>& draw)
{
    QPoint shift;
    QImage* image = box.isEmpty() ? nullptr : PixelImageOf(painter, shift);
    if (!image)
        return false;
    QRect shown = image->rect();
    if (painter.hasClipping()) {
        const QRegion clip = painter.clipRegion();
        // Copying back one rectangle would overwrite pixels between the parts of a clip made of
        // several.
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
    // Raster operations mix with what is already there, so the scratch starts from the image's own
    // pixels. Its other pixels stay uninitialised and are never copied back.
    CopyPixels(scratch, visible.topLeft() - whole.topLeft(), *image, visible);
    {
        QPainter on(&scratch);
        on.setRenderHints(painter.renderHints());
        on.setCompositionMode(painter.compositionMode());
        on.setBackground(painter.background());
        on.setBackgroundMode(painter.backgroundMode());
        on.setPen(painter.pen());
        on.setBrush(painter.brush());
        // With no shift, a box starting at x = -50 makes whole start at -52, so the shape lands at
        // 2 in the scratch.
        on.translate(shift - whole.topLeft());
        draw(on);
    }
    CopyPixels(*image, visible.topLeft(), scratch, visible.translated(-whole.topLeft()));
    return true;
}

} // namespace gfx
