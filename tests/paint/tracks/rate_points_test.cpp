// The rate curve's points in minutes per foot: the eight linear scales and the logarithmic one,
// reversal, the screen correction of the narrow scales, where each scale mode takes its values
// and how the first point is found.
#include <array>

#include "RateCurveFixture.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

using PointList = std::vector<gfx::Point>;

struct RateScaleCase {
    uint16_t code;
    float rate;
    int32_t x;
};

class RateScaleTest : public RateCurveTest, public ::testing::WithParamInterface<RateScaleCase> {};

// Mode 2's second point plots the first record on its own code; the track runs from 10 to 510 in
// units of 20 px.
TEST_P(RateScaleTest, PlacesTheRateOnItsCode)
{
    const RateScaleCase& c = GetParam();
    request.scaleMode = 2;
    std::vector<RECORD> records = TwoFootRates(1000, {1, c.rate}, c.code);
    EXPECT_EQ(Points(records, 1, 20).at(1).x, c.x);
}

INSTANTIATE_TEST_SUITE_P(Codes, RateScaleTest,
                         ::testing::Values(RateScaleCase{1, 2, 210},     // 5u a min/ft
                                           RateScaleCase{4, 10, 210},    // u
                                           RateScaleCase{5, 10, 110},    // u / 2
                                           RateScaleCase{6, 4, 210},     // 2.5u
                                           RateScaleCase{7, 1, 210},     // 10u
                                           RateScaleCase{8, 0.5f, 210},  // 20u
                                           RateScaleCase{8, 0.33f, 142}, // 132 px truncated
                                           RateScaleCase{9, 2, 210},     // past 8: the 0-to-5 scale
                                           RateScaleCase{40, 2, 210},
                                           RateScaleCase{0, 2, 210}, // no code: the 0-to-5 scale
                                           RateScaleCase{
                                               2, 4, 311}, // 4(u - 1) a min/ft, 3 px back on screen
                                           RateScaleCase{3, 10, 381})); // 2(u - 1), 9 px back

TEST_F(RateCurveTest, PaperDrawsTheNarrowScalesOnSixSeventhsOfTheUnit)
{
    request.scaleMode = 2;
    const PrinterTarget printer(*this);
    renderer.rateColumnCount = 25;
    std::vector<RECORD> records = TwoFootRates(1000, {1, 4}, 2);
    // 6 x 40 / 7 = 34 px: 4 x 34 px a min/ft from the printed edge, without correction.
    std::vector<gfx::Point> points(40);
    renderer.ComputeRatePoints(&records[1], points, {}, kPrintRateUnit, 1, 20, 200, 0);
    EXPECT_EQ(points[1].x, kPrintRateLeft + 4 * 4 * 34);
}

TEST_F(RateCurveTest, TheLogarithmicScaleSpansThreeDecadesWhateverTheCode)
{
    request.scaleMode = 2;
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.rateLogScale = true; });
    store.wellSettings.reverseRop = 1;     // never reversed
    std::vector<RECORD> records = TwoFootRates(1000, {100, 0, 1, -3}, 7);
    const PointList points = Points(records, 3, 20);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0].x, kRateRight);     // 100 min/ft
    EXPECT_EQ(points[1].x, kRateLeft);      // no rate: 0.1 min/ft
    EXPECT_EQ(points[2].x, kRateLeft + 166); // one decade of three
    EXPECT_EQ(points[3].x, kRateLeft);
    EXPECT_EQ(records[1].drillRateTwoFoot, 0);
    EXPECT_EQ(records[3].drillRateTwoFoot, -3);
}

TEST_F(RateCurveTest, AReversedTrackPlotsFromItsRightEdge)
{
    request.scaleMode = 2;
    store.wellSettings.reverseRop = 1;
    std::vector<RECORD> records = TwoFootRates(1000, {1, 2, 10}, 1);
    const PointList points = Points(records, 2, 20);
    const PointList expected = {{410, 200}, {310, 220}, {kRateRight - 1000, 240}};
    EXPECT_EQ(points, expected);
    // The narrow scales correct away from the right edge.
    std::vector<RECORD> narrow = TwoFootRates(1000, {1, 4}, 2);
    EXPECT_EQ(Points(narrow, 1, 20)[1].x, kRateRight - 4 * 4 * 19 + 3);
}

TEST_F(RateCurveTest, OneFootRatesGiveTwoPointsPerRecord)
{
    request.scaleMode = 1;
    std::vector<RECORD> records = Run(1000, 2);
    records[0].drillRateDeepFoot = 1;
    records[1].drillRateShallowFoot = 2;
    records[1].drillRateDeepFoot = 3;
    records[2].drillRateShallowFoot = 4;
    records[2].drillRateDeepFoot = 0.5f;
    // An odd row height: half rows of 5 px, the second of a record one more.
    const PointList points = Points(records, 4, 11);
    const PointList expected = {{110, 200}, {210, 205}, {310, 210}, {410, 216}, {60, 221}};
    EXPECT_EQ(points, expected);
}

TEST_F(RateCurveTest, OneFootPointsOfTheNarrowScalesMoveBackByTheirWholeRate)
{
    request.scaleMode = 1;
    store.wellSettings.rateHighlightBelow = 1;
    std::vector<RECORD> records = Run(1000, 1);
    for (RECORD& r : records)
        r.rateScaleCode = 3;
    records[0].drillRateDeepFoot = 5;
    records[1].drillRateShallowFoot = 5;
    std::vector<gfx::Point> highlight;
    const PointList points = Points(records, 2, 10, &highlight);
    EXPECT_EQ(points[0].x, 10 + 190);       // the first point is not corrected
    EXPECT_EQ(points[1].x, 10 + 190 - 5);
    EXPECT_EQ(highlight[1].x, 10 + 38 - 5);
    EXPECT_EQ(highlight[0].x, highlight[1].x);
}

struct FirstRowCase {
    int mode;
    int32_t count;
};

class WellStartTest : public RateCurveTest, public ::testing::WithParamInterface<FirstRowCase> {};

TEST_P(WellStartTest, TheWellsFirstRowStartsMidTrack)
{
    request.scaleMode = GetParam().mode;
    std::vector<RECORD> records = TwoFootRates(store.startDepth, std::vector<float>(12, 4.0f));
    records[0].drillRateDeepFoot = 4;
    const PointList points = Points(records, GetParam().count, 20);
    ASSERT_GE(points.size(), 2u);
    EXPECT_EQ(points[0], (gfx::Point{kRateLeft + 250, 200}));
}

INSTANTIATE_TEST_SUITE_P(Modes, WellStartTest,
                         ::testing::Values(FirstRowCase{1, 2}, FirstRowCase{2, 1},
                                           FirstRowCase{3, 1}, FirstRowCase{4, 1}));

// At the compressed scales a point is the mean of its row's records and the first one the mean
// of the row above. Records run from 998 ft; the rows start at 1010 ft (element 6).
TEST_F(RateCurveTest, CompressedRowsPlotTheirGroupMeans)
{
    request.scaleMode = 3;
    std::vector<RECORD> records = Run(1000, 20);
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i].drillRateTwoFoot = i < 6 ? 1.0f : 3.0f;
    records[6].drillRateTwoFoot = 0.5f;     // the first row's records: 0.5, 3, 3, 3, 3
    const PointList tenFoot = Points(records, 2, 20, nullptr, 0, 6);
    ASSERT_EQ(tenFoot.size(), 3u);
    EXPECT_EQ(tenFoot[0].x, 110);           // the five records above: 1 min/ft
    EXPECT_EQ(tenFoot[1].x, 10 + 250);      // 2.5 min/ft
    EXPECT_EQ(tenFoot[2].x, 10 + 300);
    // Mode 4 after the record at 1010 ft: two records and the third's first foot.
    request.scaleMode = 4;
    for (RECORD& r : records) {
        r.drillRateShallowFoot = 2;
        r.drillRateDeepFoot = 2;
    }
    records[9].drillRateShallowFoot = 4.5f;
    const PointList fiveFoot = Points(records, 2, 20, nullptr, 0, 7);
    ASSERT_EQ(fiveFoot.size(), 3u);
    EXPECT_EQ(fiveFoot[1].x, 10 + 250);     // 12.5 / 5 = 2.5 min/ft
}

TEST_F(RateCurveTest, FiveFootRatesOnTheOneInchLogGiveTwoPointsARow)
{
    request.scaleMode = 3;
    store.wellSettings.fiveFootRatesOnOneInch = 1;
    std::vector<RECORD> records = Run(1000, 20);
    for (RECORD& r : records) {
        r.drillRateShallowFoot = 1;
        r.drillRateDeepFoot = 1;
    }
    const PointList points = Points(records, 4, 11, nullptr, 0, 6);
    ASSERT_EQ(points.size(), 5u);
    const std::array<int32_t, 5> ys = {200, 205, 210, 216, 221};
    for (std::size_t i = 0; i < ys.size(); ++i) {
        EXPECT_EQ(points[i].y, ys[i]) << i;
        EXPECT_EQ(points[i].x, 110) << i;
    }
}

TEST_F(RateCurveTest, ALiveRowStartsWhereTheLastOneEnded)
{
    request.scaleMode = 2;
    store.drillingMode = true;
    renderer.rateCurveEndX = 77;
    std::vector<RECORD> records = TwoFootRates(1000, {1, 2});
    EXPECT_EQ(Points(records, 1, 20)[0].x, 77);
    EXPECT_EQ(Points(records, 1, 20, nullptr, 1)[0].x, 110); // the offset well's curve
    renderer.zoomRender = true;
    EXPECT_EQ(Points(records, 1, 20)[0].x, 110);
    renderer.zoomRender = false;
    const PrinterTarget printer(*this);
    renderer.printRateUnitWidth = kRateUnit;
    renderer.printRateTrackX = kRateLeft;
    EXPECT_EQ(Points(records, 1, 20)[0].x, 110);
}

} // namespace
