#include "platform/gfx/TextMeasures.h"

#include "platform/gfx/QtMapping.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QTextLayout>

#include <functional>
#include <optional>

namespace gfx {
namespace {

// QFontMetrics and ToQFont resolve a font by the device's vertical resolution alone.
int ResolutionOf(const QPaintDevice* device)
{
    return device != nullptr ? device->logicalDpiY() : 0;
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
    if (!known.shaped) {
        // One line as wide as it takes, as drawText lays a text out.
        QTextLayout layout(text, font, device);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        known.shaped = ShapedText{layout.glyphRuns(), line.isValid() ? line.ascent() : 0};
    }
    return *known.shaped;
}

std::size_t TextMeasures::TextCount() const
{
    std::size_t count = 0;
    for (const auto& [key, entry] : fonts_)
        count += std::size_t(entry->texts.size());
    return count;
}

} // namespace gfx
