// The printed header's legend block on the PDF printer at 300 dpi: the lithology boxes and their
// fill rules read back as pixels, the custom lithologies' names and symbols, the Spanish columns
// and the profiles' own mud-data lines placed by pdftotext.
#include <algorithm>
#include <array>
#include <cmath>

#include "HeaderFixture.h"

namespace {

constexpr QRgb kLegendInk = qRgb(0, 0, 0);
constexpr QRgb kLegendPaper = qRgb(255, 255, 255);

QRgb LegendRgb(gfx::Color c)
{
    return qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

class LegendBlockTest : public HeaderFixture {
protected:
    // The block is laid out in the printed log's units; the page is read back at 300 dpi.
    static constexpr int32_t kTop = 600;
    static constexpr int32_t U = 120;
    static constexpr int32_t D = 120;
    static constexpr int32_t S = 264;

    LegendBlockTest()
    {
        ProbeAndLayOut();
        // The operator preset gives fill colours 6 and 7 colours of their own.
        w().prefixedNamesPreset = true;
        w().siteProfile = 1;
    }

    void PrintLegend()
    {
        PrintHeaderBlock([&](gfx::Canvas& dc, PrintedHeader& header) {
            (void)w().DrawHeaderLegendBlock(dc, header, kTop);
        });
        ASSERT_TRUE(PdfPassesQpdf(TargetPdf()));
    }

    // The y of entry row 1 to 14 below the block's top.
    static int32_t Row(int row)
    {
        const int32_t y1 = Trunc(kTop + 0.5 * S);
        int32_t r = Trunc(y1 + 1.3 * S);
        for (int i = 1; i < row; ++i)
            r = Trunc(r + 0.7 * S);
        return r;
    }
    int32_t L() { return w().printLeftMargin; }
    int32_t LabelX() { return L() + 2 * D; }
    // The box of the middle (column 35) or right (column 54) entry of a row.
    int32_t BoxLeft(int column) { return L() + column * D; }

    COLORITEM& Custom(int k) { return w().colourTable[colour_item::kCustomLithology1 + k - 1]; }
};

TEST_F(LegendBlockTest, BoxesFollowTheirFillRulesWithAndWithoutColourPrinting)
{
    Custom(1).colour = gfx::Rgb(10, 200, 30);
    w().colourTable[colour_item::kRedShale].colour = gfx::Rgb(200, 40, 40);
    // Without a name or accessory these two draw no symbol, so their boxes would be bare.
    SetFixedText(Custom(1).name, "NS");
    SetFixedText(Custom(4).name, "NS");
    const QRgb grey = qRgb(192, 192, 192);
    const QRgb purple = qRgb(131, 56, 163);
    const QRgb pink = qRgb(255, 170, 255);
    const QRgb yellow = qRgb(255, 255, 0);

    struct Probe {
        const char* entry;
        int row;
        int column;
        bool outlined;                    // the box's bottom right corner is inked
        bool bare;                        // no symbol: nothing at all is drawn without a box
        QRgb fill;                        // a colour found inside the box; white: none sought
    };
    struct Case {
        bool colour;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {false,
         {{"anhydrite", 1, 35, true, false, purple},
          {"salt", 1, 54, true, false, pink},
          {"sandstone", 2, 35, true, false, kLegendPaper},
          {"carbonaceous shale", 3, 35, true, false, grey},
          {"shale", 3, 54, true, false, kLegendPaper},
          {"coal", 7, 35, true, false, kLegendInk},
          {"custom lithology 1", 8, 54, false, true, kLegendPaper},
          {"custom lithology 2", 9, 54, true, false, kLegendPaper},
          {"custom lithology 4", 11, 54, false, true, kLegendPaper},
          {"limestone", 13, 35, true, false, kLegendPaper},
          {"red shale", 14, 35, false, false, kLegendPaper}}},
        {true,
         {{"anhydrite", 1, 35, true, false, purple},
          {"sandstone", 2, 35, true, false, yellow},
          {"shale", 3, 54, true, false, grey},
          {"custom lithology 1", 8, 54, true, false, qRgb(10, 200, 30)},
          {"red shale", 14, 35, true, false, qRgb(200, 40, 40)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour ? "colour" : "black and white");
        w().printInColour = c.colour;
        PrintLegend();
        const QImage page = PageImage();
        for (const Probe& p : c.probes) {
            SCOPED_TRACE(p.entry);
            const int32_t left = BoxLeft(p.column);
            const int32_t r = Row(p.row);
            const int32_t right = OnDevice(left + 5 * D);
            const int32_t bottom = OnDevice(r + U);
            EXPECT_EQ(ColourNear(page, right, bottom, kLegendInk), p.outlined);
            if (p.bare) {
                EXPECT_FALSE(AnyIn(page, OnDevice(left) - 3, OnDevice(r) - 3, right + 3,
                                   bottom + 3, kLegendInk));
            }
            if (p.fill != kLegendPaper) {
                EXPECT_TRUE(AnyIn(page, OnDevice(left) + 5, OnDevice(r) + 5, right - 5,
                                  bottom - 5, p.fill));
            }
        }
    }
    // Without colour printing the coloured shale and sandstone keep no colour.
    const QImage page = (w().printInColour = false, PrintLegend(), PageImage());
    const auto box = [&](int row) {
        return std::array<int32_t, 4>{OnDevice(BoxLeft(35)), OnDevice(Row(row)),
                                      OnDevice(BoxLeft(35) + 5 * D), OnDevice(Row(row) + U)};
    };
    const auto sandstone = box(2);
    const auto redShale = box(14);
    EXPECT_FALSE(AnyIn(page, sandstone[0], sandstone[1], sandstone[2], sandstone[3], yellow));
    EXPECT_FALSE(AnyIn(page, redShale[0], redShale[1], redShale[2], redShale[3],
                       LegendRgb(w().colourTable[colour_item::kRedShale].colour)));
}

TEST_F(LegendBlockTest, CustomLithologiesTakeTheirNamesAndSymbolsFromTheirColourItems)
{
    SetFixedText(Custom(1).name, "");
    SetFixedText(Custom(2).name, "NS");
    SetFixedText(Custom(3).name, "Pyritic");
    Custom(3).lithologySymbol = 3;
    SetFixedText(Custom(5).name, "Tuff");
    SetFixedText(Custom(6).name, "ns");
    PrintLegend();

    const std::string text = PageText();
    EXPECT_NE(text.find("Cust Sh1"), std::string::npos) << text;
    EXPECT_NE(text.find("Pyritic"), std::string::npos);
    EXPECT_NE(text.find("Tuff"), std::string::npos);
    EXPECT_NE(text.find("NO SAMPLE"), std::string::npos);
    EXPECT_EQ(text.find("Cust Sh6"), std::string::npos);
    // Entry 2's name stands as given; entry 6's gives way to "NO SAMPLE" at the symbol.
    int named = 0;
    for (const PlacedWord& word : PlacedWords(TargetPdf())) {
        if (word.text == "NS")
            ++named;
        EXPECT_NE(word.text, "ns");
        if (word.text == "NO") {
            EXPECT_NEAR(word.x, OnDevice(L() + 55 * D), 4);
        }
    }
    EXPECT_EQ(named, 1);

    const QImage page = PageImage();
    const auto inkInside = [&](int row) {
        const int32_t left = BoxLeft(54);
        return AnyIn(page, OnDevice(left) + 6, OnDevice(Row(row)) + 6, OnDevice(left + 5 * D) - 6,
                     OnDevice(Row(row) + U) - 6, kLegendInk);
    };
    EXPECT_FALSE(inkInside(9)) << "the NS lithology draws no symbol";
    EXPECT_TRUE(inkInside(12)) << "a lithology without an accessory draws its pattern";

    // The accessory twice, the second copy 2.5 D to the right of the first.
    const int32_t x0 = OnDevice(L() + 55 * D);
    const int32_t shift = OnDevice(Trunc(L() + 57.5 * D)) - x0;
    const int32_t r = OnDevice(Row(10));
    int inked = 0;
    int differing = 0;
    for (int32_t y = r + 4; y < r + OnDevice(U) - 4; ++y)
        for (int32_t x = x0 + 2; x < x0 + 36; ++x) {
            const bool first = (page.pixel(x, y) & 0xFFFFFF) == (kLegendInk & 0xFFFFFF);
            const bool second = (page.pixel(x + shift, y) & 0xFFFFFF) == (kLegendInk & 0xFFFFFF);
            inked += first ? 1 : 0;
            differing += first != second ? 1 : 0;
        }
    EXPECT_GT(inked, 10);
    EXPECT_LT(differing, inked / 5);
}

TEST_F(LegendBlockTest, SpanishAbbreviationsMoveLeftOfTheirEnglishColumns)
{
    struct Case {
        bool spanish;
        const char* title;
        const char* first;
        const char* second;
        double firstX;
        double secondX;
    };
    const int32_t x0 = LabelX();
    const Case cases[] = {
        {false, "Abbreviations", "NB...New", "DST...Drill", double(OnDevice(x0)),
         double(OnDevice(x0 + 13 * D))},
        {true, "Abreviaturas", "NB--Nuevo", "DST--Prueba", double(OnDevice(x0 - Trunc(1.6 * D))),
         double(OnDevice(Trunc(x0 + 11.6 * D)))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        w().wellSettings.spanishHeader = c.spanish ? 1 : 0;
        PrintLegend();
        const std::vector<PlacedWord> words = PlacedWords(TargetPdf());
        const auto find = [&](const char* text) {
            return std::find_if(words.begin(), words.end(),
                                [&](const PlacedWord& p) { return p.text == text; });
        };
        ASSERT_NE(find(c.title), words.end());
        ASSERT_NE(find(c.first), words.end());
        ASSERT_NE(find(c.second), words.end());
        EXPECT_NEAR(find(c.first)->x, c.firstX, 4);
        EXPECT_NEAR(find(c.second)->x, c.secondX, 4);
    }
    const std::string text = PageText();
    for (const char* part : {"Simbolos de Litholo", "Datos de lodo", "Modificadores", "Anhidrita",
                             "Esquisto Rojo", "WT..Peso", "YP..Limite Elastico", "Fracturas"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
}

TEST_F(LegendBlockTest, ProfilesAddOrMoveTheirMudDataLines)
{
    // Site profile 5's extra abbreviation stands on the page, in the label column below the
    // others, clear of the mud rows.
    w().siteProfile = 5;
    PrintLegend();
    EXPECT_NE(PageText().find("NSOFC...No Stn Odr Flu or Cut"), std::string::npos);
    for (const PlacedWord& word : PlacedWords(TargetPdf()))
        if (word.text == "NSOFC...No") {
            EXPECT_NEAR(word.x, OnDevice(LabelX()), 4);
            EXPECT_LT(word.y, OnDevice(Row(9)));
        }

    w().siteProfile = 23;
    PrintLegend();
    EXPECT_NE(PageText().find("GVC...Gas Value At Connection"), std::string::npos);

    // Site profile 78 writes its middle mud rows beside the description track, in English,
    // and leaves out the last.
    w().siteProfile = 78;
    w().wellSettings.spanishHeader = 1;
    PrintLegend();
    const std::string text = PageText();
    EXPECT_EQ(text.find("PV..Vis de Plastico"), std::string::npos);
    EXPECT_NE(text.find("WT..Peso"), std::string::npos);
    bool found = false;
    for (const PlacedWord& word : PlacedWords(TargetPdf()))
        if (word.text == "PH..Acidity") {
            found = true;
            EXPECT_NEAR(word.x, OnDevice(w().printDescriptionX + 2 * D), 4);
        }
    EXPECT_TRUE(found) << text;
}

} // namespace
