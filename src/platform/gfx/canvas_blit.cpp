#include "platform/gfx/Canvas.h"

#include "platform/gfx/QtMapping.h"

namespace gfx {

bool Canvas::BitBlt(int32_t x, int32_t y, int32_t width, int32_t height, const Bitmap& source, int32_t sx,
                    int32_t sy, BlitOp op)
{
    const QRect area(x, y, width, height);
    return Transfer(area, &source.Image(), QRect(sx, sy, width, height), op);
}

bool Canvas::StretchBlt(const Rect& target, const Bitmap& source, const Rect& sourceRect, BlitOp op)
{
    return Transfer(ToQRect(target), &source.Image(), ToQRect(sourceRect), op);
}

bool Canvas::PatBlt(const Rect& r, BlitOp op)
{
    return Transfer(ToQRect(r), nullptr, QRect(), op);
}

bool Canvas::Transfer(const QRect& target, const QImage* source, const QRect& sourceRect, BlitOp op)
{
    if (!IsOpen() || target.isEmpty())
        return false;
    // Inverting needs the device's pixels; devices that cannot mix draw every other operation as
    // a copy.
    if (!rasterOps_ && op == BlitOp::DstInvert)
        return false;
    UseMode(detail::ModeFor(op));
    switch (op) {
    case BlitOp::Whiteness:
        painter_->fillRect(target, Qt::white);
        return true;
    case BlitOp::Blackness:
    case BlitOp::DstInvert: // the inverting mode ignores the colour
        painter_->fillRect(target, Qt::black);
        return true;
    case BlitOp::PatCopy:
    case BlitOp::PatInvert:
        UseBackground();
        painter_->fillRect(target, detail::MakeQBrush(state_.brush));
        return true;
    case BlitOp::SrcCopy:
    case BlitOp::SrcAnd:
    case BlitOp::SrcPaint:
    case BlitOp::SrcInvert:
        break;
    }
    if (!source || source->isNull() || sourceRect.isEmpty())
        return false;
    painter_->drawImage(target, *source, sourceRect);
    return true;
}

} // namespace gfx
