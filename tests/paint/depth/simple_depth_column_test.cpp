// Profile 16's depth column and its piecewise gas-scale labels.
#include "paint/ColumnFixture.h"
#include "paint/RendererFixture.h"
#include "paint/depth/SimpleDepthLabels.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

// A depth that divides by 100 is written whole, any other as its remainder: 1120 gives 20, while
// 1200 stays 1200.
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
    // The size is asserted before the elements are read, because an empty list, as codes 1 to 8
    // give, has nothing to index.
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

// The box is found by its left edge, which moves with the number's width: two characters and an
// eighth for "20", four and an eighth for "1200".
TEST_F(RendererTest, ProfileSixteenBoxesTheDepthEveryTwentyFeet)
{
    OpenWell(3000, 16);
    request.trackSwitches.fill(0);
    request.trackSwitches[LogPainter::kSwitchRop] = 1;
    PaintAt(1100);
    const int32_t h = renderer.rowHeight;
    const int32_t u = renderer.charWidth;
    // The row of record D + 2 carries depth D; its box spans two rows above the row's top.
    const int32_t y20 = RowY(1122);
    const int32_t y30 = RowY(1132);
    const int32_t x = renderer.depthTrackX;
    const int32_t boxLeft = x - (2 * u + u / 8);
    // One row above the row's top is the middle of the two-row box, so the pixel lies on its left
    // side, away from the corners. 1130 is no multiple of 20 and leaves the same place white.
    EXPECT_NE(page.Pixel(boxLeft, y20 - h), gfx::kWhite);
    EXPECT_EQ(page.Pixel(boxLeft, y30 - h), gfx::kWhite);
    // "1200" is four characters wide.
    const int32_t y1200 = RowY(1202);
    EXPECT_NE(page.Pixel(x - (4 * u + u / 8), y1200 - h), gfx::kWhite);
}

// ---- On paper: the print geometry, no box, and the gas span's own end rules.
class SimpleColumnPrintTest : public ColumnTest {
protected:
    void SetUp() override
    {
        // The track edges set below are round numbers with gaps between them, so a line that runs
        // past its span shows up on white paper.
        OpenForColumn(16);
        renderer.printPens.fill(gfx::Pen{gfx::PenStyle::Solid, 1, gfx::kBlack});
        // Profile 16 has no printed layout of its own; the printout's edges stand in.
        renderer.printRateTrackX = 40;
        renderer.printRateUnitWidth = 10;
        renderer.printDepthTrackX = 300;
        renderer.printPorTrackX = 320;
        renderer.printLithologyTrackX = 400;
        renderer.printGasTrackX = 600;
        renderer.printGasTrackRight = 1000;
        // These two ends are offsets from the gas track's left edge, not sheet positions: with
        // printGasTrackX at 600 they come to 930 and 850.
        renderer.grids.logGas02To2000EndX = 330;
        renderer.grids.logGas1To10000EndX = 250;
        printer.emplace(*this);
    }
    // The row of record D + 2 carries depth D.
    static int32_t RowTop(int32_t depth) { return kTop + (depth + 2 - 1102) / 2 * kH; }
};

TEST_F(SimpleColumnPrintTest, NumbersWithoutABoxAboveTheLine)
{
    std::vector<RECORD> records = Records(1102, 20);
    DrawColumn(records, 20);
    // Records start at 1102 and go down 2 ft a row, so depth 1120 is at (1122 - 1102) / 2, ten
    // rows below kTop.
    const int32_t y = RowTop(1120);
    const int32_t x = renderer.printDepthTrackX;
    // The number starts a row and a half above the line. The strip over it, up to three rows above
    // the line, must stay blank; the top edge of a two-row box like the screen's would fall in it.
    const auto top = static_cast<int32_t>(y - 1.5 * kH);
    EXPECT_TRUE(SheetInked(x - 3 * kUnit, top, x, top + kH / 2));
    EXPECT_FALSE(SheetInked(x - 3 * kUnit, y - 3 * kH, x, top - 1));
    // The line across the printed rate track, the porosity span and the gas span.
    EXPECT_EQ(sheet.Pixel(renderer.printRateTrackX + 2, y), gfx::kBlack);
    // The 10 is printRateUnitWidth from SetUp. Just past the last rate column the line has to
    // break before it resumes at the porosity track.
    EXPECT_EQ(sheet.Pixel(renderer.printRateTrackX + renderer.rateColumnCount * 10 + 2, y), gfx::kWhite);
    EXPECT_EQ(sheet.Pixel(renderer.printPorTrackX + 2, y), gfx::kBlack);
    EXPECT_EQ(sheet.Pixel(renderer.printGasTrackX + 2, y), gfx::kBlack);
    EXPECT_EQ(sheet.Pixel(renderer.printGasTrackX + 2, RowTop(1130)), gfx::kWhite);
}

struct LineEndCase {
    int32_t u;
    uint16_t gasScaleCode;
    bool gasGridVariant;
    bool sideCurveTracks;
    int32_t end;                          // where the gas span stops
};

class SimpleLineEndTest : public SimpleColumnPrintTest,
                          public ::testing::WithParamInterface<LineEndCase> {};

// Every row gets the case's scale code and the line at 1120 is read at its right end. The pixel
// two before the end must be black and the one just after it white, so the end may be off by a
// pixel without failing.
TEST_P(SimpleLineEndTest, GasSpanEndsByScaleAndGrid)
{
    const LineEndCase c = GetParam();
    ChangeDisplayOptions(renderer,
                         [&](paint::DisplayOptions& o) { o.gasLogScale = c.gasGridVariant; });
    renderer.gasSideCurveTracks = c.sideCurveTracks;
    // The gas switch follows the logarithmic option, so the case with gasGridVariant is the one
    // that runs with the gas track on.
    request.trackSwitches[LogPainter::kSwitchGas] = c.gasGridVariant ? 1 : 0;
    std::vector<RECORD> records = Records(1102, 20);
    for (RECORD& r : records)
        r.gasScaleCode = c.gasScaleCode;
    DrawColumn(records, 20, kH, c.u);
    const int32_t y = RowTop(1120);
    EXPECT_EQ(sheet.Pixel(c.end - 2, y), gfx::kBlack);
    EXPECT_EQ(sheet.Pixel(c.end + 1, y), gfx::kWhite);
}

// Code 1 stops at the track's right edge, 1000. Code 9 stops at 994 with u at 20, and code 10 at
// 1030 with u at 40, past that edge. The logarithmic grid overrides code 9's end with 600 + 250 =
// 850, and the side curve tracks give code 1 the end 600 + 330 = 930.
INSTANTIATE_TEST_SUITE_P(Cases, SimpleLineEndTest,
                         ::testing::Values(LineEndCase{20, 1, false, false, 1000},
                                           LineEndCase{20, 9, false, false, 994},
                                           LineEndCase{40, 10, false, false, 1030},
                                           LineEndCase{20, 9, true, false, 850},
                                           LineEndCase{20, 1, false, true, 930}));

} // namespace
