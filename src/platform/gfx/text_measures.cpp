#include "platform/gfx/TextMeasures.h"

#include <QFontMetrics>
#include <QPaintDevice>

namespace gfx {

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
    // QFontMetrics resolves a font by the device's vertical resolution alone.
    FontKey key{font, device != nullptr ? device->logicalDpiY() : 0};
    if (const auto found = fonts_.find(key); found != fonts_.end())
        return *found->second;
    if (fonts_.size() >= kMostFonts)
        fonts_.clear();
    auto entry = std::make_unique<FontEntry>(font, device);
    FontEntry& made = *entry;
    fonts_.emplace(std::move(key), std::move(entry));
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
