#include <gtest/gtest.h>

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

} // namespace
