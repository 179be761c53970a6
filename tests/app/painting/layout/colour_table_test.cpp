// The colour table's set-up: line-and-fill items, profile and operator variants, pens and the
// lithology fill colours.
#include "support/painting/ColourFixture.h"
#include "platform/gfx/Pen.h"
#include "paint/layout/ColourDefaults.h"
#include "support/readback/PlainColours.h"
#include "support/painting/TargetDrawing.h"

namespace {

// Builds a record whose nine fills can be told apart: fill 4 is 0x500004 with plus 0 and wash 1,
// fill 5 is 0x500005 with plus 1 and wash 0. The two symbols are always opposite, so a mix-up
// between them would show. Only the second label is set.
LFGFILE MarkedLineFill()
{
    LFGFILE record;
    for (int i = 0; i < 9; ++i) {
        record.fillColours[i] = 0x500000 + i;
        record.plusSymbol[i] = i % 2;
        record.washSymbol[i] = (i + 1) % 2;
    }
    SetFixedText(record.labels[1], "ASH");
    return record;
}

TEST_F(ColourTest, ItemsOfTheLithologyFillsTakeTheirColoursFromTheLineFillFile)
{
    // The colour file gives item 44 the colour 0x10002C, so finding 0x500000 there proves that the
    // line-and-fill file has the last word.
    folder.WriteBytes("well.clr", Bytes(MarkedTable(0x100000)));
    folder.WriteBytes("well.lfg", Bytes(MarkedLineFill()));
    window.InitColourTable(0);

    // Fill i goes to two places: item 44 + i and entry 27 + i of the fill table. For i = 8 these
    // are item 52 and entry 35, both 0x500008.
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const COLORITEM& item = window.colourTable[44 + i];
        EXPECT_EQ(item.colour, 0x500000u + i);
        EXPECT_EQ(item.width, 1);
        EXPECT_EQ(window.lithologyFillColours[27 + i], 0x500000u + i);
    }
    EXPECT_EQ(FixedText(window.colourTable[44].name), " RED SH ");
    EXPECT_EQ(FixedText(window.colourTable[51].name), " CUST LITH 5");
    // Entries 36 and 37 lie past the nine fills and both repeat the first one.
    EXPECT_EQ(window.lithologyFillColours[36], 0x500000u);
    EXPECT_EQ(window.lithologyFillColours[37], 0x500000u);
    // Custom lithology 2 keeps its label; the empty ones get "CL n".
    EXPECT_EQ(FixedText(window.colourTable[48].lithologyLabel), "ASH");
    EXPECT_EQ(FixedText(window.colourTable[47].lithologyLabel), "CL 1");
    EXPECT_EQ(FixedText(window.colourTable[52].lithologyLabel), "CL 6");
    // Item 48 is fill 4, an even one without the plus symbol; item 49 is fill 5, which has the
    // plus but no wash.
    EXPECT_EQ(window.colourTable[48].plusSymbol, 0);
    EXPECT_EQ(window.colourTable[49].plusSymbol, 1);
    EXPECT_EQ(window.colourTable[49].washSymbol, 0);
}

TEST_F(ColourTest, SharedLineFillOptionReadsItsOwnFileAndMakesTheLastCustomItemNoSample)
{
    // Only the shared file is planted, so 0x500001 in item 45 can come from nowhere else, and the
    // missing well.lfg shows that no default file was written beside it.
    folder.WriteBytes("ZKVLOG.lfg", Bytes(MarkedLineFill()));
    window.operatorPresetA = true;
    window.InitColourTable(0);

    EXPECT_EQ(window.colourTable[45].colour, 0x500001u);
    EXPECT_FALSE(folder.Exists("well.lfg"));
    EXPECT_EQ(FixedText(window.colourTable[47].lithologyLabel), "DV_ASH");
    const COLORITEM& noSample = window.colourTable[52];
    EXPECT_EQ(FixedText(noSample.name), "No Sample");
    EXPECT_EQ(FixedText(noSample.lithologyLabel), "NS");
    // The ninth fill of the file, 0x500008, gives way to cyan here.
    EXPECT_EQ(noSample.colour, colours::kCyan);
}

// The first row is the base, and the others show what a profile or the hot-wire option changes. In
// the row of profile 88 hot wire is on, yet the name is "TG" and not " HW ", so the profile wins.
TEST_F(ColourTest, ProfileAndOptionVariantsOfTheDefaults)
{
    struct Case {
        uint16_t profile;
        bool hotWire;
        const char* totalGasName;
        int32_t totalGasStyle;
        uint32_t co2Colour;
        uint32_t wellTrackColour;
    };
    const Case cases[] = {
        {1, false, " TOT ", 2, 0, 0x00009B},
        {1, true, " HW ", 2, 0, 0x00009B},
        {88, true, "TG", 2, 0, 0x00009B},
        {16, false, " TOT ", 0, 0, 0x00009B},
        {21, false, " TOT ", 2, kGreen, 0x00009B},
        {35, false, " TOT ", 2, 0, 0x000080},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        window.siteProfile = c.profile;
        window.hotWireTotal = c.hotWire;
        // The reset rebuilds the defaults on each pass; otherwise the file saved by the previous
        // case could be read back.
        window.InitColourTable(1);
        const ColourTable& t = window.colourTable;
        EXPECT_EQ(FixedText(t[0].name), c.totalGasName);
        EXPECT_EQ(t[0].style, c.totalGasStyle);
        EXPECT_EQ(t[12].colour, c.co2Colour);
        EXPECT_EQ(t[63].colour, c.wellTrackColour);
        EXPECT_EQ(t[63].width, 3);
        EXPECT_EQ(FixedText(t[63].name), " WELL TRACK");
    }
}

// The same variant is set up twice, first for the screen and then with a printer drawing in place.
// Items 0 and 35 change from red and green to black and blue, while item 31 keeps style 2 in both.
TEST_F(ColourTest, DisplaySwitchVariantKeepsItsScreenColoursOffPaper)
{
    window.openedSettings.profile25Variant = 1;
    window.InitColourTable(1);
    EXPECT_EQ(window.colourTable[0].colour, colours::kRed);
    EXPECT_EQ(window.colourTable[35].colour, kGreen);
    EXPECT_EQ(window.colourTable[8].width, 1);
    EXPECT_EQ(window.colourTable[31].style, 2);

    // This object must stay alive through the second set-up, which takes its paper colours from
    // the printer drawing.
    const PrinterDrawing printer(window);
    window.InitColourTable(1);
    EXPECT_EQ(window.colourTable[0].colour, 0u);
    EXPECT_EQ(window.colourTable[35].colour, kBlue);
    EXPECT_EQ(window.colourTable[2].colour, kBlue);
    EXPECT_EQ(window.colourTable[31].style, 2);
}

// The dotted pen has width 1, while solid pens take widths such as 6 for the slide and 2 for the
// heavy border.
TEST_F(ColourTest, PensFollowTheirItemsAndStyledPensStayThin)
{
    window.InitColourTable(0);
    const gfx::Pen total = window.colourPens[colour_item::kTotalGas];
    EXPECT_EQ(total, (gfx::Pen{gfx::PenStyle::Dot, 1, 0}));
    EXPECT_EQ(window.colourPens[colour_item::kSlide], (gfx::Pen{gfx::PenStyle::Solid, 6, kBlue}));
    EXPECT_EQ(window.colourPens[colour_item::kHeavyBorder], (gfx::Pen{gfx::PenStyle::Solid, 2, 0}));
    EXPECT_EQ(window.colourPens[colour_item::kGrid], (gfx::Pen{gfx::PenStyle::Solid, 1, kLightGrey}));
}

TEST_F(ColourTest, LithologyFillTableCoversEveryKind)
{
    window.InitColourTable(0);
    // A reference, not a copy, so the checks after the second set-up below see the rebuilt table.
    const auto& fills = window.lithologyFillColours;
    ASSERT_EQ(fills.size(), 45u);
    EXPECT_EQ(fills[0], colours::kCyan);
    EXPECT_EQ(fills[1], 0xF8C000u);
    EXPECT_EQ(fills[4], 0xFF8000u);
    EXPECT_EQ(fills[9], 0u);
    EXPECT_EQ(fills[22], 0xFF00FFu);
    for (int kind = 38; kind <= 44; ++kind)
        EXPECT_EQ(fills[kind], kLightGrey) << kind;

    // The option recolours five kinds: kind 1, for example, goes from 0xF8C000 to 0xF800FF.
    window.operatorPresetC = true;
    window.InitColourTable(0);
    for (int kind : {1, 17, 18, 19, 20})
        EXPECT_EQ(fills[kind], 0xF800FFu) << kind;
}

} // namespace
