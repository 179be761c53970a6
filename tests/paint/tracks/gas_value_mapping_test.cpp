// Gas values to x on the gas track's scales and on the composition track.
#include <cmath>
#include <vector>

#include "GasTrackFixture.h"
#include "support/painting/DisplayOptionsChange.h"

// TotalX maps a record whose gases are all zero but the total and returns slot 0, the total's x.
// The other slots follow the order of the list given to Gases, from C1 in slot 1 to NC5 in slot 7.
class Mapping : public GasTrackTest {
protected:
    int32_t TotalX(float total, uint16_t code)
    {
        return Map(Gases({total, 0, 0, 0, 0, 0, 0, 0}, code))[0];
    }
};

// Up to 100 a width is worth 25 units, beyond it 50: 50 lies at 500, 100 at 600 and 150 at 650.
// These are the places of the labels 50, 100 and 150 on code 2's row.
TEST_F(Mapping, RangeSwitchingCode2PutsOneHundredAtFourWidthsAndOneFiftyAtFive)
{
    EXPECT_EQ(Map(Gases({100, 0, 0, 0, 0, 0, 0, 0}, 2))[0], kLeft + 4 * kW);
    EXPECT_EQ(Map(Gases({150, 0, 0, 0, 0, 0, 0, 0}, 2))[0], kLeft + 5 * kW);
    EXPECT_EQ(Map(Gases({50, 0, 0, 0, 0, 0, 0, 0}, 2))[0], kLeft + 2 * kW);
}

// The last value of one range of a scale code, with the place where it has to land.
struct RangeEnd {
    uint16_t code;
    float limit;
    int32_t widths;                       // scale widths right of the origin at the limit
};

class RangeChain : public GasTrackTest, public ::testing::WithParamInterface<RangeEnd> {};

TEST_P(RangeChain, EachRangeEndsWhereTheNextBegins)
{
    const RangeEnd& e = GetParam();
    const auto x = [&](float v) { return Map(Gases({v, 0, 0, 0, 0, 0, 0, 0}, e.code))[0]; };
    EXPECT_EQ(x(e.limit), kLeft + e.widths * kW);
    // The next larger float already falls into the following range. It must give the same pixel,
    // or a curve would jump while crossing the limit.
    EXPECT_EQ(x(std::nextafter(e.limit, 1e9f)), x(e.limit));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, RangeChain,
    ::testing::Values(
        // Code 0 and every code past the table run the seven ranges of code 8.
        RangeEnd{0, 50, 1}, RangeEnd{0, 250, 2}, RangeEnd{0, 500, 3}, RangeEnd{0, 1000, 4},
        RangeEnd{0, 2000, 5}, RangeEnd{0, 4000, 6}, RangeEnd{8, 4000, 6}, RangeEnd{12, 250, 2},
        RangeEnd{2, 100, 4}, RangeEnd{3, 50, 2}, RangeEnd{3, 100, 3}, RangeEnd{4, 100, 2},
        RangeEnd{4, 500, 6}, RangeEnd{5, 500, 5}, RangeEnd{5, 1000, 6}, RangeEnd{6, 500, 2},
        RangeEnd{6, 1000, 3}, RangeEnd{7, 1000, 2}, RangeEnd{7, 2000, 3}, RangeEnd{1, 250, 10}));

TEST_F(Mapping, CodeZeroBeyondTheLastRangeGoesOnAtSixThousandAWidth)
{
    // The sixth range ends with 4000 at 700; the remaining 6000 units fill one more width, to 750,
    // where the label row has its "10k".
    EXPECT_EQ(TotalX(10000, 0), kLeft + 7 * kW);
}

TEST_F(Mapping, FixedLinearFullScaleLiesFiveCellsRightOfTheOrigin)
{
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.gasLinearScales = true; });
    const std::vector<std::pair<uint16_t, float>> fullScales = {
        {1, 25},   {2, 50},    {3, 100},   {4, 250},  {5, 500},  {6, 1000},
        {7, 1500}, {8, 2000},  {9, 2500},  {0, 2000}, {10, 2000}};
    // Codes 0 and 10 share the full scale of code 8. Half of that, 1000 of 2000, lies at 425.
    for (const auto& [code, full] : fullScales)
        EXPECT_EQ(TotalX(full, code), kLeft + 5 * kCell) << code;
    EXPECT_EQ(TotalX(1000, 8), kLeft + 5 * kCell / 2);
}

// Four decades over 200 px give 50 px a decade, so 100 lies at 500. Zero has no logarithm and is
// put at the origin, where 1 lies too. With ppmRangeLog on, 1000 moves from 550 to 480.
TEST_F(Mapping, LogarithmicScaleSpansFourDecadesAndPutsZeroAtTheOrigin)
{
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.gasLogScale = true; });
    EXPECT_EQ(TotalX(0, 1), kLeft);
    EXPECT_EQ(TotalX(1, 1), kLeft);
    EXPECT_EQ(TotalX(100, 1), kLeft + 100);
    EXPECT_EQ(TotalX(10000, 1), kRight);
    // A value under the scale lands left of the track; the painters hold it there.
    EXPECT_LT(TotalX(0.5f, 1), kLeft);
    renderer.ppmRangeLog = true;
    EXPECT_EQ(TotalX(1000, 1), kLeft + 80);
}

TEST_F(Mapping, ElogGridShiftMovesTheFourDecadeScaleOnly)
{
    renderer.gasElogGrid = true;
    renderer.gasElogGridOffset = 7.9f;
    // The shift is cut to whole pixels before it is subtracted: 500 - 7 = 493, whereas cutting 500
    // - 7.9 would give 492. Zero keeps the origin unshifted.
    EXPECT_EQ(TotalX(100, 1), kLeft + 100 - 7);
    EXPECT_EQ(TotalX(0, 1), kLeft);
    renderer.ppmRangeLog = true;
    EXPECT_EQ(TotalX(1000, 1), kLeft + 80);
}

TEST_F(Mapping, PercentModeTakesAZeroTotalGasTestValueAsOneHundred)
{
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.gasLogScale = true; });
    store.wellSettings.chromatographPercent = 1;
    store.wellSettings.totalGasAsPercent = 1;
    RECORD r = Gases({100, 50, 0, 0, 0, 0, 0, 0});
    r.totalGasTestFactor = 0;
    r.gasTestFactors[0] = 50;
    LogPainter::GasValues values{};
    const LogPainter::GasPositions xs = Map(r, &values);
    // 100 units of a 100-unit test gas is 1 %, the middle of the 0.01 % .. 100 % scale.
    EXPECT_FLOAT_EQ(values[0], 100);
    EXPECT_EQ(xs[0], kLeft + 100);
    // C1 is measured by its own test value: 50 units of a 50-unit test gas also give 100.
    EXPECT_FLOAT_EQ(values[1], 100);
    // The 100 is used in the calculation alone; the record keeps its zero test value and its
    // unconverted total.
    EXPECT_FLOAT_EQ(r.totalGasTestFactor, 0);
    EXPECT_FLOAT_EQ(r.totalGas, 100);
}

TEST_F(Mapping, PercentModeConvertsEachComponentByItsOwnOrTheSingleTestValue)
{
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.gasLogScale = true; });
    store.wellSettings.chromatographPercent = 1;
    RECORD r = Gases({0, 5, 50, 0, 0, 0, 0, 20});
    r.gasTestFactors[0] = 50;
    r.gasTestFactors[1] = 500;
    r.gasTestFactors[2] = 0.2f;             // below 1: taken as 1
    r.nc5TestFactor = 40;
    LogPainter::GasValues values{};
    Map(r, &values);
    // A converted value is the reading times 100 over its test value: 5 over 50 and 50 over 500
    // both give 10, and NC5's 20 over 40 gives 50.
    EXPECT_FLOAT_EQ(values[1], 10);
    EXPECT_FLOAT_EQ(values[2], 10);
    EXPECT_FLOAT_EQ(values[7], 50);

    renderer.singleTestFactor = true;
    Map(r, &values);
    // C1's test value of 50 now serves every component, so C2 becomes 50 * 100 / 50 = 100 and NC5
    // becomes 40.
    EXPECT_FLOAT_EQ(values[2], 100);
    EXPECT_FLOAT_EQ(values[7], 40);
    // Without "Draw TG as %" the total stays in units: the sum of the converted gases is not it.
    renderer.hotWireTotal = false;
    Map(r, &values);
    // The sum takes the raw readings, 5 + 50 + 20 = 75; the converted ones would add up to 150.
    EXPECT_FLOAT_EQ(values[0], 75);
}

TEST_F(Mapping, CompositionPlacesEachComponentByItsShareOfC1ToIc5)
{
    LogPainter::GasValues values{};
    // The shares are taken of 30 + 10 = 40. The total of 999 does not count and its slot stays at
    // the origin, while NC5's 40 equals the whole sum and reaches the full 20 cells.
    const LogPainter::GasPositions xs = Map(Gases({999, 30, 10, 0, 0, 0, 0, 40}), &values, true);
    const int32_t origin = kDescriptionX + kCell;
    EXPECT_EQ(xs[0], origin);
    EXPECT_EQ(xs[1], origin + 150);         // three quarters of 20 cells
    EXPECT_EQ(xs[2], origin + 50);
    EXPECT_EQ(xs[3], origin);
    EXPECT_EQ(xs[7], origin + 200);         // NC5 is not part of the sum it is measured by
}

TEST_F(Mapping, CombinedButanesSummedTotalAndC5Plus)
{
    const RECORD r = Gases({100, 10, 5, 3, -4, 2, 6, 1});
    LogPainter::GasValues values{};
    Map(r, &values);
    // A negative reading counts by its size, so -4 becomes 4.
    EXPECT_FLOAT_EQ(values[4], 4);
    EXPECT_FLOAT_EQ(values[0], 100);

    store.wellSettings.combineIc4Nc4 = 1;
    renderer.hotWireTotal = false;
    store.wellSettings.c5PlusOption = 1;
    Map(r, &values);
    // Slot 4 takes both butanes, 4 + 2, and slot 5 is emptied. The summed total still counts each
    // component once: 10 + 5 + 3 + 4 + 2 + 6 + 1 = 31, including the 6 whose slot now reads 0.
    EXPECT_FLOAT_EQ(values[4], 6);
    EXPECT_FLOAT_EQ(values[5], 0);
    EXPECT_FLOAT_EQ(values[0], 31);
    EXPECT_FLOAT_EQ(values[6], 0);

    // The combining option is still set, but under this profile the butanes stay apart.
    store.siteProfile = 60;
    Map(r, &values);
    EXPECT_FLOAT_EQ(values[4], 4);
    EXPECT_FLOAT_EQ(values[5], 2);
}

// Converting a NaN or a float outside the integer's range to an integer is undefined in C++, so
// such values must be caught before the cast. NaN goes to the origin and huge values end right of
// the track, on linear and logarithmic scales alike.
TEST_F(Mapping, DamagedValuesStayOnTheScaleOrAtTheOrigin)
{
    EXPECT_EQ(TotalX(std::nanf(""), 0), kLeft);
    EXPECT_GT(TotalX(1e30f, 0), kRight);
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.gasLogScale = true; });
    EXPECT_EQ(TotalX(std::nanf(""), 0), kLeft);
    EXPECT_GT(TotalX(INFINITY, 0), kRight);
}
