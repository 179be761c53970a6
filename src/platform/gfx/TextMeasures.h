#pragma once

// Part of the text's Qt side, for the drawing area's own source files only: painters measure
// through gfx::Canvas.

#include "platform/gfx/Font.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QString>

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

class QPaintDevice;

namespace gfx {

// A text shaped in a font: its glyph runs laid out from (0, 0) at the line's top, its baseline
// `ascent` below.
struct ShapedText {
    QList<QGlyphRun> runs;
    qreal ascent = 0;
};

// The pixels a shaped text sets when its glyphs are drawn, as runs along rows, from the whole
// pixel its line starts on at its baseline: whole pixels moving the text move them alike.
// Not whole when the glyphs reached past the image they were taken from.
struct TextInk {
    struct Run {
        int y = 0;
        int x = 0;
        int width = 0;
    };
    std::vector<Run> runs;
    bool whole = false;
};

// The cell of a font as a device resolves it.
struct FontCell {
    int ascent = 0;
    int descent = 0;
    int maxWidth = 0;
    int averageCharWidth = 0;
};

// What fonts resolve to and measure, remembered: the labels a log draws again and again
// (depths, scales, TVDs) are shaped once for their width, not at every draw, and a font set again
// is not resolved again. A font is told apart by every field that resolves it and the device's
// resolution, so any change of face, size, weight, style or stretch resolves and measures afresh.
// Every table is bounded: a full one is dropped and fills again.
class TextMeasures {
public:
    static constexpr std::size_t kMostFonts = 64;
    static constexpr std::size_t kMostTextsPerFont = 1024;

    // The measures of the canvases of the calling thread.
    static TextMeasures& OfThisThread();

    // ToQFont(font, device), the escapement aside: the painter turns the text.
    QFont Resolved(const Font& font, const QPaintDevice* device);
    std::size_t ResolvedCount() const { return resolved_.size(); }

    FontCell Cell(const QFont& font, const QPaintDevice* device);
    // QFontMetrics::horizontalAdvance of the text in the font on the device.
    int Advance(const QFont& font, const QPaintDevice* device, const QString& text);
    // The text shaped in the font on the device, as drawText shapes it on one line.
    const ShapedText& Shaped(const QFont& font, QPaintDevice* device, const QString& text);
    // The pixels of that shaped text drawn without smoothing on an image of the device's
    // resolution.
    const TextInk& Ink(const QFont& font, QPaintDevice* device, const QString& text);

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
    struct LogicalKey {
        Font font; // escapement 0
        int dpi = 0;
        bool operator==(const LogicalKey&) const = default;
    };
    struct LogicalKeyHash {
        std::size_t operator()(const LogicalKey& key) const;
    };

    FontEntry& Entry(const QFont& font, const QPaintDevice* device);

    std::unordered_map<FontKey, std::unique_ptr<FontEntry>, FontKeyHash> fonts_;
    std::unordered_map<LogicalKey, QFont, LogicalKeyHash> resolved_;
};

} // namespace gfx
