#pragma once

// Part of the text's Qt side, for the drawing area's own source files only: painters measure
// through gfx::Canvas.

#include <QFont>
#include <QHash>
#include <QString>

#include <cstddef>
#include <memory>
#include <unordered_map>

class QPaintDevice;

namespace gfx {

// The cell of a font as a device resolves it.
struct FontCell {
    int ascent = 0;
    int descent = 0;
    int maxWidth = 0;
    int averageCharWidth = 0;
};

// What fonts measure, remembered: the labels a log draws again and again (depths, scales, TVDs)
// are shaped once for their width, not at every draw. A font is told apart by everything Qt
// resolves it by and the device's resolution, so any change of family, size, weight, style or
// stretch measures afresh. Both tables are bounded: a full one is dropped and fills again.
class TextMeasures {
public:
    static constexpr std::size_t kMostFonts = 64;
    static constexpr std::size_t kMostTextsPerFont = 1024;

    // The measures of the canvases of the calling thread.
    static TextMeasures& OfThisThread();

    FontCell Cell(const QFont& font, const QPaintDevice* device);
    // QFontMetrics::horizontalAdvance of the text in the font on the device.
    int Advance(const QFont& font, const QPaintDevice* device, const QString& text);

    std::size_t FontCount() const { return fonts_.size(); }
    // The texts remembered across every font.
    std::size_t TextCount() const;

private:
    struct FontKey {
        QFont font;
        int dpi = 0;
        bool operator==(const FontKey& other) const
        {
            return dpi == other.dpi && font == other.font;
        }
    };
    struct FontKeyHash {
        std::size_t operator()(const FontKey& key) const { return qHash(key.font, key.dpi); }
    };
    struct FontEntry;

    FontEntry& Entry(const QFont& font, const QPaintDevice* device);

    std::unordered_map<FontKey, std::unique_ptr<FontEntry>, FontKeyHash> fonts_;
};

} // namespace gfx
