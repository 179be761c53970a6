#include "platform/gfx/Canvas.h"

#include "platform/gfx/CanvasPainting.h"
#include "platform/gfx/QtMapping.h"
#include "platform/gfx/TextMeasures.h"
#include "platform/gfx/Windows1252.h"

#include <QFontMetrics>
#include <QImage>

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
int BaselineOffset(VAlign v, const FontCell& cell)
{
    switch (v) {
    case VAlign::Top:
        return cell.ascent;
    case VAlign::Baseline:
        return 0;
    case VAlign::Bottom:
        return -cell.descent;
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

// A text's advance and the cell of the font it is measured in, on the device.
struct MeasuredText {
    int width = 0;
    FontCell cell;
};

MeasuredText Measure(const QFont& font, const QPaintDevice* device, const QString& s)
{
    TextMeasures& measures = TextMeasures::OfThisThread();
    return {measures.Advance(font, device, s), measures.Cell(font, device)};
}

// Where a laid-out text sits in its rectangle. A single line is one cell of the text's extent,
// as TextOut would draw it; Qt's own measure adds a pixel of leading and the last glyph's bearing.
QRect TextBox(const QPainter& painter, const QRect& box, int qtFlags, const QString& s)
{
    if (!(qtFlags & Qt::TextSingleLine))
        return painter.fontMetrics().boundingRect(box, qtFlags, s);
    const auto [width, cell] = Measure(painter.font(), painter.device(), s);
    const int height = cell.ascent + cell.descent;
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

void Canvas::Painting::UseStateFont()
{
    if (fontOnPainter && fontOnPainter->first == state.qfont &&
        fontOnPainter->second == painter->font())
        return;
    painter->setFont(state.qfont);
    fontOnPainter.emplace(state.qfont, painter->font());
}

void Canvas::TextOut(int32_t x, int32_t y, std::string_view text)
{
    if (!IsOpen() || text.empty())
        return;
    p_->UseStateFont();
    // Measured in the font as the painter resolved it for its device, the one drawText draws in.
    TextMeasures& measures = TextMeasures::OfThisThread();
    const QFont& font = p_->painter->font();
    const QPaintDevice* device = p_->painter->device();
    const FontCell cell = measures.Cell(font, device);
    // Text far off the device is not laid out at all: turned or aligned any way, it stays within
    // its characters' widest advance each, and a line's height, of its reference point.
    const qint64 reach =
        qint64(text.size() + 1) * std::max(cell.maxWidth, 1) + cell.ascent + cell.descent;
    if (reach < (qint64{1} << 24) && p_->OffDevice(QRect(int(x - reach), int(y - reach),
                                                         int(2 * reach), int(2 * reach))))
        return;
    const QString s = FromShownText(text);
    const int width = measures.Advance(font, device, s);
    const int left = HorizontalOffset(p_->state.align.h, width);
    const int baseline = BaselineOffset(p_->state.align.v, cell);

    // Text ignores the raster operation: it is always copied. On a plain image, level text is
    // set from the pixels its glyphs set the first time, as Qt would set them again.
    if (StampText(x + left, y + baseline, s, QRectF(x + left, y + baseline - cell.ascent, width,
                                                      cell.ascent + cell.descent)))
        return;
    p_->painter->save();
    p_->UseMode(QPainter::CompositionMode_SourceOver);
    p_->painter->translate(x, y);
    if (p_->state.font.escapement != 0)
        p_->painter->rotate(-p_->state.font.escapement / 10.0);
    if (p_->state.bkMode == BkMode::Opaque)
        p_->painter->fillRect(
            p_->OnWholeDeviceRows(
                QRectF(left, baseline - cell.ascent, width, cell.ascent + cell.descent)),
            ToQColor(p_->state.bkColor));
    p_->painter->setPen(ToQColor(p_->state.textColor));
    QPaintDevice* target = p_->painter->device();
    // On an image, level text moved but not scaled draws the glyphs it was shaped into the
    // first time, as drawText would shape them again.
    if (target->devType() == QInternal::Image && p_->state.font.escapement == 0 &&
        p_->painter->transform().type() <= QTransform::TxTranslate && !font.underline() &&
        !font.strikeOut() && !font.overline()) {
        const ShapedText& shaped = measures.Shaped(font, target, s);
        for (const QGlyphRun& run : shaped.runs)
            p_->painter->drawGlyphRun(QPointF(left, baseline - shaped.ascent), run);
    } else {
        p_->painter->drawText(QPoint(left, baseline), s);
    }
    p_->painter->restore();
}

bool Canvas::StampText(int32_t x, int32_t baseline, const QString& text, const QRectF& cell)
{
    const QFont& font = p_->painter->font();
    QPoint shift;
    QImage* image = p_->state.font.escapement == 0 && p_->deviceScale == 1.0 &&
                            !p_->painter->hasClipping() && !font.underline() &&
                            !font.strikeOut() && !font.overline()
                        ? detail::PixelImageOf(*p_->painter, shift)
                        : nullptr;
    if (!image)
        return false;
    const TextInk& ink = TextMeasures::OfThisThread().Ink(font, image, text);
    if (!ink.whole)
        return false;
    if (p_->state.bkMode == BkMode::Opaque) {
        const QPainter::CompositionMode mode = p_->painter->compositionMode();
        p_->painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        p_->painter->fillRect(cell, ToQColor(p_->state.bkColor));
        p_->painter->setCompositionMode(mode);
    }
    const QRgb colour = ToQColor(p_->state.textColor).rgb();
    const QPoint at = shift + QPoint(x, baseline);
    uchar* const bits = image->bits();
    const qsizetype stride = image->bytesPerLine();
    const int width = image->width();
    const int height = image->height();
    for (const TextInk::Run& run : ink.runs) {
        const int row = at.y() + run.y;
        const int first = std::max(at.x() + run.x, 0);
        const int end = std::min(at.x() + run.x + run.width, width);
        if (row < 0 || row >= height || first >= end)
            continue;
        auto* pixels = reinterpret_cast<QRgb*>(bits + row * stride);
        std::fill(pixels + first, pixels + end, colour);
    }
    return true;
}

Rect Canvas::TextCell(int32_t x, int32_t y, std::string_view text) const
{
    if (!IsOpen())
        return {};
    const auto [width, cell] =
        Measure(p_->state.qfont, p_->painter->device(), FromWindows1252(text));
    const int32_t left = x + HorizontalOffset(p_->state.align.h, width);
    const int32_t top = y + BaselineOffset(p_->state.align.v, cell) - cell.ascent;
    return {left, top, left + width, top + cell.ascent + cell.descent};
}

Size Canvas::TextExtent(std::string_view text) const
{
    if (!IsOpen())
        return {};
    const auto [width, cell] = Measure(p_->state.qfont, p_->painter->device(), FromShownText(text));
    return Size{width, cell.ascent + cell.descent};
}

TextMetrics Canvas::GetTextMetrics() const
{
    if (!IsOpen())
        return {};
    const FontCell cell = TextMeasures::OfThisThread().Cell(p_->state.qfont, p_->painter->device());
    const int height = cell.ascent + cell.descent;
    return TextMetrics{height,
                       cell.ascent,
                       cell.descent,
                       height - p_->state.qfont.pixelSize(),
                       cell.averageCharWidth,
                       cell.maxWidth};
}

int32_t Canvas::DrawText(Rect& rect, std::string_view text, uint32_t flags)
{
    if (!IsOpen())
        return 0;
    const QString s = FromShownText(text);
    const int qtFlags = QtTextFlags(flags);
    p_->UseStateFont();
    const QRect box = ToQRect(rect);
    const QRect used = TextBox(*p_->painter, box, qtFlags, s);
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
    if (flags & kDtSingleLine) {
        const FontCell cell =
            TextMeasures::OfThisThread().Cell(p_->painter->font(), p_->painter->device());
        p_->painter->drawText(QPoint(used.left(), used.top() + cell.ascent), s);
    } else {
        p_->painter->drawText(box, qtFlags | Qt::TextDontClip, s);
    }
    p_->painter->restore();
    return used.height();
}

} // namespace gfx
