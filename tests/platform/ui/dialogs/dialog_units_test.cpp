#include <QFontMetrics>
#include <gtest/gtest.h>

#include "platform/ui/dialogs/DialogUnits.h"

namespace {

struct Conversion {
    int x, y, w, h;
    QRect pixels;
};

// Base units 6 x 13: x * 6 / 4 and y * 13 / 8, rounded half away from zero.
constexpr Conversion kConversions[] = {
    {25, 5, 35, 8, {38, 8, 53, 13}},
    {18, 21, 50, 12, {27, 34, 75, 20}},
    {0, 0, 1, 1, {0, 0, 2, 2}},
    {214, 84, 3, 4, {321, 137, 5, 7}},
};

TEST(DialogUnits, ConvertWithTheBaseUnits)
{
    const ui::DialogUnits units{6, 13};
    for (const Conversion& c : kConversions)
        EXPECT_EQ(units.ToPixels(c.x, c.y, c.w, c.h), c.pixels) << c.x << "," << c.y;
}

TEST(DialogUnits, BaseUnitsComeFromTheAlphabetAverageAndTheFontHeight)
{
    const QFont font = ui::DialogFont("DejaVu Sans", 8);
    const QFontMetrics metrics(font);
    const int alphabet = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    const ui::DialogUnits units = ui::DialogUnits::OfFont(font);
    // The average of 52 letters, rounded to the nearest pixel.
    EXPECT_EQ(units.charWidth, (alphabet / 26 + 1) / 2);
    EXPECT_EQ(units.charHeight, metrics.ascent() + metrics.descent());
}

// Dialogs opened again take their font's units as first measured: every font keeps its own,
// however near another it is and whichever was measured before it.
TEST(DialogUnits, AFontMeasuredAgainKeepsItsOwnUnits)
{
    const auto with = [](QFont font, const auto& change) {
        change(font);
        return font;
    };
    const QFont plain = ui::DialogFont("DejaVu Sans", 8);
    const QFont fonts[] = {
        plain,
        ui::DialogFont("DejaVu Sans", 14),
        ui::DialogFont("DejaVu Serif", 8),
        ui::DialogFont("Courier New", 8),
        with(plain, [](QFont& f) { f.setBold(true); }),
        with(plain, [](QFont& f) { f.setItalic(true); }),
        with(plain, [](QFont& f) { f.setLetterSpacing(QFont::AbsoluteSpacing, 2); }),
        with(plain, [](QFont& f) { f.setStretch(QFont::Condensed); }),
        with(plain, [](QFont& f) { f.setKerning(false); }),
        QFont(QStringLiteral("DejaVu Sans"), 14), // sized in points
    };
    for (int round = 0; round < 2; ++round) {
        for (const QFont& font : fonts) {
            const QFontMetrics metrics(font);
            const int alphabet = metrics.horizontalAdvance(
                QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
            const ui::DialogUnits units = ui::DialogUnits::OfFont(font);
            EXPECT_EQ(units.charWidth, (alphabet / 26 + 1) / 2) << font.toString().toStdString();
            EXPECT_EQ(units.charHeight, metrics.height()) << font.toString().toStdString();
        }
    }
}

TEST(DialogFont, PointSizesAreLaidOutAt96PixelsPerInch)
{
    EXPECT_EQ(ui::DialogFont("MS Sans Serif", 8).pixelSize(), 11);
    EXPECT_EQ(ui::DialogFont("Arial Rounded MT Bold", 10).pixelSize(), 13);
}

TEST(DialogFont, FixedPitchFacesGetAFixedPitchFont)
{
    const QFont font = ui::DialogFont("Fixedsys", 8);
    // Some monospaced faces (Noto Sans Mono) do not carry the fixed-pitch flag: the advances are
    // what lines the columns up.
    const QFontMetrics metrics(font);
    EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('i')), metrics.horizontalAdvance(QLatin1Char('W')));
    EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('.')), metrics.horizontalAdvance(QLatin1Char('M')));
}

} // namespace
