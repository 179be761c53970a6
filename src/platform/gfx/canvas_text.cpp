#include "platform/gfx/Canvas.h"

#include "platform/gfx/CanvasPainting.h"
#include "platform/gfx/QtMapping.h"
#include "platform/gfx/Windows1252.h"

#include <QFontMetrics>

#include <algorithm>

namespace gfx {
namespace {

// Offset of the text's left end from the reference point along the text.
int HorizontalOffset(HAlign h, int width)
{
    switch (h) {
    case HAlign::Left:
        return 0;
    case HAlign::Center:
        return -width / 2;
    case HAlign::Right:
        return -width;
    }
    return 0;
}

// Offset of the baseline from the reference point, downwards along the text's own up.
int BaselineOffset(VAlign v, const QFontMetrics& metrics)
{
    switch (v) {
    case VAlign::Top:
        return metrics.ascent();
    case VAlign::Baseline:
        return 0;
    case VAlign::Bottom:
        return -metrics.descent();
    }
    return 0;
}

int QtTextFlags(uint32_t flags)
{
    int q = 0;
    if (flags & kDtCenter)
        q |= Qt::AlignHCenter;
    else if (flags & kDtRight)
        q |= Qt::AlignRight;
    else
        q |= Qt::AlignLeft;
    if (flags & kDtVCenter)
        q |= Qt::AlignVCenter;
    else if (flags & kDtBottom)
        q |= Qt::AlignBottom;
    else
        q |= Qt::AlignTop;
    if (flags & kDtSingleLine)
        q |= Qt::TextSingleLine;
    else if (flags & kDtWordBreak)
        q |= Qt::TextWordWrap;
    return q;
}

// Where a laid-out text sits in its rectangle. A single line is one cell of the text's extent,
// as TextOut would draw it; Qt's own measure adds a pixel of leading and the last glyph's bearing.
QRect TextBox(const QFontMetrics& metrics, const QRect& box, int qtFlags, const QString& s)
{
    if (!(qtFlags & Qt::TextSingleLine))
        return metrics.boundingRect(box, qtFlags, s);
    const int width = metrics.horizontalAdvance(s);
    const int height = metrics.ascent() + metrics.descent();
    int left = box.left();
    if (qtFlags & Qt::AlignHCenter)
        left += (box.width() - width) / 2;
    else if (qtFlags & Qt::AlignRight)
        left += box.width() - width;
    int top = box.top();
    if (qtFlags & Qt::AlignVCenter)
        top += (box.height() - height) / 2;
    else if (qtFlags & Qt::AlignBottom)
        top += box.height() - height;
    return QRect(left, top, width, height);
}

} // namespace

void Canvas::TextOut(int32_t x, int32_t y, std::string_view text)
{
    if (!IsOpen() || text.empty())
        return;
    p_->painter->setFont(p_->state.qfont);
    const QFontMetrics metrics = p_->painter->fontMetrics();
    // Text far off the device is not laid out at all: turned or aligned any way, it stays within
    // its characters' widest advance each, and a line's height, of its reference point.
    const qint64 reach = qint64(text.size() + 1) * std::max(metrics.maxWidth(), 1) +
                         metrics.ascent() + metrics.descent();
    if (reach < (qint64{1} << 24) && p_->OffDevice(QRect(int(x - reach), int(y - reach),
                                                         int(2 * reach), int(2 * reach))))
        return;
    const QString s = FromShownText(text);
    const int width = metrics.horizontalAdvance(s);
    const int left = HorizontalOffset(p_->state.align.h, width);
    const int baseline = BaselineOffset(p_->state.align.v, metrics);

    // Text ignores the raster operation: it is always copied.
    p_->painter->save();
    p_->UseMode(QPainter::CompositionMode_SourceOver);
    p_->painter->translate(x, y);
    if (p_->state.font.escapement != 0)
        p_->painter->rotate(-p_->state.font.escapement / 10.0);
    if (p_->state.bkMode == BkMode::Opaque)
        p_->painter->fillRect(
            p_->OnWholeDeviceRows(QRectF(left, baseline - metrics.ascent(), width,
                                           metrics.ascent() + metrics.descent())),
            ToQColor(p_->state.bkColor));
    p_->painter->setPen(ToQColor(p_->state.textColor));
    p_->painter->drawText(QPoint(left, baseline), s);
    p_->painter->restore();
}

Rect Canvas::TextCell(int32_t x, int32_t y, std::string_view text) const
{
    if (!IsOpen())
        return {};
    const QFontMetrics metrics(p_->state.qfont, p_->painter->device());
    const int width = metrics.horizontalAdvance(FromWindows1252(text));
    const int32_t left = x + HorizontalOffset(p_->state.align.h, width);
    const int32_t top = y + BaselineOffset(p_->state.align.v, metrics) - metrics.ascent();
    return {left, top, left + width, top + metrics.ascent() + metrics.descent()};
}

Size Canvas::TextExtent(std::string_view text) const
{
    if (!IsOpen())
        return {};
    const QFontMetrics metrics(p_->state.qfont, p_->painter->device());
    return Size{metrics.horizontalAdvance(FromShownText(text)), metrics.ascent() + metrics.descent()};
}

TextMetrics Canvas::GetTextMetrics() const
{
    if (!IsOpen())
        return {};
    const QFontMetrics metrics(p_->state.qfont, p_->painter->device());
    const int height = metrics.ascent() + metrics.descent();
    return TextMetrics{height,
                       metrics.ascent(),
                       metrics.descent(),
                       height - p_->state.qfont.pixelSize(),
                       metrics.averageCharWidth(),
                       metrics.maxWidth()};
}

int32_t Canvas::DrawText(Rect& rect, std::string_view text, uint32_t flags)
{
    if (!IsOpen())
        return 0;
    const QString s = FromShownText(text);
    const int qtFlags = QtTextFlags(flags);
    p_->painter->setFont(p_->state.qfont);
    const QRect box = ToQRect(rect);
    const QRect used = TextBox(p_->painter->fontMetrics(), box, qtFlags, s);
    if (flags & kDtCalcRect) {
        rect.right = rect.left + used.width();
        rect.bottom = rect.top + used.height();
        return used.height();
    }
    p_->painter->save();
    p_->UseMode(QPainter::CompositionMode_SourceOver);
    if (!(flags & kDtNoClip))
        p_->painter->setClipRect(box, Qt::IntersectClip);
    if (p_->state.bkMode == BkMode::Opaque)
        p_->painter->fillRect(p_->OnWholeDeviceRows(used), ToQColor(p_->state.bkColor));
    p_->painter->setPen(ToQColor(p_->state.textColor));
    // A single line goes where its cell was measured, as TextOut puts it; Qt lays out the rest.
    if (flags & kDtSingleLine)
        p_->painter->drawText(QPoint(used.left(), used.top() + p_->painter->fontMetrics().ascent()), s);
    else
        p_->painter->drawText(box, qtFlags | Qt::TextDontClip, s);
    p_->painter->restore();
    return used.height();
}

} // namespace gfx
