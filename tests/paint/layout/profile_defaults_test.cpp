#include "paint/LayoutFixture.h"
#include "support/TargetDrawing.h"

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
    window.gasSystem = c.before;
    Layout(c.profile);
    EXPECT_EQ(window.gasSystem, c.after);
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
    window.hotWireTotal = true;
    Layout(1);
    EXPECT_TRUE(window.hotWireTotal) << "without the Hotwire item the option stays on";
    EXPECT_FALSE(window.upperCaseDescriptions);
    Layout(80);
    EXPECT_FALSE(window.hotWireTotal) << "profile 80 offers the item; its default is off";

    Layout(3);
    EXPECT_TRUE(window.hotWireTotal);

    window.hotWireTotal = false;
    Layout(10);
    EXPECT_FALSE(window.hotWireTotal) << "profile 10 leaves Hotwire as it was";
    EXPECT_TRUE(window.extendedMorningReports);

    Layout(28);
    EXPECT_TRUE(window.hotWireTotal);
    EXPECT_TRUE(window.upperCaseDescriptions);
    EXPECT_TRUE(window.plateFontDescriptions);

    Layout(26);
    EXPECT_TRUE(window.extendedMorningReports);
    EXPECT_FALSE(window.plateFontDescriptions);

    Layout(91);
    EXPECT_FALSE(window.extendedMorningReports);

    Layout(106);
    EXPECT_TRUE(window.operatorPresetC);
}

TEST_F(LayoutTest, ListedProfilesMakeAnOddRowHeightEven)
{
    window.screenWidth = 800;
    Layout(10);
    EXPECT_EQ(window.rowHeight, 6);
    EXPECT_EQ(window.charWidth, 7);
    Layout(1);
    EXPECT_EQ(window.rowHeight, 7);
}

TEST_F(LayoutTest, Class2LettersTheDepthsInComicSansFromThePreviousRowHeight)
{
    window.rowHeight = 12;
    Layout(35);
    ASSERT_TRUE(window.depthColumnFont.has_value());
    EXPECT_EQ(window.depthColumnFont->face, "Comic Sans MS");
    EXPECT_EQ(window.depthColumnFont->height, -14);
    EXPECT_EQ(window.depthColumnFont->width, -9);
    EXPECT_EQ(window.flareColumnCounts, (std::array<int32_t, 2>{10, 10}));
    EXPECT_TRUE(window.perFootCompressedRates);
    EXPECT_TRUE(window.extendedMorningReports);
    EXPECT_TRUE(window.upperCaseDescriptions);

    ImageDrawing image(window);
    image.request.image300Dpi = true;
    window.rowHeight = 20;
    Layout(35);
    EXPECT_EQ(window.depthColumnFont->height, -(15 + 2));
}

TEST_F(LayoutTest, Class7SwitchesAlternateFormatAndTheFlareTrackOff)
{
    window.alternateFormat = true;
    window.flareAirPressureTrack = true;
    window.plateFontDescriptions = true;
    Layout(21);
    EXPECT_FALSE(window.alternateFormat);
    EXPECT_FALSE(window.flareAirPressureTrack);
    EXPECT_FALSE(window.plateFontDescriptions);
    EXPECT_TRUE(window.perFootCompressedRates);
    EXPECT_TRUE(window.depthColumnFont.has_value());
}

TEST_F(LayoutTest, Class8SwitchesLinearGasScalesOff)
{
    window.gasLinearScales = true;
    Layout(16);
    EXPECT_FALSE(window.gasLinearScales);
    EXPECT_TRUE(window.hotWireTotal);
    EXPECT_FALSE(window.upperCaseDescriptions);
}

} // namespace
