// The rate curve's points in feet per hour: where each scale mode takes its values, where the
// first point starts, how y steps down the rows, and what holds x inside the track.
#include <array>

#include "paint/ValuePlotFixture.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

using Points = std::vector<gfx::Point>;

class FeetPerHourPointsTest : public ValuePlotTest {
protected:
    // Builds the points of `count` from records[1] on at y 200.
    Points Build(std::vector<RECORD>& records, int32_t count, int32_t h,
                 std::size_t room = 64)
    {
        Points points(room);
        const int32_t n = renderer.BuildFeetPerHourPoints(&records[1], points, kRateUnit, count,
                                                        200, h);
        points.resize(static_cast<std::size_t>(n));
        return points;
    }

    // Every record on range type 2: 1 min/ft is 60 ft/hr (x 290), 0.5 min/ft is 120 ft/hr (x 190).
    static void TypeTwo(std::vector<RECORD>& records)
    {
        for (RECORD& r : records)
            r.rateScaleSelector = 2;
    }
};

TEST_F(FeetPerHourPointsTest, OneFootRatesGiveTwoPointsPerRecordAfterTheRecordAbove)
{
    request.scaleMode = 1;
    std::vector<RECORD> records = Run(1000, 3);
    TypeTwo(records);
    records[0].drillRateDeepFoot = 1;
    records[1].drillRateShallowFoot = 0.5f;
    records[1].drillRateDeepFoot = 0;       // no rate: 10 min/ft, 6 ft/hr
    records[2].drillRateShallowFoot = 1;
    records[2].drillRateDeepFoot = 0.5f;
    // An odd row height: the half rows are 5 px, the second one of a record 6.
    const Points points = Build(records, 4, 11);
    const Points expected = {{290, 200}, {190, 205}, {486, 210}, {290, 216}, {190, 221}};
    EXPECT_EQ(points, expected);
}

TEST_F(FeetPerHourPointsTest, TheWellsFirstRecordStartsMidTrack)
{
    request.scaleMode = 1;
    std::vector<RECORD> records = Run(store.startDepth, 1);
    const Points points = Build(records, 2, 10);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0], (gfx::Point{260, 200}));
}

TEST_F(FeetPerHourPointsTest, TwoFootRatesGiveOnePointPerRowAfterTheRowAbove)
{
    request.scaleMode = 2;
    std::vector<RECORD> records = Run(1000, 3);
    TypeTwo(records);
    records[0].drillRateTwoFoot = 0.5f;
    records[1].drillRateTwoFoot = 1;
    records[2].drillRateTwoFoot = 0.5f;
    records[3].drillRateTwoFoot = 1;
    const Points points = Build(records, 3, 10);
    const Points expected = {{190, 200}, {290, 210}, {190, 220}, {290, 230}};
    EXPECT_EQ(points, expected);
}

struct NearStartCase {
    int mode;
    bool reversed;
    int32_t firstX;
};

class NearStartTest : public FeetPerHourPointsTest,
                      public ::testing::WithParamInterface<NearStartCase> {};

// Within 50 ft of the file start nothing lies above the page: the curve starts on the far edge.
TEST_P(NearStartTest, CurveStartsOnTheFarEdge)
{
    const NearStartCase& c = GetParam();
    request.scaleMode = c.mode;
    store.wellSettings.reverseRop = c.reversed ? 1 : 0;
    std::vector<RECORD> records = Run(store.startDepth + 48, 30);
    const Points points = Build(records, 2, 10);
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points[0], (gfx::Point{c.firstX, 200}));
}

INSTANTIATE_TEST_SUITE_P(Modes, NearStartTest,
                         ::testing::Values(NearStartCase{2, false, ValuePlotTest::kRateLeft},
                                           NearStartCase{2, true, ValuePlotTest::kRateRight},
                                           NearStartCase{3, false, ValuePlotTest::kRateLeft},
                                           NearStartCase{4, false, ValuePlotTest::kRateLeft}));

TEST_F(FeetPerHourPointsTest, RatesBeyondTheTrackAreHeldAtItsEdges)
{
    request.scaleMode = 2;
    std::vector<RECORD> records = Run(1000, 2);
    TypeTwo(records);
    records[1].drillRateTwoFoot = 0.01f;   // 6000 ft/hr, past the far edge
    records[2].drillRateTwoFoot = 0.5f;
    store.wellSettings.reverseRop = 1;
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.rateLogScale = true; });
    records[0].drillRateTwoFoot = 60;      // 1 ft/hr, below the logarithmic base
    const Points points = Build(records, 2, 10);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].x, kRateLeft);
    EXPECT_EQ(points[1].x, kRateRight);
}

TEST_F(FeetPerHourPointsTest, WhileDrillingTheScreenCurveContinuesTheLastDraw)
{
    request.scaleMode = 2;
    store.drillingMode = true;
    renderer.rateCurveEndX = 77;
    std::vector<RECORD> records = Run(1000, 2);
    EXPECT_EQ(Build(records, 2, 10)[0].x, 77);
    const PrinterTarget printer(*this);
    EXPECT_NE(Build(records, 2, 10)[0].x, 77);
}

TEST_F(FeetPerHourPointsTest, CoarseRowsStepDownWholeRows)
{
    std::vector<RECORD> records = Run(store.startDepth + 10, 40);
    request.scaleMode = 4;
    const Points rows = Build(records, 3, 10);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3].y, 230);
    // Five-foot rates on the one-inch log: two points a row, the first half row the longer.
    request.scaleMode = 3;
    store.wellSettings.fiveFootRatesOnOneInch = 1;
    const Points halves = Build(records, 4, 11);
    ASSERT_EQ(halves.size(), 5u);
    const std::array<int32_t, 5> ys = {200, 205, 211, 216, 222};
    for (std::size_t i = 0; i < ys.size(); ++i)
        EXPECT_EQ(halves[i].y, ys[i]) << i;
}

// Records from 998 ft on range type 2; the rows start at 1010 ft (mode 3) or 1012 ft (mode 4),
// each point at its group's mean rate.
TEST_F(FeetPerHourPointsTest, CoarseRowsTakeTheirXFromTheGroupMeans)
{
    std::vector<RECORD> records = Run(1000, 20);
    TypeTwo(records);
    for (RECORD& r : records) {
        r.drillRateTwoFoot = 1;
        r.drillRateShallowFoot = 1;
        r.drillRateDeepFoot = 1;
    }
    for (std::size_t i = 6; i <= 10; ++i)
        records[i].drillRateTwoFoot = 0.5f;
    Points points(8);
    request.scaleMode = 3;
    ASSERT_EQ(renderer.BuildFeetPerHourPoints(&records[6], points, kRateUnit, 1, 200, 10), 2);
    EXPECT_EQ(points[0].x, 290);           // the five records above: 1 min/ft
    EXPECT_EQ(points[1].x, 190);           // this row's: 0.5 min/ft
    // Two-inch log: after 1010 ft the row takes two records and the third's first foot.
    records[7].drillRateShallowFoot = records[7].drillRateDeepFoot = 0.5f;
    records[8].drillRateShallowFoot = records[8].drillRateDeepFoot = 0.5f;
    records[9].drillRateShallowFoot = 0.5f;
    request.scaleMode = 4;
    ASSERT_EQ(renderer.BuildFeetPerHourPoints(&records[7], points, kRateUnit, 1, 200, 10), 2);
    EXPECT_EQ(points[0].x, 290);
    EXPECT_EQ(points[1].x, 190);
}

TEST_F(FeetPerHourPointsTest, ProfileWithRecordPointsOnTheOneInchLog)
{
    store.siteProfile = 136;
    request.scaleMode = 3;
    store.wellSettings.fiveFootRatesOnOneInch = 1;
    std::vector<RECORD> records = Run(1000, 4);
    TypeTwo(records);
    records[1].drillRateTwoFoot = 0.5f;
    records[2].drillRateTwoFoot = 1;
    records[3].drillRateTwoFoot = 0.5f;
    // The first point is the first record's own rate; then one record every fifth of a row.
    const Points points = Build(records, 2, 11);
    const Points expected = {{190, 200}, {290, 202}, {190, 205}};
    EXPECT_EQ(points, expected);
}

TEST_F(FeetPerHourPointsTest, NoScaleModeWritesNothing)
{
    request.scaleMode = 0;
    std::vector<RECORD> records = Run(1000, 2);
    Points points(4, gfx::Point{-1, -1});
    EXPECT_EQ(renderer.BuildFeetPerHourPoints(&records[1], points, kRateUnit, 2, 200, 10), 1);
    EXPECT_EQ(points[0], (gfx::Point{-1, -1}));
}

TEST_F(FeetPerHourPointsTest, AShortArrayIsFilledAndNoFurther)
{
    request.scaleMode = 1;
    std::vector<RECORD> records = Run(1000, 10);
    std::vector<gfx::Point> points(4, gfx::Point{-1, -1});
    const int32_t n = renderer.BuildFeetPerHourPoints(&records[1], std::span(points).first(3),
                                                    kRateUnit, 20, 200, 10);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(points[3], (gfx::Point{-1, -1}));
}

} // namespace
