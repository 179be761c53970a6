/*
 * Checks what laying out the log for a profile number does to the gas instrument and to the
 * renderer's display options. A test puts starting values in place, calls Layout with a profile
 * and reads the results back from gasSystem and the renderer. Where a test calls Layout several
 * times, the options left by one profile are the starting state of the next, so the order of those
 * calls is part of what is tested.
 */
#include "paint/LayoutFixture.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

struct GasCase {
    uint16_t profile;
    int before;
    int after;
};

class GasInstrumentTest : public LayoutTest, public ::testing::WithParamInterface<GasCase> {};

TEST_P(GasInstrumentTest, ProfileChoosesTheGasInstrumentWhenItsRuleHolds)
{
    const GasCase& c = GetParam();
    // The start value goes in before Layout because some rules depend on it: profile 100 turns 0
    // into 3 but leaves 1 as it is.
    gasSystem = c.before;
    Layout(c.profile);
    EXPECT_EQ(gasSystem, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, GasInstrumentTest,
    ::testing::Values(GasCase{1, -1, 1}, GasCase{1, 5, 5},      // only when none is chosen
                      GasCase{23, -1, 15}, GasCase{55, -1, 14},
                      GasCase{100, 0, 3}, GasCase{100, 1, 1},   // only while below 1
                      GasCase{34, 5, 7}, GasCase{142, 3, 10},  // always
                      GasCase{38, -1, -1},                     // leaves it alone
                      GasCase{136, 2, 3}, GasCase{136, 4, 4},  // raised to 3
                      GasCase{92, 3, 12}, GasCase{91, -1, 8}, GasCase{37, -1, 8},
                      GasCase{17, -1, 4}, GasCase{21, -1, 6}, GasCase{16, -1, 3},
                      GasCase{52, -1, -1}, GasCase{200, -1, -1})); // class 0 names nothing

TEST_F(LayoutTest, StandardProfilesSetTheirDisplayOptions)
{
    // Switched on by hand first, so that a profile which leaves the option alone (1) can be told
    // from one which resets it (80).
    renderer.hotWireTotal = true;
    Layout(1);
    EXPECT_TRUE(renderer.hotWireTotal) << "without the Hotwire item the option stays on";
    EXPECT_FALSE(renderer.Options().upperCaseDescriptions);
    Layout(80);
    EXPECT_FALSE(renderer.hotWireTotal) << "profile 80 offers the item; its default is off";

    Layout(3);
    EXPECT_TRUE(renderer.hotWireTotal);

    // Profile 3 has just left the option on. Starting again from off shows that profile 10 does
    // not switch it on.
    renderer.hotWireTotal = false;
    Layout(10);
    EXPECT_FALSE(renderer.hotWireTotal) << "profile 10 leaves Hotwire as it was";
    EXPECT_TRUE(renderer.extendedMorningReports);

    Layout(28);
    EXPECT_TRUE(renderer.hotWireTotal);
    EXPECT_TRUE(renderer.Options().upperCaseDescriptions);
    EXPECT_TRUE(renderer.plateFontDescriptions);

    // Profile 28 left the plate font descriptions on, so the false below proves that profile 26
    // clears them.
    Layout(26);
    EXPECT_TRUE(renderer.extendedMorningReports);
    EXPECT_FALSE(renderer.plateFontDescriptions);

    Layout(91);
    EXPECT_FALSE(renderer.extendedMorningReports);

    Layout(106);
    EXPECT_TRUE(renderer.operatorPresetC);
}

TEST_F(LayoutTest, ListedProfilesMakeAnOddRowHeightEven)
{
    // A width of 800 gives a row height of 7. Profile 10 brings it down to 6 and keeps the
    // character width at 7, while profile 1 keeps the odd 7.
    request.screenSize.cx = 800;
    Layout(10);
    EXPECT_EQ(renderer.rowHeight, 6);
    EXPECT_EQ(renderer.charWidth, 7);
    Layout(1);
    EXPECT_EQ(renderer.rowHeight, 7);
}

TEST_F(LayoutTest, Class2LettersTheDepthsInComicSansFromThePreviousRowHeight)
{
    // Must be set before Layout, since the depth font is sized from the row height found on entry:
    // 12 + 2 gives the -14 below.
    renderer.rowHeight = 12;
    Layout(35);
    ASSERT_TRUE(renderer.depthColumnFont.has_value());
    EXPECT_EQ(renderer.depthColumnFont->face, "Comic Sans MS");
    EXPECT_EQ(renderer.depthColumnFont->height, -14);
    EXPECT_EQ(renderer.depthColumnFont->width, -9);
    EXPECT_EQ(renderer.flareColumnCounts, (std::array<int32_t, 2>{10, 10}));
    EXPECT_TRUE(renderer.perFootCompressedRates);
    EXPECT_TRUE(renderer.extendedMorningReports);
    EXPECT_TRUE(renderer.Options().upperCaseDescriptions);

    ImageTarget image(*this);
    image.request.image300Dpi = true;
    // For a 300 dpi image the 20 set here is not what counts: the height comes from 15, giving -17
    // and not -22.
    renderer.rowHeight = 20;
    Layout(35);
    EXPECT_EQ(renderer.depthColumnFont->height, -(15 + 2));
}

TEST_F(LayoutTest, Class7SwitchesAlternateFormatAndTheFlareTrackOff)
{
    // The three options that class 7 has to clear are switched on first, otherwise the false
    // results would prove nothing.
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.alternateFormat = true; });
    renderer.flareAirPressureTrack = true;
    renderer.plateFontDescriptions = true;
    Layout(21);
    EXPECT_FALSE(renderer.Options().alternateFormat);
    EXPECT_FALSE(renderer.flareAirPressureTrack);
    EXPECT_FALSE(renderer.plateFontDescriptions);
    EXPECT_TRUE(renderer.perFootCompressedRates);
    EXPECT_TRUE(renderer.depthColumnFont.has_value());
}

TEST_F(LayoutTest, Class8SwitchesLinearGasScalesOff)
{
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.gasLinearScales = true; });
    Layout(16);
    EXPECT_FALSE(renderer.Options().gasLinearScales);
    EXPECT_TRUE(renderer.hotWireTotal);
    EXPECT_FALSE(renderer.Options().upperCaseDescriptions);
}

} // namespace
