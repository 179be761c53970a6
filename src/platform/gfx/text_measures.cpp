#include "platform/gfx/TextMeasures.h"

#include "platform/gfx/QtMapping.h"

#include <QFontMetrics>
#include <QPaintDevice>

#include <functional>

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
    QHash<QString, int> advances;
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
    if (const auto found = entry.advances.constFind(text); found != entry.advances.cend())
        return *found;
    if (entry.advances.size() >= qsizetype(kMostTextsPerFont))
        entry.advances.clear();
    const int width = entry.metrics.horizontalAdvance(text);
    entry.advances.insert(text, width);
    return width;
}

std::size_t TextMeasures::TextCount() const
{
    std::size_t count = 0;
    for (const auto& [key, entry] : fonts_)
        count += std::size_t(entry->advances.size());
    return count;
}

} // namespace gfx
