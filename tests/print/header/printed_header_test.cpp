// The printed header's preparation and the height it answers, drawn on a memory canvas with the
// units set directly: the height table, the refusals, the short header, the double size and the
// units and fonts the header derives.
#include <filesystem>

#include "HeaderFixture.h"
#include "curves/custom/CUSTOMDATA.h"
#include "wellfile/settings/WELLSETTINGS.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

// Draws the printed header on an in-memory canvas and judges it by the height it returns, the
// message boxes it raises and the units it leaves on the window. A test first puts its profile,
// units and switches on the shared window, then calls DrawHeader or PrepareHeaderUnits, so what is
// set early in a test stays in force for its later calls. Row height and width unit start out
// equal at 30. The colour presets are tested apart, as a plain function that needs no window.
class PrintedHeaderTest : public HeaderFixture {
protected:
    PrintedHeaderTest() { SetUnits(30); }

    void SetUnits(int32_t unit)
    {
        // The units go in before LayOut so that the layout is made with them; assigning the two
        // fields alone leaves the earlier layout standing.
        w().printRowHeight = unit;
        w().printWidthUnit = unit;
        LayOut();
    }

    int32_t DrawHeader(PRINTOPTIONS options)
    {
        options.pageWidth = 8.5f;
        // The plain header is 2565 pixels tall and this sheet only 600, which is enough because
        // the tests read the answered height and not the pixels.
        gfx::Bitmap sheet(2600, 600);
        gfx::Canvas dc(sheet);
        return w().DrawPrintedHeader(dc, options, 0);
    }

    void StoreHeaderVariant(uint8_t variant)
    {
        // Loading first keeps the other stored settings as they are. ASSERT_EQ returns from this
        // helper only, so after a failed load nothing is saved and the calling test carries on.
        WELLSETTINGS stored;
        ASSERT_EQ(w().LoadWellSettings(stored), 1);
        stored.headerVariant = variant;
        ASSERT_EQ(w().SaveWellSettings(stored), 1);
    }
};

TEST_F(PrintedHeaderTest, TheHeightFollowsTheProfileTable)
{
    MakeLogo("logo.bmp", qRgb(0, 200, 0));
    struct Case {
        const char* name;
        uint16_t profile;
        int32_t unit;
        bool customTracks;
        bool halfScale;
        bool logo;
        uint8_t variant;
        int32_t height;
    };
    // The plain header is 3.5 rows plus 82: 105 + 2460 = 2565 at 30 pixels a row. At 18 pixels the
    // 3.5 rows give 63 but the rest is 79 rows, so heights do not simply scale with the unit.
    // Custom tracks add 150, five rows of 30. Profiles 17 and 26 come back to 2565 when no logo
    // file is named.
    const Case cases[] = {
        {"all others", 1, 30, false, false, false, 0, 105 + 82 * 30},
        {"custom tracks", 1, 30, true, false, false, 0, 255 + 2460},
        {"18-pixel rows", 1, 18, false, false, false, 0, 63 + 79 * 18},
        {"profile 23", 23, 30, false, false, false, 0, 3099},
        {"profile 23 at half scale", 23, 30, false, true, false, 0, 2835},
        {"profile 17 with a logo", 17, 30, false, false, true, 0, 105 + 2829},
        {"profile 17's variant with a logo", 17, 30, false, false, true, 1, 2526},
        {"profile 17 without a logo", 17, 30, false, false, false, 1, 2565},
        {"a logo row without its logo", 26, 30, false, false, false, 0, 2565},
        {"profile 2 at 18-pixel rows", 2, 18, false, false, false, 0, 63 + 75 * 18},
        {"profile 136", 136, 30, false, false, false, 0, 105 + 2388},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass sets all six inputs, the off values too, because the window and the stored
        // settings carry over from the case before.
        w().siteProfile = c.profile;
        SetUnits(c.unit);
        ChangeDisplayOptions(w(),
                             [&](paint::DisplayOptions& o) { o.customTracksOn = c.customTracks; });
        w().halfScalePrint = c.halfScale;
        SetLetterhead("LOGO", c.logo ? "logo.bmp" : "");
        StoreHeaderVariant(c.variant);
        EXPECT_EQ(DrawHeader(HeaderOptions()), c.height);
        EXPECT_TRUE(boxes_.Boxes().empty());
    }
}

TEST_F(PrintedHeaderTest, WithoutAHeaderNothingIsDrawnAndProfile35NeverLooks)
{
    std::filesystem::remove(temp_.File("wells/well.hdr"));
    // Profile 35 goes first, while the box list is still empty, so the single box counted further
    // down can only come from profile 1.
    w().siteProfile = 35;
    EXPECT_EQ(DrawHeader(HeaderOptions()), 0);
    EXPECT_TRUE(boxes_.Boxes().empty());

    w().siteProfile = 1;
    EXPECT_EQ(DrawHeader(HeaderOptions()), 0);
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, "NO HEADER FILE");
    EXPECT_EQ(boxes_.Boxes()[0].caption, "ERROR");
}

TEST_F(PrintedHeaderTest, TheShortHeaderAnswersFourteenRowsOnCoarseScalesAndTheStripsAnswerElse)
{
    PRINTOPTIONS options = HeaderOptions();
    options.fullHeader = 0;
    options.shortHeader = 1;
    // Mode 3 answers a height, 14 rows of 30 = 420. Mode 1 answers 1, which is no height.
    w().scaleMode = 3;
    EXPECT_EQ(DrawHeader(options), 420);
    w().scaleMode = 1;
    EXPECT_EQ(DrawHeader(options), 1);
}

TEST_F(PrintedHeaderTest, TheDoubleSizeHeaderDoublesItsUnitsAndGivesThemBack)
{
    // Profile 25 with variant 1 works with a unit of 60: 3.5 * 60 + 82 * 60 = 5130, twice 2565.
    // The window must read 30 again afterwards, or the next thing laid out would come out double.
    w().siteProfile = 25;
    w().openedSettings.profile25Variant = 1;
    EXPECT_EQ(DrawHeader(HeaderOptions()), 210 + 82 * 60);
    EXPECT_EQ(w().printRowHeight, 30);
    EXPECT_EQ(w().printWidthUnit, 30);

    PRINTOPTIONS shortHeader = HeaderOptions();
    shortHeader.shortHeader = 1;
    (void)DrawHeader(shortHeader);
    EXPECT_EQ(w().printRowHeight, 30);
    EXPECT_EQ(w().printWidthUnit, 30);

    // The header page of the header dialogs prints it at its normal size.
    w().headerOnlyPrint = true;
    EXPECT_EQ(DrawHeader(HeaderOptions()), 2565);
}

TEST_F(PrintedHeaderTest, UnitsAndFontBaseFollowTheRowUnit)
{
    struct Case {
        uint16_t profile;
        int32_t unit;
        int32_t fontBase;
        int32_t logWidening;
    };
    const Case cases[] = {
        {1, 30, 27, 0}, {1, 36, 31, 0}, {17, 36, 31, 144}, {136, 36, 31, 144}, {1, 60, 56, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "profile " << c.profile << " unit " << c.unit);
        w().siteProfile = c.profile;
        SetUnits(c.unit);
        // Taken before the call, since PrepareHeaderUnits itself widens printLogWidth for some
        // profiles: by 144, four units of 36, for 17 and 136.
        const int32_t logWidth = w().printLogWidth;
        PrintedHeader header;
        w().PrepareHeaderUnits(header);
        EXPECT_EQ(header.units.fontBase, c.fontBase);
        EXPECT_EQ(header.units.lineStep, static_cast<int32_t>(2.2 * c.unit));
        EXPECT_EQ(header.units.labelX, 2 * c.unit + w().printLeftMargin);
        EXPECT_EQ(w().printLogWidth, logWidth + c.logWidening);
    }
}

TEST_F(PrintedHeaderTest, CustomTracksPrintWithAWidthUnitOfAtLeastTwenty)
{
    w().screenCustomData = std::make_unique<CUSTOMDATA>(w(), w().PageGeometry(), 0);
    w().printRowHeight = 18;
    w().printWidthUnit = 18;
    PrintedHeader header;
    w().PrepareHeaderUnits(header);
    // The heavy pen follows the raised width, not the 18 on the window: a quarter of 20 is 5, a
    // quarter of 18 would be 4.5.
    EXPECT_EQ(header.units.width, 20);
    EXPECT_EQ(header.units.fontBase, 18);
    EXPECT_EQ(header.pens.heavy.width, 5);
}

TEST_F(PrintedHeaderTest, ACustomTrackOfCustomValuesLabelledH2sRaisesTheH2sHeading)
{
    w().reducedLayout = true;
    w().screenCustomData = std::make_unique<CUSTOMDATA>(w(), w().PageGeometry(), 0);
    CUSTOMDATA& custom = *w().screenCustomData;
    auto layout = std::make_unique<CUSTCHARTCFGEX>();
    layout->track[0].Id[0] = 21;
    SetFixedText(layout->track[0].label[0], "CO");
    // The match sits in the second track's second slot and in lower case, so neither the first
    // label nor exact case may decide the answer.
    layout->track[1].Id[1] = 21;
    SetFixedText(layout->track[1].label[1], "h2s");
    ASSERT_EQ(custom.WriteLayout(*layout), 1);
    custom.trackCount = 2;
    EXPECT_TRUE(w().CustomTracksCarryH2s());

    // A track with another curve among its first four keeps the heading away.
    layout->track[0].Id[3] = 5;
    ASSERT_EQ(custom.WriteLayout(*layout), 1);
    EXPECT_FALSE(w().CustomTracksCarryH2s());

    // The layout goes back to the one that answered true, so the reduced layout being off is the
    // only reason left for a false.
    w().reducedLayout = false;
    layout->track[0].Id[3] = 0;
    ASSERT_EQ(custom.WriteLayout(*layout), 1);
    EXPECT_FALSE(w().CustomTracksCarryH2s());
}

TEST(HeaderFillColours, PresetsApplyInOrderAndMagentaWinsFillOne)
{
    const HeaderFills plain = HeaderFillColours(false, false, false);
    EXPECT_EQ(plain[0], gfx::Rgb(0, 192, 248));
    EXPECT_EQ(plain[5], gfx::kWhite);
    const HeaderFills prefixed = HeaderFillColours(true, false, false);
    EXPECT_EQ(prefixed[5], gfx::Rgb(131, 56, 163));
    EXPECT_EQ(prefixed[6], gfx::Rgb(255, 170, 255));
    EXPECT_EQ(prefixed[0], plain[0]);
    const HeaderFills coloured = HeaderFillColours(false, true, false);
    EXPECT_EQ(coloured[0], gfx::Rgb(198, 217, 241));
    EXPECT_EQ(coloured[4], gfx::Rgb(127, 127, 127));
    EXPECT_EQ(coloured[5], gfx::kWhite);
    // With all three flags on, fill 0 is claimed by the second and third presets and the third
    // wins, while fill 6 keeps the colour of the first.
    const HeaderFills all = HeaderFillColours(true, true, true);
    EXPECT_EQ(all[0], gfx::Rgb(255, 0, 248));
    EXPECT_EQ(all[1], gfx::Rgb(64, 129, 210));
    EXPECT_EQ(all[6], gfx::Rgb(255, 170, 255));
}

} // namespace
