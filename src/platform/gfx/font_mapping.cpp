#include "platform/gfx/FontFaces.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/QtMapping.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace gfx {
namespace {

constexpr int kDefaultPixelSize = 12;
constexpr int kReferencePixelSize = 1000;

// A positive height asks for the whole cell (ascent plus descent); the em that gives it depends
// on the family's proportions, read once at a large size where rounding does not matter.
int PixelSizeForCell(QFont font, int cellHeight, const QPaintDevice* device)
{
    font.setPixelSize(kReferencePixelSize);
    const QFontMetricsF metrics(font, device);
    const qreal cell = metrics.ascent() + metrics.descent();
    if (cell <= 0)
        return cellHeight;
    return int(std::lround(cellHeight * kReferencePixelSize / cell));
}

int PixelSize(const QFont& font, int32_t height, const QPaintDevice* device)
{
    if (height < 0)
        return -height;
    if (height == 0)
        return kDefaultPixelSize;
    return std::max(1, PixelSizeForCell(font, height, device));
}

} // namespace

QFont ToQFont(const Font& font, const QPaintDevice* device)
{
    const FaceMapping face = ResolveFace(font.face);
    QFont q(face.family);
    // Aliased glyphs, so text pixels are exactly the text colour and xor/opaque cells stay exact.
    q.setStyleStrategy(QFont::StyleStrategy(QFont::PreferMatch | QFont::NoAntialias));
    const int weight = font.weight == 0 ? 400 : std::clamp(int(font.weight), 100, 900);
    q.setWeight(QFont::Weight(face.bold ? std::max(weight, 700) : weight));
    q.setItalic(font.italic);
    q.setUnderline(font.underline);
    q.setStrikeOut(font.strikeOut);
    q.setPixelSize(PixelSize(q, font.height, device));
    if (font.width == 0)
        return q;
    const qreal natural = QFontMetricsF(q, device).averageCharWidth();
    if (natural > 0)
        q.setStretch(std::clamp(int(std::lround(std::abs(font.width) * 100.0 / natural)), 1, 4000));
    return q;
}

} // namespace gfx
