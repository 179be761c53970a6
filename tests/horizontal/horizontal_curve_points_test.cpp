// The point lists of the horizontal view's curves, built from records with no image: rate
// scales and staircases, gas scales, gamma and WRT gamma wrapping, the blanking of old WRT
// values, and lists that stop at their room.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "support/PackedValue.h"
#include "horizontal/HorzDlg.h"
#include "horizontal/LevelTrace.h"
#include "horizontal/RateTrackFrame.h"
#include "horizontal/layers/HorizontalCurves.h"

namespace {

using namespace horizontal_curves;

using namespace rate_track_frame;

// Makes n records 2 ft apart, 10 px each at the 5 px a foot the expected x values use. The other
// fields stay value-initialised, so a test sets just the values it is about.
std::vector<RECORD> Rows(int n, int32_t firstDepth = 6000)
{
    std::vector<RECORD> rows(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        rows[static_cast<std::size_t>(k)].depth = firstDepth + 2 * k;
    return rows;
}

// One row of the table: a rate, its scale code, the side it is measured from, and the y expected
// on a track from 638 down to 798.
struct RateCase {
    float feetPerHour;
    int32_t code;
    bool fromBottom;
    int32_t y;
};

class RateToYTable : public ::testing::TestWithParam<RateCase> {};

TEST_P(RateToYTable, DeflectsByTheScaleCode)
{
    const RateCase c = GetParam();
    EXPECT_EQ(RateToY(c.feetPerHour, c.code, 8, kRateTop, false, c.fromBottom), c.y);
}

// From the bottom the same deflection is measured upwards: 75 ft/hr on code 2 is 100 px, so 738
// counted down from 638 and 698 counted up from 798. The rows with codes 0, 8 and 12 expect no
// deflection at all, so the y stays on the rate top.
INSTANTIATE_TEST_SUITE_P(
    Codes, RateToYTable,
    ::testing::Values(RateCase{75, 2, false, 738},     // 2.5 divisions of 40 px
                      RateCase{150, 2, false, 778},    // 3.5 divisions
                      RateCase{25, 1, false, 678},
                      RateCase{500, 0, false, kRateTop},
                      RateCase{500, 8, false, kRateTop},
                      RateCase{-3, 12, false, kRateTop},
                      RateCase{75, 2, true, 798 - 100},
                      RateCase{150, 2, true, 798 - 140},
                      RateCase{300, 3, false, 638 + 120 + 40},
                      RateCase{1000, 7, false, 638 + 120 + 20}));

TEST(HorizontalRateCurve, LogarithmicRatesSpanTwoDecadesAndAlwaysRiseFromTheStart)
{
    // 6 to 600 ft/hr over the whole 160 px: 60 is half-way.
    EXPECT_EQ(RateToY(60, 2, 8, kRateTop, true, false), kRateTop - 80);
    // A decade is 80 px, so code 1 with 30 ft/hr half-way starts at 3 ft/hr. Measuring from the
    // bottom moves the start from 638 to 798, but the offset is still subtracted, so the curve
    // rises in both cases.
    EXPECT_EQ(RateToY(30, 1, 8, kRateTop, true, true), kBottom - 80);
}

TEST(HorizontalRateCurve, ZeroMinutesPerFootIsOneFootAnHourOrTheLogScaleFloor)
{
    // The record's rates stay zero, which would be a division by zero when minutes per foot are
    // turned into feet per hour.
    std::vector<RECORD> rows = Rows(1);
    Frame f = RateFrame();
    Points out;
    out.Allocate(100);
    Options o{.rateFullScale = 2.5f, .feetPerHour = true};
    // The scale code is taken from the record, so the expected y below is worked out with the same
    // code 1.
    rows[0].rateScaleSelector = 1;
    // An unblocked curve lays two points a record, the shallow foot and then the deep foot.
    ASSERT_EQ(BuildRateCurve(rows, f, o, out), 2);
    EXPECT_EQ(out.rate.points[0].y, RateToY(1, 1, 8, kRateTop, false, false));

    // Zero has no logarithm either, so both feet must land on the bottom line, the low end of the
    // log scale.
    o = Options{.logRop = true, .rateFullScale = 2.5f};
    out.Allocate(100);
    ASSERT_EQ(BuildRateCurve(rows, f, o, out), 2);
    EXPECT_EQ(out.rate.points[0].y, kBottom);
    EXPECT_EQ(out.rate.points[1].y, kBottom);
}

TEST(HorizontalRateCurve, BlockedRopMakesAStaircaseOfFourPointsARecord)
{
    std::vector<RECORD> rows = Rows(2);
    rows[0].drillRateShallowFoot = 1;
    rows[0].drillRateDeepFoot = 2;
    rows[1].drillRateShallowFoot = 0.5f;
    rows[1].drillRateDeepFoot = 1.5f;
    const Frame f = RateFrame();
    for (const bool feetPerHour : {false, true}) {
        Points out;
        out.Allocate(100);
        const Options o{.blockedRop = true, .rateFullScale = 5, .feetPerHour = feetPerHour};
        // Ten points are the opening one, four for each of the two records, and a closing one that
        // brings the trace back to its base line.
        ASSERT_EQ(BuildRateCurve(rows, f, o, out), 10) << feetPerHour;
        const auto& p = out.rate.points;
        // Feet per hour deflect down from the track's top and minutes per foot up from its bottom,
        // so the staircase opens and closes on a different line in each mode.
        const int32_t base = feetPerHour ? kRateTop : kBottom;
        EXPECT_EQ(p.front(), (gfx::Point{50, base}));
        for (int k = 0; k < 2; ++k) {
            // Picks point i of record k's four; the 1 skips the opening point. Points 0 and 1 are
            // the level step of the shallow foot, 2 and 3 that of the deep foot, each 5 px wide.
            const auto at = [&](int i) { return p[static_cast<std::size_t>(1 + 4 * k + i)]; };
            const int32_t x = 50 + 10 * k;
            EXPECT_EQ(at(0).x, x);
            EXPECT_EQ(at(1), (gfx::Point{x + 5, at(0).y}));
            EXPECT_EQ(at(2).x, x + 5);
            EXPECT_EQ(at(3), (gfx::Point{x + 10, at(2).y}));
        }
        if (!feetPerHour)
            EXPECT_EQ(p[1].y, kBottom - 32); // 1 min/ft of 5 over 160 px
        EXPECT_EQ(p.back(), (gfx::Point{70, base}));
    }
}

TEST(HorizontalRateCurve, MinutesPerFootPastFullScaleWrapsIntoTheBackupTrace)
{
    std::vector<RECORD> rows = Rows(1);
    rows[0].drillRateShallowFoot = 3.5f; // 1 min/ft past the 2.5 scale: 64 px from the bottom
    rows[0].drillRateDeepFoot = 1;
    Points out;
    out.Allocate(100);
    (void)BuildRateCurve(rows, RateFrame(), Options{.rateFullScale = 2.5f}, out);
    // One value past full scale is enough to set the flag for the whole trace.
    EXPECT_TRUE(out.rateWrapped);
    // The main trace is held at the top of the track, and the excess goes into the backup list
    // under the same index: 3.5 - 2.5 = 1, and 1 / 2.5 of 160 px is 64.
    EXPECT_EQ(out.rate.points[0].y, kRateTop);
    EXPECT_EQ(out.rateBackup.points[0].y, kBottom - 64);
    // The deep foot is on scale but still gets a backup point, one pixel above the bottom line,
    // which keeps the two lists in step.
    EXPECT_EQ(out.rateBackup.points[1].y, kBottom - 1);
}

TEST(HorizontalGasCurves, ScaleTheTotalGasAndFallBackToTheSecondScale)
{
    std::vector<RECORD> rows = Rows(2);
    rows[0].totalGas = 50;
    rows[1].totalGas = 50;
    rows[1].gasScaleCode = 11;
    const Frame f = RateFrame();
    Points out;
    out.Allocate(100);
    Options o{.gasScale = 2, .gasScales = HorzDlg::kGasScales};
    BuildGas(rows, f, o, out);
    // Gas lays one point a record, so the next one is a whole column, 10 px, further right. Here
    // 50 units rise 32 px from the gas bottom at 160.
    EXPECT_EQ(out.gas[0].points[0], (gfx::Point{50, 128}));
    EXPECT_EQ(Value(out.gas[0].points[1].x), 60);

    // Vertical scales: 50 of 350 units.
    o.verticalGasScales = true;
    o.gasScales = HorzDlg::kVerticalGasScales;
    // The scale can differ from record to record: code 1 puts 50 units on a 175 unit scale, 8000 /
    // 175 = 45 px and y 115, while the code 11 left on the second record gives 350 units, 22 px
    // and y 138.
    rows[0].gasScaleCode = 1;
    out.Allocate(100);
    BuildGas(rows, f, o, out);
    EXPECT_EQ(out.gas[0].points[0].y, 160 - 50 * 160 / 175);
    EXPECT_EQ(out.gas[0].points[1].y, 160 - 50 * 160 / 350);

    // Logarithmic: 100 units is half of the four decades; CO2 takes NC5, 0 at the bottom.
    o = Options{.logGas = true, .gasScale = 2, .gasScales = HorzDlg::kGasScales};
    rows[0].totalGas = 100;
    out.Allocate(100);
    BuildGas(rows, f, o, out);
    // Four decades over 160 px are 40 px each, so 100 units, two decades up, stand at 160 - 80.
    // The channel checked next holds zero, which has no logarithm and stays on the bottom.
    EXPECT_EQ(Value(out.gas[0].points[0].y), 80);
    EXPECT_EQ(Value(out.gas[7].points[0].y), 160);
}

// Built a part at a time as far as the ranges drawn reach, the gas curves are the whole build's,
// whatever the options, however the parts fall and wherever the lists' room runs out.
TEST(HorizontalGasCurves, BuiltAPartAtATimeAreTheWholeBuild)
{
    std::vector<RECORD> rows = Rows(300);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        RECORD& r = rows[k];
        // Runs from -20 to 879, so the rows hold negative values as well as large ones. The
        // different periods of the other fields keep the channels from agreeing by chance.
        r.totalGas = static_cast<float>((k * 37) % 900) - 20;
        r.c1 = static_cast<float>(k % 50);
        r.co2 = static_cast<float>(k % 7) / 2;
        r.nc5 = static_cast<float>(k % 5) - 1;
        // Codes 0 to 11 in turn make the scale change at every record, so a part that starts
        // mid-list must pick up the right one.
        r.gasScaleCode = static_cast<int16_t>(k % 12);
    }
    struct GasCase {
        const char* name;
        Options options;
        int32_t spanFeet;
    };
    const GasCase cases[] = {
        {"plain", {.gasScale = 3, .gasScales = HorzDlg::kGasScales}, 1000},
        {"vertical scales",
         {.verticalGasScales = true, .gasScales = HorzDlg::kVerticalGasScales}, 1000},
        {"logarithmic", {.logGas = true, .gasScale = 2, .gasScales = HorzDlg::kGasScales}, 1000},
        {"CO2 recorded", {.gasScales = HorzDlg::kGasScales, .co2Recorded = true}, 1000},
        {"the room runs out", {.gasScale = 3, .gasScales = HorzDlg::kGasScales}, 50},
    };
    // The points stand at 50, 60, 70 and so on up to 3040. The partings stop on a column and a
    // pixel to either side of it, ask for less than was already built, stay left of the view, or
    // pass its end.
    const std::vector<std::vector<int32_t>> partings = {
        {0}, {49, 50, 51, 59, 60, 61}, {700, 300, 701, 1600}, {-100, 3049, 3050}, {100000}};
    for (const GasCase& c : cases) {
        Points whole;
        whole.Allocate(c.spanFeet);
        BuildGas(rows, RateFrame(), c.options, whole);
        for (const std::vector<int32_t>& lastXs : partings) {
            SCOPED_TRACE(::testing::Message() << c.name << ", up to " << lastXs.back());
            Points parts;
            parts.Allocate(c.spanFeet);
            // The scales the build took are its own: a table changed after the start counts not.
            std::array<int32_t, 11> scales{};
            std::copy(c.options.gasScales.begin(), c.options.gasScales.end(), scales.begin());
            Options options = c.options;
            options.gasScales = std::span<const int32_t>(scales.data(), c.options.gasScales.size());
            GasBuild build;
            build.Start(rows, RateFrame(), options);
            scales.fill(1);
            int32_t reached = std::numeric_limits<int32_t>::min();
            for (const int32_t lastX : lastXs) {
                build.BuildThrough(lastX, parts);
                // A later part may ask for less, as 300 does after 700, and must not take back
                // what is built, so the furthest x is what counts.
                reached = std::max(reached, lastX);
                const std::vector<gfx::Point>& built = parts.gas[0].points;
                // Even a part that ends left of the view lays a first point.
                ASSERT_FALSE(built.empty());
                // Until the list is complete its last point must lie beyond the range, or the line
                // crossing the range's right edge would have no end: asked for 700, the build must
                // go on to 710.
                if (built.size() < whole.gas[0].points.size())
                    EXPECT_GT(built.back().x, reached) << "the points past the range are built";
            }
            for (std::size_t j = 0; j < parts.gas.size(); ++j) {
                const std::vector<gfx::Point>& all = whole.gas[j].points;
                const std::vector<gfx::Point>& built = parts.gas[j].points;
                // Guards the comparison below, which reads as many points from the whole build as
                // the parts hold.
                ASSERT_LE(built.size(), all.size()) << "channel " << j;
                EXPECT_TRUE(std::equal(built.begin(), built.end(), all.begin())) << "channel " << j;
            }
            // Asking for the largest x finishes the build, and only then must the lists match in
            // full length.
            build.BuildThrough(std::numeric_limits<int32_t>::max(), parts);
            for (std::size_t j = 0; j < parts.gas.size(); ++j)
                EXPECT_EQ(parts.gas[j].points, whole.gas[j].points) << "channel " << j;
        }
    }
}

TEST(HorizontalGasCurves, AStrayScaleIndexReadsTheNearestTableEnd)
{
    std::vector<RECORD> rows = Rows(1);
    rows[0].totalGas = 100;
    Points out;
    out.Allocate(10);
    for (const int32_t index : {0, -4, 99}) {
        out.Allocate(10);
        BuildGas(rows, RateFrame(),
                 Options{.gasScale = index, .gasScales = HorzDlg::kGasScales}, out);
        // Indexes 0 and -4 read the first entry, where 100 units fill the whole 160 px up to y 0;
        // 99 reads the last, where they rise a single pixel. The record's own scale code stays 0
        // so that the option's index is the one tested.
        EXPECT_EQ(out.gas[0].points[0].y, index > 0 ? 160 - 1 : 0) << index;
    }
}

TEST(HorizontalGammaCurve, PastFullScaleWrapsSixtyApiAboveTheBottomLine)
{
    std::vector<CURVERECORD> curve(7000);
    for (std::size_t d = 0; d < curve.size(); ++d)
        curve[d].values[curve_value::kDepth] = static_cast<float>(d);
    // The curve is looked up by depth as index, one entry a foot, so these are the values at 6001
    // and 6002 ft.
    curve[6001].values[curve_value::kGamma] = 260;
    curve[6002].values[curve_value::kGamma] = 100;
    std::vector<RECORD> rows = Rows(2);
    Points out;
    out.Allocate(100);
    const Options o{.gammaFullScale = static_cast<float>(HorzDlg::kGammaScales[4])};
    BuildGamma(rows, RateFrame(), o, CurveSource{curve, 6990}, WellTrack{}, out);
    // An opening point on the bottom line plus one for each of the four feet the two records
    // cover.
    ASSERT_EQ(out.gamma.Count(), 5);
    EXPECT_EQ(out.gamma.points[0], (gfx::Point{50, kBottom}));
    EXPECT_EQ(out.gamma.points[1], (gfx::Point{55, kRateTop}));
    // The scale is 200 API over 160 px, 0.8 px each: 260 is 60 over, and 60 * 0.8 = 48.
    EXPECT_EQ(out.gammaBackup.points[1], (gfx::Point{55, kBottom - 48}));
    EXPECT_EQ(out.gamma.points[2], (gfx::Point{60, kBottom - 80}));
    // A gamma value on scale leaves its backup point on the bottom line itself.
    EXPECT_EQ(out.gammaBackup.points[2].y, kBottom);
    EXPECT_TRUE(out.gammaWrapped);
}

TEST(HorizontalGammaCurve, OnTheWellTrackOffsetsFromTheTraceAndMakesNoBackup)
{
    std::vector<CURVERECORD> curve(7000);
    curve[6001].values[curve_value::kGamma] = 50;
    curve[6002].values[curve_value::kGamma] = 50;
    const PathTrace track = LevelTrace(100, {50, 400});
    const std::vector<float> slope = {0.25f, 2.0f};
    std::vector<RECORD> rows = Rows(2);
    Points out;
    out.Allocate(100);
    const Options o{.gammaOnWellTrack = true, .gammaFullScale = 200};
    BuildGamma(rows, RateFrame(), o, CurveSource{curve, 6990}, WellTrack{&track, slope}, out);
    // t = 0.8 px/API: 40 px across the path; flat rows offset up, steep rows along x.
    EXPECT_EQ(out.gamma.points[1], (gfx::Point{55 + 10 + 3, 360}));
    // With slope 2 the 40 px go along x and 40 / 2 = 20 px up; with slope 0.25 above they go up,
    // and 40 * 0.25 = 10 px along x.
    EXPECT_EQ(out.gamma.points[2], (gfx::Point{60 + 40, 400 - 20}));
    EXPECT_EQ(out.gammaBackup.Count(), 0);
}

TEST(HorizontalWrtGamma, ValuesOlderThanThreeHundredFeetAreBlankedInTheViewCopy)
{
    for (const int32_t profile : {0, 21}) {
        std::vector<RECORD> rows = Rows(250, 9000); // 9000 .. 9498
        for (RECORD& r : rows)
            r.gammaFirst = r.gammaSecond = 100;
        Points out;
        out.Allocate(1000);
        const Options o{.wrtGammaShown = true, .gammaFullScale = 200, .currentDepth = 9500,
                        .siteProfile = profile};
        BuildWrtGamma(rows, RateFrame(), o, out);
        // Profile 21 keeps just the last 150 ft.
        const int32_t keep = profile == 21 ? 150 : 300;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            // The limit itself is kept: with 300 ft, the record at 9200 holds its value and the
            // one at 9198 is blanked.
            const bool old = rows[k].depth < 9500 - keep;
            EXPECT_EQ(rows[k].gammaFirst, old ? 0.0f : 100.0f) << profile << " " << rows[k].depth;
            // Point 0 opens the list and each record adds two, so 2k + 1 is the first value of
            // record k. A blanked value is drawn as zero, on the bottom line.
            EXPECT_EQ(out.wrt.points[2 * k + 1].y, old ? kBottom : kBottom - 80);
        }
        EXPECT_FALSE(out.wrtWrapped);
    }
}

// A view that does not draw the WRT gamma lays none of its points, and still blanks the old
// values in its copy of the rows.
TEST(HorizontalWrtGamma, AViewThatDoesNotDrawItLaysNoPoints)
{
    std::vector<RECORD> rows = Rows(250, 9000);
    for (RECORD& r : rows)
        r.gammaFirst = r.gammaSecond = 100;
    Points out;
    out.Allocate(1000);
    BuildWrtGamma(rows, RateFrame(), Options{.gammaFullScale = 200, .currentDepth = 9500}, out);
    EXPECT_EQ(out.wrt.Count(), 0);
    EXPECT_EQ(out.wrtBackup.Count(), 0);
    // The build writes into the rows it is given, so the blanking has to happen even when it lays
    // no points: 9000 ft is older than the limit of 9200, 9498 ft is not.
    EXPECT_EQ(rows.front().gammaFirst, 0.0f);
    EXPECT_EQ(rows.back().gammaFirst, 100.0f);
}

TEST(HorizontalCurveLists, StopAtTheRoomTheRenderGaveThem)
{
    std::vector<RECORD> rows = Rows(400);
    // 300 API is past the 200 scale, so the records young enough to keep their values wrap and the
    // backup list is put to use too.
    for (RECORD& r : rows)
        r.gammaFirst = r.gammaSecond = 300;
    std::vector<CURVERECORD> curve(8000);
    Points out;
    // Room for 10 ft, against the 799 ft of the records: each list must stop early instead of
    // growing.
    out.Allocate(10);
    const Options o{.blockedRop = true, .wrtGammaShown = true, .gammaFullScale = 200,
                    .gasScales = HorzDlg::kGasScales, .currentDepth = 6800};
    const int32_t span = BuildAll(rows, RateFrame(), o, CurveSource{curve, 7990}, {}, out);
    // The span is that of the records, 2 * 400 - 1, and is not cut down to the room.
    EXPECT_EQ(span, 799);
    EXPECT_EQ(out.rate.Count(), 220);
    EXPECT_EQ(out.gas[0].Count(), 210);
    EXPECT_EQ(out.gamma.Count(), 210);
    EXPECT_EQ(out.wrt.Count(), 310);
    // The backup has less room than the trace it belongs to, so an index valid in one list may be
    // past the end of the other.
    EXPECT_EQ(out.wrtBackup.Count(), 210);
    EXPECT_EQ(out.wrt.points.back().x, 50 + 309 * 5);
}

// A range finds its points by x only among those whose x never fell: gamma on the well track
// and sonic before the view's start fall back, and are drawn whole from the first that does.
TEST(HorizontalCurveLists, KnowHowFarTheirPointsRunInOrderOfX)
{
    struct OrderCase {
        const char* name;
        std::vector<int32_t> xs;
        std::size_t room;
        std::size_t inOrder;
    };
    // The count stops at the first point left of the one before it and does not resume: 50, 40, 60
    // gives 1 although 60 passes both. Equal x values do not end it, since a staircase has
    // vertical steps.
    const OrderCase cases[] = {
        {"empty", {}, 10, 0},
        {"rising", {50, 55, 60}, 10, 3},
        {"level steps count as in order", {50, 50, 55, 55}, 10, 4},
        {"falls at the third", {50, 60, 55, 70, 80}, 10, 2},
        {"falls at the second, rises after", {50, 40, 60}, 10, 1},
        {"falls back to the first x", {50, 60, 50}, 10, 2},
        {"negative x", {-20, -10, -15}, 10, 2},
        {"a point past the room is not kept", {50, 60, 40}, 2, 2},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        PointList list;
        list.Reset(c.room);
        for (const int32_t x : c.xs)
            (void)list.Add({x, 100});
        EXPECT_EQ(list.inOrder, c.inOrder);
        list.Reset(c.room);
        // Reset must also forget that the order was broken, or the point added next would not be
        // counted.
        EXPECT_EQ(list.inOrder, 0u) << "a reset list starts in order";
        (void)list.Add({70, 100});
        EXPECT_EQ(list.inOrder, 1u);
    }
}

} // namespace
