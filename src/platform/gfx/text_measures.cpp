#include "platform/gfx/TextMeasures.h"

#include "platform/gfx/QtMapping.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPaintDevice>
#include <QTextLayout>

#include <cmath>
#include <functional>
#include <optional>

namespace gfx {
namespace {

// QFontMetrics and ToQFont resolve a font by the device's vertical resolution alone.
int ResolutionOf(const QPaintDevice* device)
{
    return device != nullptr ? device->logicalDpiY() : 0;
}

// One line as wide as it takes, as drawText lays a text out.
ShapedText ShapeText(const QFont& font, QPaintDevice* device, const QString& text)
{
    QTextLayout layout(text, font, device);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return ShapedText{layout.glyphRuns(), line.isValid() ? line.ascent() : 0};
}

// Draws the glyphs on a white image with room around them, at the fraction of a pixel the text
// starts at anywhere, and gathers the pixels they set.
TextInk InkOf(const ShapedText& shaped, const QPaintDevice* device)
{
    QRectF bounds;
    for (const QGlyphRun& run : shaped.runs)
        bounds |= run.boundingRect();
    TextInk ink;
    if (bounds.isEmpty()) {
        ink.whole = true;
        return ink;
    }
    // Glyph boxes are the font's own: a pixel or two of a glyph may lie past them.
    const int margin = 4 + int(std::ceil(bounds.height() / 4));
    const int originX = margin - int(std::floor(bounds.left()));
    const int originY = margin - int(std::floor(bounds.top() - shaped.ascent));
    QImage scratch(int(std::ceil(bounds.width())) + 2 * margin + 2,
                   int(std::ceil(bounds.height())) + 2 * margin + 2, QImage::Format_RGB32);
    if (scratch.isNull())
        return ink;
    if (device && device->devType() == QInternal::Image) {
        const auto* image = static_cast<const QImage*>(device);
        scratch.setDotsPerMeterX(image->dotsPerMeterX());
        scratch.setDotsPerMeterY(image->dotsPerMeterY());
    }
    scratch.fill(Qt::white);
    {
        QPainter painter(&scratch);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setPen(Qt::black);
        for (const QGlyphRun& run : shaped.runs)
            painter.drawGlyphRun(QPointF(originX, originY - shaped.ascent), run);
    }
    const QRgb white = qRgb(255, 255, 255);
    const QRgb black = qRgb(0, 0, 0);
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x) {
            if (row[x] == white)
                continue;
            // Ink on the image's edge may have run past it, and smoothed glyphs mix with what
            // lies below: such a text is drawn by Qt instead.
            if (y == 0 || x == 0 || y == scratch.height() - 1 || x == scratch.width() - 1)
                return ink;
            int end = x;
            while (end < scratch.width() && row[end] == black)
                ++end;
            if (end == x || (end < scratch.width() && row[end] != white))
                return ink;
            ink.runs.push_back({y - originY, x - originX, end - x});
            x = end;
        }
    }
    ink.whole = true;
    return ink;
}

} // namespace

struct TextMeasures::FontEntry {
    FontEntry(const QFont& font, const QPaintDevice* device)
        : metrics(font, device),
          cell{metrics.ascent(), metrics.descent(), metrics.maxWidth(), metrics.averageCharWidth()}
    {
    }

    QFontMetrics metrics;
    FontCell cell;
    // What is known of each text drawn or measured in the font: its advance (-1 until measured)
    // and its shaping (none until drawn).
    struct Text {
        int advance = -1;
        std::optional<ShapedText> shaped;
        std::optional<TextInk> ink;
    };
    QHash<QString, Text> texts;

    Text& Of(const QString& text)
    {
        if (const auto found = texts.find(text); found != texts.end())
            return *found;
        if (texts.size() >= qsizetype(kMostTextsPerFont))
            texts.clear();
        return *texts.insert(text, Text{});
    }
};

TextMeasures& TextMeasures::OfThisThread()
{
    // One table a thread: a canvas draws on the thread that opened it, so none needs a lock.
    thread_local TextMeasures measures;
    return measures;
}

TextMeasures::FontEntry& TextMeasures::Entry(const QFont& font, const QPaintDevice* device)
{
    FontKey key{font, ResolutionOf(device)};
    if (const auto found = fonts_.find(key); found != fonts_.end())
        return *found->second;
    if (fonts_.size() >= kMostFonts)
        fonts_.clear();
    auto entry = std::make_unique<FontEntry>(font, device);
    FontEntry& made = *entry;
    fonts_.emplace(std::move(key), std::move(entry));
    return made;
}

std::size_t TextMeasures::LogicalKeyHash::operator()(const LogicalKey& key) const
{
    const Font& f = key.font;
    std::size_t h = std::hash<std::string>{}(f.face);
    for (const int32_t part : {f.height, f.width, f.weight, int32_t(f.italic), int32_t(f.underline),
                               int32_t(f.strikeOut), int32_t(key.dpi)})
        h = h * 31 + std::hash<int32_t>{}(part);
    return h;
}

QFont TextMeasures::Resolved(const Font& font, const QPaintDevice* device)
{
    LogicalKey key{font, ResolutionOf(device)};
    key.font.escapement = 0;
    if (const auto found = resolved_.find(key); found != resolved_.end())
        return found->second;
    if (resolved_.size() >= kMostFonts)
        resolved_.clear();
    const QFont made = ToQFont(font, device);
    resolved_.emplace(std::move(key), made);
    return made;
}

FontCell TextMeasures::Cell(const QFont& font, const QPaintDevice* device)
{
    return Entry(font, device).cell;
}

int TextMeasures::Advance(const QFont& font, const QPaintDevice* device, const QString& text)
{
    FontEntry& entry = Entry(font, device);
    FontEntry::Text& known = entry.Of(text);
    if (known.advance < 0)
        known.advance = entry.metrics.horizontalAdvance(text);
    return known.advance;
}

const ShapedText& TextMeasures::Shaped(const QFont& font, QPaintDevice* device,
                                       const QString& text)
{
    FontEntry::Text& known = Entry(font, device).Of(text);
    if (!known.shaped)
        known.shaped = ShapeText(font, device, text);
    return *known.shaped;
}

const TextInk& TextMeasures::Ink(const QFont& font, QPaintDevice* device, const QString& text)
{
    FontEntry::Text& known = Entry(font, device).Of(text);
    if (!known.ink) {
        if (!known.shaped)
            known.shaped = ShapeText(font, device, text);
        known.ink = InkOf(*known.shaped, device);
    }
    return *known.ink;
}

std::size_t TextMeasures::TextCount() const
{
    std::size_t count = 0;
    for (const auto& [key, entry] : fonts_)
        count += std::size_t(entry->texts.size());
    return count;
}

} // namespace gfx
