// The drilling-rate curve read back from rendered pixels: wrapped off-scale runs over the grid,
// the highlight shading, the pens of the offset well and of the reversed track, the styled pen's
// copies, and the live rows of drilling mode.
#include "RateCurveFixture.h"

namespace {

constexpr gfx::Color kGridColour = gfx::Rgb(200, 220, 240);
constexpr gfx::Color kFillColour = gfx::Rgb(255, 200, 128);
constexpr gfx::Color kShade = gfx::Rgb(0, 128, 255);
constexpr gfx::Color kReverseColour = gfx::Rgb(128, 0, 128);

class RateCurvePixelsTest : public RateCurveTest {
protected:
    void SetUp() override
    {
        RateCurveTest::SetUp();
        request.scaleMode = 2;
        renderer.logTopY = 0;
        renderer.colourTable[colour_item::kOffScaleRatesFill].colour = kFillColour;
        renderer.colourTable[colour_item::kReverseRop].colour = kReverseColour;
    }
};

// 6 min/ft on the 0-to-5 scale lies 5 columns past the edge: the segment runs to the edge and
// the excess comes back in from the left edge, masked over the grid.
TEST_F(RateCurvePixelsTest, AnOffScaleRunWrapsInsideAMaskedPolygon)
{
    page.Fill(kGridColour);
    std::vector<RECORD> records = TwoFootRates(1000, {1, 6, 1});
    ASSERT_EQ(Draw(records, 2, 20), 1);
    // Points (110, 200), (610, 220), (110, 240); the wrapped point lies at 610 - 501 = 109.
    EXPECT_EQ(page.Pixel(300, 200), kRatesColour);
    EXPECT_EQ(page.Pixel(505, 200), kRatesColour);
    EXPECT_EQ(page.Pixel(520, 200), kGridColour);
    EXPECT_EQ(page.Pixel(30, 216), kGridColour & kFillColour);
    EXPECT_EQ(page.Pixel(300, 210), kGridColour);
    // Back inside, the curve goes on from the edge to the next point.
    EXPECT_EQ(page.Pixel(310, 230), kRatesColour);
}

TEST_F(RateCurvePixelsTest, BlockedRunsStopAPixelShortOfTheLimit)
{
    request.rateLineStyle = 0;
    page.Fill(kGridColour);
    std::vector<RECORD> records = TwoFootRates(1000, {1, 6, 1});
    Draw(records, 2, 20);
    // The step at y 200 runs to 509; its excess fills from the left edge down to the next row.
    EXPECT_EQ(page.Pixel(505, 200), kRatesColour);
    EXPECT_EQ(page.Pixel(510, 200), kGridColour);
    EXPECT_EQ(page.Pixel(60, 210), kGridColour & kFillColour);
}

TEST_F(RateCurvePixelsTest, AReversedRunWrapsFromTheRightEdge)
{
    store.wellSettings.reverseRop = 1;
    page.Fill(kGridColour);
    // 6 min/ft reversed lies at 510 - 600 = -90, past the left limit 9.
    std::vector<RECORD> records = TwoFootRates(1000, {1, 6, 1});
    Draw(records, 2, 20);
    EXPECT_EQ(page.Pixel(200, 200), kReverseColour);
    EXPECT_EQ(page.Pixel(490, 216), kGridColour & kFillColour);
}

// Rows that drilled faster than 1 min/ft are shaded between the curve and the 1-min/ft line
// (x 110), except where the curve lies within one column of the left edge.
TEST_F(RateCurvePixelsTest, HighlightShadesFastRowsOfABlockedCurve)
{
    request.rateLineStyle = 0;
    store.wellSettings.rateHighlightBelow = 1.0f;
    std::vector<RECORD> records = TwoFootRates(1000, {2, 0.5f, 0.05f, 2});
    Draw(records, 3, 20);
    // Point 1 (60, 220) shades its row from x 61 to the line; point 2 (15, 240) is too near.
    EXPECT_EQ(page.Pixel(85, 210), kShade);
    EXPECT_EQ(page.Pixel(105, 205), kShade);
    EXPECT_EQ(page.Pixel(85, 230), gfx::kWhite);
    EXPECT_EQ(page.Pixel(150, 210), gfx::kWhite);
    // The curve lies over its shading.
    EXPECT_EQ(page.Pixel(60, 210), kRatesColour);
}

TEST_F(RateCurvePixelsTest, HighlightShadesNothingOnAReversedTrackOrInFeetPerHour)
{
    request.rateLineStyle = 0;
    store.wellSettings.rateHighlightBelow = 1.0f;
    std::vector<RECORD> records = TwoFootRates(1000, {2, 0.5f, 2});
    request.rateFeetPerHour = true;
    Draw(records, 2, 20);
    request.rateFeetPerHour = false;
    store.wellSettings.reverseRop = 1;
    Draw(records, 2, 20);
    for (int32_t x = 10; x < 510; ++x)
        ASSERT_NE(page.Pixel(x, 210), kShade) << x;
}

TEST_F(RateCurvePixelsTest, TheReversedCurveTakesItsOwnColourTwoPixelsWide)
{
    store.wellSettings.reverseRop = 1;
    std::vector<RECORD> records = TwoFootRates(1000, {2, 2});
    Draw(records, 1, 20);
    EXPECT_EQ(page.Pixel(310, 210), kReverseColour);
    EXPECT_TRUE(page.Pixel(309, 210) == kReverseColour || page.Pixel(311, 210) == kReverseColour);
}

// A dashed RATES pen: each segment once per pixel of the item's width, side by side on a steep
// segment, and no more than ten times whatever width a damaged colour file gives.
struct StyledWidthCase {
    const char* name;
    int32_t width;
    int32_t copies;
};

class StyledRatePen : public RateCurvePixelsTest,
                      public ::testing::WithParamInterface<StyledWidthCase> {};

TEST_P(StyledRatePen, DrawsOneCopyPerPixelOfWidthUpToTen)
{
    renderer.colourTable[colour_item::kRates] =
        COLORITEM{kRatesColour, GetParam().width, static_cast<int32_t>(gfx::PenStyle::Dash)};
    std::vector<RECORD> records = TwoFootRates(1000, {2, 2});
    Draw(records, 1, 20);
    const int32_t end = 210 + GetParam().copies;
    for (int32_t x = 210; x < end; ++x) {
        bool inked = false;
        for (int32_t y = 200; y < 220; ++y)
            inked = inked || page.Pixel(x, y) == kRatesColour;
        EXPECT_TRUE(inked) << x;
    }
    EXPECT_FALSE(Inked(end, 200, end + 20, 220));
}

INSTANTIATE_TEST_SUITE_P(Widths, StyledRatePen,
                         ::testing::Values(StyledWidthCase{"Three", 3, 3},
                                           StyledWidthCase{"Ten", 10, 10},
                                           StyledWidthCase{"Damaged", 100000, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RateCurvePixelsTest, TheOffsetCurveIsRedUnlessItIsBeingDragged)
{
    std::vector<RECORD> records = TwoFootRates(1000, {2, 2, 3});
    renderer.hits.offsetCurvePoints = {{1, 1}};
    gfx::Bitmap dragImage(8, 8, gfx::kWhite);
    gfx::Canvas dragCanvas(dragImage);
    renderer.dragDc = &dragCanvas;
    Draw(records, 2, 20, 1);
    bool black = false;
    for (int32_t y = 200; y < 220; ++y) {
        ASSERT_NE(page.Pixel(210, y), gfx::kRed) << y;
        black = black || page.Pixel(210, y) == gfx::kBlack;
    }
    EXPECT_TRUE(black);
    EXPECT_EQ(renderer.hits.offsetCurvePoints, (std::vector<gfx::Point>{{1, 1}}));

    renderer.dragDc = nullptr;
    page.Fill(gfx::kWhite);
    Draw(records, 2, 20, 1);
    EXPECT_EQ(page.Pixel(210, 210), gfx::kRed);
    EXPECT_TRUE(page.Pixel(209, 210) == gfx::kRed || page.Pixel(211, 210) == gfx::kRed);
    ASSERT_EQ(renderer.hits.offsetCurvePoints.size(), 2u + 30u);
    EXPECT_EQ(renderer.hits.offsetCurvePoints[0], (gfx::Point{210, 200}));
    EXPECT_EQ(renderer.hits.offsetCurvePoints[1], (gfx::Point{210, 220}));
    EXPECT_EQ(renderer.hits.offsetCurvePoints[2], (gfx::Point{}));
}

struct LiveCase {
    bool feetPerHour;
};

class LiveRowTest : public RateCurveTest, public ::testing::WithParamInterface<LiveCase> {};

// Each live row is drawn by its own call; the next one starts at the x where this one ended.
TEST_P(LiveRowTest, ANewLiveRowContinuesFromThePreviousOne)
{
    request.scaleMode = 2;
    store.drillingMode = true;
    request.rateFeetPerHour = GetParam().feetPerHour;
    std::vector<RECORD> records = TwoFootRates(1000, {1, 1, 2, 0.5f});
    gfx::Canvas dc(page);
    renderer.DrawRateCurve(dc, &records[1], 1, 20, 200, 0);
    const int32_t endX = renderer.rateCurveEndX;
    renderer.rateCurveEndX = 0;
    renderer.DrawRateCurve(dc, &records[1], 1, 20, 200, 0);
    EXPECT_EQ(renderer.rateCurveEndX, endX);
    const std::vector<gfx::Point> full = Points(records, 2, 20);
    EXPECT_EQ(endX, full[1].x);
    std::vector<gfx::Point> next = Points(records, 1, 20, nullptr, 0, 2);
    EXPECT_EQ(next[0].x, endX);
    // The offset well's curve and the zoom image leave the live end alone.
    renderer.DrawRateCurve(dc, &records[2], 1, 20, 220, 1);
    renderer.zoomRender = true;
    renderer.DrawRateCurve(dc, &records[2], 1, 20, 220, 0);
    EXPECT_EQ(renderer.rateCurveEndX, endX);
}

INSTANTIATE_TEST_SUITE_P(Units, LiveRowTest,
                         ::testing::Values(LiveCase{false}, LiveCase{true}));

TEST_F(RateCurveTest, PaperWithoutARateTrackDrawsNothing)
{
    request.scaleMode = 2;
    const PrinterTarget printer(*this);
    renderer.rateColumnCount = 0;
    std::vector<RECORD> records = TwoFootRates(1000, {2, 2});
    EXPECT_EQ(Draw(records, 1, 20), 0);
    EXPECT_FALSE(Inked(0, 0, page.Width(), page.Height()));
}

} // namespace
