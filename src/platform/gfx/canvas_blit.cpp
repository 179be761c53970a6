#include "platform/gfx/Canvas.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/gfx/CanvasPainting.h"
#include "platform/gfx/QtMapping.h"

namespace gfx {
namespace {

// A band of the device's rows is sampled at a time: a page at a printer's finest resolution
// never needs the whole picture in memory at once.
constexpr qint64 kBandBytes = 32 * 1024 * 1024;

// The source pixel under the middle of each of count device pixels spread over length source
// pixels from first.
std::vector<int> NearestSourcePixels(int first, int length, int count)
{
    std::vector<int> at(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int offset = static_cast<int>((static_cast<qint64>(2 * i + 1) * length) /
                                            (2 * static_cast<qint64>(count)));
        at[static_cast<std::size_t>(i)] = first + std::clamp(offset, 0, length - 1);
    }
    return at;
}

} // namespace

bool Canvas::BitBlt(int32_t x, int32_t y, int32_t width, int32_t height, const Bitmap& source, int32_t sx,
                    int32_t sy, BlitOp op)
{
    return Transfer(Rect{x, y, x + width, y + height}, &source, Rect{sx, sy, sx + width, sy + height}, op);
}

bool Canvas::StretchBlt(const Rect& target, const Bitmap& source, const Rect& sourceRect, BlitOp op)
{
    return Transfer(target, &source, sourceRect, op);
}

bool Canvas::PatBlt(const Rect& r, BlitOp op)
{
    return Transfer(r, nullptr, Rect{}, op);
}

bool Canvas::Transfer(const Rect& targetRect, const Bitmap* source, const Rect& sourceRect, BlitOp op)
{
    const QRect target = ToQRect(targetRect);
    if (!IsOpen() || target.isEmpty())
        return false;
    // Inverting needs the device's pixels; devices that cannot mix draw every other operation as
    // a copy.
    if (!p_->rasterOps && op == BlitOp::DstInvert)
        return false;
    p_->UseMode(detail::ModeFor(op));
    switch (op) {
    case BlitOp::Whiteness:
        p_->painter->fillRect(target, Qt::white);
        return true;
    case BlitOp::Blackness:
    case BlitOp::DstInvert: // the inverting mode ignores the colour
        p_->painter->fillRect(target, Qt::black);
        return true;
    case BlitOp::PatCopy:
    case BlitOp::PatInvert:
        UseBackground();
        p_->painter->fillRect(target, detail::MakeQBrush(p_->state.brush));
        return true;
    case BlitOp::SrcCopy:
    case BlitOp::SrcAnd:
    case BlitOp::SrcPaint:
    case BlitOp::SrcInvert:
        break;
    }
    if (!source || source->IsNull() || sourceRect.IsEmpty())
        return false;
    const QRect from = ToQRect(sourceRect);
    const auto draw = [&](QPainter& painter) { painter.drawImage(target, source->Image(), from); };
    // A picture stretched across a cut is put down as the whole picture would be.
    if (target.size() == from.size() || !p_->rasterOps ||
        !detail::DrawWhole(*p_->painter, target, draw))
        draw(*p_->painter);
    return true;
}

bool Canvas::StretchLineDrawing(const Rect& target, const Bitmap& source, const Rect& sourceRect)
{
    // Images and windows hold pixels of their own: the plain copy is already exact there.
    if (!IsOpen() || p_->rasterOps)
        return StretchBlt(target, source, sourceRect, BlitOp::SrcCopy);
    const QRect logical = ToQRect(target);
    if (logical.isEmpty() || source.IsNull() || sourceRect.IsEmpty())
        return false;
    const QImage& picture = source.Image();
    const QRect from = ToQRect(sourceRect).intersected(picture.rect());
    if (from.isEmpty())
        return false;
    QPainter& painter = *p_->painter;
    const QRect device = painter.deviceTransform().mapRect(QRectF(logical)).toAlignedRect();
    if (device.isEmpty())
        return false;

    // Only what lands on the sheet is sampled: a band wider than the paper sends no more.
    const QRect sheet = device.intersected(QRect(0, 0, painter.device()->width(),
                                                 painter.device()->height()));
    if (sheet.isEmpty())
        return true;
    const std::vector<int> allColumns =
        NearestSourcePixels(from.x(), from.width(), device.width());
    const std::vector<int> allRows = NearestSourcePixels(from.y(), from.height(), device.height());
    const std::vector<int> columns(allColumns.begin() + (sheet.left() - device.left()),
                                   allColumns.begin() + (sheet.right() + 1 - device.left()));
    const std::vector<int> rows(allRows.begin() + (sheet.top() - device.top()),
                                allRows.begin() + (sheet.bottom() + 1 - device.top()));
    const int bandRows =
        static_cast<int>(std::clamp<qint64>(kBandBytes / (4 * qint64{sheet.width()}), 1,
                                            sheet.height()));
    const QImage sourceRgb = picture.convertToFormat(QImage::Format_RGB32);
    p_->UseMode(detail::ModeFor(BlitOp::SrcCopy));
    painter.save();
    painter.resetTransform();
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (int top = 0; top < sheet.height(); top += bandRows) {
        const int height = std::min(bandRows, sheet.height() - top);
        QImage band(sheet.width(), height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(
                sourceRgb.constScanLine(rows[static_cast<std::size_t>(top + y)]));
            auto* out = reinterpret_cast<QRgb*>(band.scanLine(y));
            for (int x = 0; x < sheet.width(); ++x)
                out[x] = in[columns[static_cast<std::size_t>(x)]];
        }
        painter.drawImage(QPoint(sheet.x(), sheet.y() + top), band);
    }
    painter.restore();
    return true;
}

} // namespace gfx
