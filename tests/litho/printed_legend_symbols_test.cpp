// The printed header's legend symbols: while printing, each key is drawn in the printer's units
// and compared with a small picture of it checked by eye; the coloured shales and custom
// lithologies follow their colour items' pattern flags.
#include "HeadingFixture.h"

#include <QImage>
#include <QString>

#include <cstdlib>
#include <string>

namespace {

constexpr int32_t kKeyX = 40;
constexpr int32_t kKeyY = 10;
constexpr int32_t kKeyUnit = 16;              // the symbol unit w
constexpr int32_t kKeyPrintRow = 30;          // h: the print row unit at 300 dpi

// The pattern flags of a coloured shale or custom lithology's colour item.
struct KeyPatternFlags {
    bool strokes;                          // byte 43
    bool crosses;                          // byte 44
    bool wash;                             // byte 45
};

struct KeyGoldenCase {
    const char* name;                      // the picture's file name without ".png"
    uint32_t type;
    bool colourPrint = false;
    KeyPatternFlags flags{};
};

class PrintedLegendSymbolTest : public HeadingTest,
                                public ::testing::WithParamInterface<KeyGoldenCase> {
protected:
    PrintedLegendSymbolTest() { renderer.printRowHeight = kKeyPrintRow; }

    // The key drawn for the printer, in the colour the window's print set-up chose.
    gfx::Bitmap Draw(uint32_t type)
    {
        const PrinterTarget printer(*this);
        gfx::Bitmap symbol(140, 60, gfx::kWhite);
        gfx::Canvas dc(symbol);
        EXPECT_EQ(renderer.DrawLegendSymbol(dc, type, kKeyX, kKeyY, kKeyUnit), 1) << type;
        return symbol;
    }

    static std::string GoldenPath(const char* name)
    {
        return std::string(PRINTED_LEGEND_GOLDEN_DIR) + "/" + name + ".png";
    }
};

TEST_P(PrintedLegendSymbolTest, KeyMatchesItsPicture)
{
    const KeyGoldenCase& c = GetParam();
    printInColour = c.colourPrint;
    if (c.type >= 27 && c.type <= 35) {
        COLORITEM& item = renderer.colourTable[c.type + 17];
        item.textTransparent = c.flags.strokes ? 1 : 0;
        item.plusSymbol = c.flags.crosses ? 1 : 0;
        item.washSymbol = c.flags.wash ? 1 : 0;
    }
    const QImage drawn =
        Draw(c.type).Image().convertToFormat(QImage::Format_RGB32);
    const QString path = QString::fromStdString(GoldenPath(c.name));
    // A changed figure is drawn anew with DREVANO_WRITE_GOLDEN=1 and looked at before it is kept.
    if (std::getenv("DREVANO_WRITE_GOLDEN") != nullptr)
        ASSERT_TRUE(drawn.save(path));
    const QImage golden(path);
    ASSERT_FALSE(golden.isNull()) << GoldenPath(c.name);
    EXPECT_EQ(drawn, golden.convertToFormat(QImage::Format_RGB32)) << c.name;
}

// Each pattern key reads its own colour item (type + 17), so the flags move from type to type.
INSTANTIATE_TEST_SUITE_P(
    Keys, PrintedLegendSymbolTest,
    ::testing::Values(KeyGoldenCase{"fracture_colour", 25, true},
                      KeyGoldenCase{"fracture_plain", 25, false},
                      KeyGoldenCase{"volcanics", 37},
                      KeyGoldenCase{"pattern27_shale_lines", 27},
                      KeyGoldenCase{"pattern28_strokes", 28, false, {true, false, false}},
                      KeyGoldenCase{"pattern29_crosses", 29, false, {false, true, false}},
                      KeyGoldenCase{"pattern30_crosses_wash", 30, false, {false, true, true}},
                      KeyGoldenCase{"pattern31_crosses_over_strokes", 31, false, {true, true, false}},
                      KeyGoldenCase{"pattern32_wash_alone", 32, false, {false, false, true}},
                      KeyGoldenCase{"pattern33_strokes", 33, false, {true, false, false}},
                      KeyGoldenCase{"pattern34_crosses", 34, false, {false, true, false}},
                      KeyGoldenCase{"pattern35_crosses_wash", 35, false, {true, true, true}}),
    [](const ::testing::TestParamInfo<KeyGoldenCase>& info) { return std::string(info.param.name); });

TEST_F(PrintedLegendSymbolTest, TypesWithoutAPrintedKeyDrawNothing)
{
    for (uint32_t type : {0u, 7u, 9u, 18u, 19u, 20u, 21u, 36u, 38u, 46u, 47u, 0xFFFFFFFFu}) {
        const gfx::Bitmap symbol = Draw(type);
        bool inked = false;
        for (int32_t y = 0; y < symbol.Height() && !inked; ++y)
            for (int32_t x = 0; x < symbol.Width() && !inked; ++x)
                inked = symbol.Pixel(x, y) != gfx::kWhite;
        EXPECT_FALSE(inked) << type;
    }
}

TEST_F(PrintedLegendSymbolTest, ThePrintedPenIsAQuarterOfTheUnitAndTheFigureOneRowHigh)
{
    // Type 4: an upright stroke at x + 3 from y to y + h, w / 4 pixels wide.
    const gfx::Bitmap symbol = Draw(4);
    int32_t inkedInRow = 0;
    for (int32_t x = 0; x < kKeyX + kKeyUnit; ++x)
        inkedInRow += symbol.Pixel(x, kKeyY + kKeyPrintRow / 2) != gfx::kWhite ? 1 : 0;
    EXPECT_EQ(inkedInRow, kKeyUnit / 4);
    EXPECT_NE(symbol.Pixel(kKeyX + 3, kKeyY + kKeyPrintRow - 2), gfx::kWhite);
    EXPECT_EQ(symbol.Pixel(kKeyX + 3, kKeyY + kKeyPrintRow + 3), gfx::kWhite);
}

// The second header style's keys: type 1 rises over the print width unit, only site profile 2
// slashes its anhydrite, and types from 26 on draw nothing where the header's keys draw.
TEST_F(PrintedLegendSymbolTest, TheSecondStyleKeysDifferInThreeWays)
{
    const auto drawAlt = [&](uint32_t type) {
        const PrinterTarget printer(*this);
        gfx::Bitmap symbol(140, 60, gfx::kWhite);
        gfx::Canvas dc(symbol);
        EXPECT_EQ(renderer.DrawLegendSymbolAlt(dc, type, kKeyX, kKeyY, kKeyUnit), 1) << type;
        return symbol.Image().convertToFormat(QImage::Format_RGB32);
    };
    const auto drawn = [&](uint32_t type) {
        return Draw(type).Image().convertToFormat(QImage::Format_RGB32);
    };
    const auto blank = [] {
        gfx::Bitmap white(140, 60, gfx::kWhite);
        return white.Image().convertToFormat(QImage::Format_RGB32);
    }();
    const auto lowestInk = [](const QImage& image) {
        for (int y = image.height() - 1; y >= 0; --y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                    return y;
        return -1;
    };

    for (uint32_t type : {26u, 27u, 35u, 37u}) {
        EXPECT_NE(drawn(type), blank) << type;
        EXPECT_EQ(drawAlt(type), blank) << type;
    }
    for (uint32_t type : {2u, 4u, 8u, 12u, 15u, 24u, 25u})
        EXPECT_EQ(drawAlt(type), drawn(type)) << type;

    struct Profile {
        uint16_t number;
        bool sameAnhydrite;
    };
    for (const Profile p : {Profile{2, true}, Profile{91, false}, Profile{92, false}, Profile{1, true}}) {
        store.siteProfile = p.number;
        EXPECT_EQ(drawAlt(3) == drawn(3), p.sameAnhydrite) << p.number;
    }

    // With the row unit 28 and the width unit 34 the stroke of type 1 ends 6 pixels lower.
    renderer.printRowHeight = 28;
    renderer.printWidthUnit = 34;
    EXPECT_EQ(lowestInk(drawAlt(1)) - lowestInk(drawn(1)), 6);
}

} // namespace
