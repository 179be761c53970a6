#include <gtest/gtest.h>

#include "platform/gfx/ShownCapitals.h"
#include "platform/gfx/Windows1252.h"

namespace {

struct CodePoint {
    unsigned char byte;
    char16_t unicode;
};

// The bytes where Windows-1252 leaves Latin-1, and a few where it does not.
constexpr CodePoint kCodePoints[] = {
    {0x41, u'A'},    {0x80, 0x20AC}, {0x85, 0x2026}, {0x8C, 0x0152}, {0x92, 0x2019},
    {0x96, 0x2013},  {0x99, 0x2122}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xB0, 0x00B0},
    {0xE9, 0x00E9},  {0xFF, 0x00FF},
};

TEST(Windows1252, DecodesAndEncodesTheCodePage)
{
    for (const CodePoint& point : kCodePoints) {
        const std::string byte(1, static_cast<char>(point.byte));
        const QString decoded = gfx::FromWindows1252(byte);
        ASSERT_EQ(decoded.size(), 1);
        EXPECT_EQ(decoded.at(0).unicode(), point.unicode) << int(point.byte);
        EXPECT_EQ(gfx::ToWindows1252(decoded), byte) << int(point.byte);
    }
}

TEST(Windows1252, EveryByteSurvivesTheRoundTrip)
{
    std::string all;
    for (int byte = 1; byte < 256; ++byte)
        all.push_back(static_cast<char>(byte));
    EXPECT_EQ(gfx::ToWindows1252(gfx::FromWindows1252(all)), all);
}

TEST(Windows1252, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    // Cyrillic, a CJK ideograph and a character outside the basic plane (one '?', not two).
    EXPECT_EQ(gfx::ToWindows1252(QString::fromUtf8("a\xD0\x96" "b\xE4\xB8\xAD" "c\xF0\x9F\x98\x80" "d")),
              "a?b?c?d");
}

// Shown texts: the system's UTF-8 file names composed into Windows-1252 text show as the
// characters they name; every byte that starts no well-formed sequence stays Windows-1252.
struct ShownCase {
    const char* what;
    std::string bytes;
    QString shown;
};

TEST(Windows1252, ShownTextsShowFileNamesAsTheSystemSpellsThem)
{
    const ShownCase cases[] = {
        {"empty", "", QString()},
        {"plain", "FILE: W.DVW", QStringLiteral("FILE: W.DVW")},
        {"code page", "Well \xB0 \x80 \xD1", QString::fromUtf8("Well \u00B0 \u20AC \u00D1")},
        {"file name", "Pozo \xC3\x91" "and\xC3\xBA \xC3\x96" "l.dvw",
         QString::fromUtf8("Pozo \u00D1and\u00FA \u00D6l.dvw")},
        {"name in a text", "\xB0 /wells/\xC3\x91.dvw\xB0",
         QString::fromUtf8("\u00B0 /wells/\u00D1.dvw\u00B0")},
        {"three and four bytes", "\xE4\xB8\xAD\xF0\x9F\x98\x80", QString::fromUtf8("\u4E2D\U0001F600")},
        {"lead alone", "\xC3", QString::fromUtf8("\u00C3")},
        {"lead before a letter", "\xC3" "A", QString::fromUtf8("\u00C3A")},
        {"overlong", "\xC0\x80", QString::fromUtf8("\u00C0\u20AC")},
        {"surrogate", "\xED\xA0\x80", QString::fromUtf8("\u00ED\u00A0\u20AC")},
        {"past the last character", "\xF4\x90\x80\x80",
         QString::fromUtf8("\u00F4\u0090\u20AC\u20AC")},
        {"cut short", "\xE4\xB8", QString::fromUtf8("\u00E4\u00B8")},
    };
    for (const ShownCase& c : cases)
        EXPECT_EQ(gfx::FromShownText(c.bytes), c.shown) << c.what;
}

// A shown text in capitals reads as the reader would write it in capitals, whichever way its
// letters are written: ASCII keeps its bytes, the rest comes back in UTF-8.
struct CapitalsCase {
    const char* what;
    std::string shown;
    QString capitals;
};

TEST(Windows1252, ShownTextsInCapitalsAsTheyRead)
{
    const CapitalsCase cases[] = {
        {"empty", "", QString()},
        {"ascii", "Deep Well 7-b", QStringLiteral("DEEP WELL 7-B")},
        {"file name", "Pozo \xC3\x91" "and\xC3\xBA \xC3\x96" "l",
         QString::fromUtf8("POZO \u00D1AND\u00DA \u00D6L")},
        {"code page letters", "caf\xE9 \x9C\xFF", QString::fromUtf8("CAF\u00C9 \u0152\u0178")},
        {"sharp s", "Stra\xC3\x9F" "e", QStringLiteral("STRASSE")},
        {"lead alone", "a\xC3", QString::fromUtf8("A\u00C3")},
        {"cut short", "\xE4\xB8x", QString::fromUtf8("\u00C4\u00B8X")},
        {"no letters", "\xB0 12 \x80", QString::fromUtf8("\u00B0 12 \u20AC")},
    };
    for (const CapitalsCase& c : cases)
        EXPECT_EQ(gfx::FromShownText(gfx::ShownInCapitals(c.shown)), c.capitals) << c.what;
    EXPECT_EQ(gfx::ShownInCapitals("Deep Well 7-b"), "DEEP WELL 7-B") << "ASCII keeps its bytes";
}

} // namespace

