#include "platform/gfx/Canvas.h"

#include "platform/gfx/CanvasPainting.h"
#include "platform/gfx/QtMapping.h"

namespace gfx {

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
    p_->painter->drawImage(target, source->Image(), ToQRect(sourceRect));
    return true;
}

} // namespace gfx
