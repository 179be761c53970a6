// Profile 16's depth column and its piecewise gas-scale labels.
#include "PaintFixture.h"
#include "paint/SimpleDepthLabels.h"

namespace {

TEST(SimpleDepthLabelTest, LastTwoDigitsBetweenTheHundreds)
{
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {1120, "20"}, {1140, "40"}, {1160, "60"}, {1180, "80"}, {1200, "1200"}, {20, "20"},
        {100, "100"}};
    for (const auto& [depth, label] : cases)
        EXPECT_EQ(SimpleDepthLabel(depth), label) << depth;
}

TEST(SimpleDepthLabelTest, PiecewiseLabelsOnlyForScalesNineAndTen)
{
    const auto nine = PiecewiseGasScaleLabels(9);
    ASSERT_EQ(nine.size(), 4u);
    EXPECT_STREQ(nine[0], "10");
    EXPECT_STREQ(nine[3], "1k");
    const auto ten = PiecewiseGasScaleLabels(10);
    ASSERT_EQ(ten.size(), 4u);
    EXPECT_STREQ(ten[2], "5000");
    for (uint16_t code = 1; code <= 8; ++code)
        EXPECT_TRUE(PiecewiseGasScaleLabels(code).empty()) << code;
}

TEST_F(PaintTest, ProfileSixteenBoxesTheDepthEveryTwentyFeet)
{
    OpenWell(3000, 16);
    window.trackSwitches.fill(0);
    window.trackSwitches[LogPainter::kSwitchRop] = 1;
    PaintAt(1100);
    const int32_t h = window.rowHeight;
    const int32_t u = window.charWidth;
    // The row of record D + 2 carries depth D; its box spans two rows above the row's top.
    const int32_t y20 = RowY(1122);
    const int32_t y30 = RowY(1132);
    const int32_t x = window.depthTrackX;
    const int32_t boxLeft = x - (2 * u + u / 8);
    EXPECT_NE(page.Pixel(boxLeft, y20 - h), gfx::kWhite);
    EXPECT_EQ(page.Pixel(boxLeft, y30 - h), gfx::kWhite);
    // "1200" is four characters wide.
    const int32_t y1200 = RowY(1202);
    EXPECT_NE(page.Pixel(x - (4 * u + u / 8), y1200 - h), gfx::kWhite);
}

} // namespace
