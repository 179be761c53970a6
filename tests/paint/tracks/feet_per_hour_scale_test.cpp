// Feet-per-hour rates to x on the rate track: the eight piecewise ranges at their segment edges,
// full scale and beyond, the two-decade logarithmic scale, the reversed track and paper.
#include <limits>
#include <string>

#include "paint/ValuePlotFixture.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

// Checks the conversion of a rate to an x position by calling FeetPerHourToX directly, without
// drawing. The same case structure feeds a piecewise suite and a logarithmic suite, which differ
// in the display option they set before the call. The caller passes the edge where the scale
// begins, the right one normally and the left one when reversed, and the reversal setting in the
// store must agree with it. Two further tests cover paper and the extreme rates zero and infinity.
struct MappingCase {
    const char* name;
    float feetPerHour;
    int scaleType;
    uint16_t profile;
    bool reversed;
    int32_t x;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// MappingCase. A failure then prints the case's name instead of its raw bytes.
void PrintTo(const MappingCase& c, std::ostream* os) { *os << c.name; }

class PiecewiseMappingTest : public ValuePlotTest,
                             public ::testing::WithParamInterface<MappingCase> {};

// Range 2 shows how the pieces add up. The first 50 ft/hr take 10 units, giving 510 - 200 = 310.
// The next piece runs at 10 ft/hr a unit, so 51 lies 2 px further on at 308. From 100 ft/hr, at 15
// units, a unit is worth 20 ft/hr, so 120 lies 16 units out at 190.
TEST_P(PiecewiseMappingTest, PlacesTheRateOnItsRange)
{
    const MappingCase& c = GetParam();
    // The profile can change a range's pieces: on range 5, 40 ft/hr lies 20 units out for profile
    // 1 but 15 units out for profile 4.
    store.siteProfile = c.profile;
    store.wellSettings.reverseRop = c.reversed ? 1 : 0;
    const int32_t origin = c.reversed ? kRateLeft : kRateRight;
    // The result is not held to the track: 150 ft/hr on range 1 is 30 units, or 600 px, and gives
    // -90. Holding x inside the edges is expected of the point builder, not of this conversion.
    EXPECT_EQ(renderer.FeetPerHourToX(c.feetPerHour, c.scaleType, kRateUnit, origin), c.x);
}

// Normal track: zero on the right edge (510), one unit is 20 px to the left.
INSTANTIATE_TEST_SUITE_P(
    Ranges, PiecewiseMappingTest,
    ::testing::Values(
        MappingCase{"zero_on_origin", 0, 1, 1, false, 510},
        MappingCase{"type1_full_scale", 125, 1, 1, false, 10},
        MappingCase{"type1_beyond_full_scale_not_held", 150, 1, 1, false, -90},
        MappingCase{"type2_upper_bound_stays_in_first_piece", 50, 2, 1, false, 310},
        MappingCase{"type2_second_piece", 51, 2, 1, false, 308},
        MappingCase{"type2_third_piece_120", 120, 2, 1, false, 190},
        MappingCase{"type2_full_scale", 300, 2, 1, false, 10},
        MappingCase{"type3_full_scale", 450, 3, 1, false, 10},
        MappingCase{"type3_second_piece", 180, 3, 1, false, 510 - 320},
        MappingCase{"type4_full_scale", 600, 4, 1, false, 10},
        MappingCase{"type4_second_piece", 150, 4, 1, false, 510 - 250},
        MappingCase{"type5_single_piece", 40, 5, 1, false, 110},
        MappingCase{"type5_full_scale", 50, 5, 1, false, 10},
        MappingCase{"type5_three_pieces_profile4", 40, 5, 4, false, 210},
        MappingCase{"type5_full_scale_profile64", 120, 5, 64, false, 10},
        MappingCase{"type6_second_piece", 300, 6, 1, false, 510 - 250},
        MappingCase{"type6_full_scale", 800, 6, 1, false, 10},
        MappingCase{"type7_middle_piece", 800, 7, 1, false, 510 - 300},
        MappingCase{"type7_full_scale", 2000, 7, 1, false, 10},
        MappingCase{"type8_full_scale", 2000, 8, 1, false, 10},
        MappingCase{"type0_stays_on_origin", 100, 0, 1, false, 510},
        MappingCase{"type9_stays_on_origin", 100, 9, 1, false, 510},
        MappingCase{"reversed_grows_right", 120, 2, 1, true, 330},
        MappingCase{"reversed_full_scale", 300, 2, 1, true, 510}),
    [](const auto& info) { return std::string(info.param.name); });

class LogMappingTest : public ValuePlotTest,
                       public ::testing::WithParamInterface<MappingCase> {};

// Two decades span 25 units, so one decade is 12.5 units or 250 px. Range 1 starts at 3 ft/hr,
// which puts 30 at 510 - 250 = 260; reversed, 10 + 250 gives the same midpoint. Ranges 2 and 8
// start at 6.
TEST_P(LogMappingTest, TwoDecadesFromTheBaseAcrossTheTrack)
{
    const MappingCase& c = GetParam();
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.rateLogScale = true; });
    store.wellSettings.reverseRop = c.reversed ? 1 : 0;
    const int32_t origin = c.reversed ? kRateLeft : kRateRight;
    EXPECT_EQ(renderer.FeetPerHourToX(c.feetPerHour, c.scaleType, kRateUnit, origin), c.x);
}

INSTANTIATE_TEST_SUITE_P(
    Decades, LogMappingTest,
    ::testing::Values(MappingCase{"type1_base_on_origin", 3, 1, 1, false, 510},
                      MappingCase{"type1_one_decade_half_way", 30, 1, 1, false, 260},
                      MappingCase{"type1_two_decades_far_edge", 300, 1, 1, false, 10},
                      MappingCase{"type2_base_six", 6, 2, 1, false, 510},
                      MappingCase{"type8_one_decade", 60, 8, 1, false, 260},
                      MappingCase{"reversed_half_way", 30, 1, 1, true, 260},
                      MappingCase{"reversed_far_edge", 300, 1, 1, true, 510}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ValuePlotTest, PaperUsesThePrintedTrackWidth)
{
    const PrinterTarget printer(*this);
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.rateLogScale = true; });
    // The printed track is also 25 units wide, so its zero edge is found from the left edge.
    const int32_t printRight = kPrintRateLeft + 25 * kPrintRateUnit;
    // One decade is half the printed width: 12.5 units of 40 px make 500.
    EXPECT_EQ(renderer.FeetPerHourToX(30, 1, kPrintRateUnit, printRight), printRight - 500);
    // The option has to be switched off again, or the next call would still use the logarithmic
    // scale. The piecewise rate of 120 then lies 16 units out, the same count as on screen.
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.rateLogScale = false; });
    EXPECT_EQ(renderer.FeetPerHourToX(120, 2, kPrintRateUnit, printRight), printRight - 16 * 40);
}

TEST_F(ValuePlotTest, AnEndlessRateStaysAFiniteX)
{
    ChangeDisplayOptions(renderer, [&](paint::DisplayOptions& o) { o.rateLogScale = true; });
    const float endless = std::numeric_limits<float>::infinity();
    // The logarithm of infinity is infinite, and converting an infinite float to an integer is
    // undefined in C++. The result must therefore be limited first, yet still lie beyond the far
    // edge.
    EXPECT_LT(renderer.FeetPerHourToX(endless, 1, kRateUnit, kRateRight), kRateLeft);
    // Zero is the opposite extreme, with a logarithm of minus infinity, so it lands on the other
    // side of the origin.
    EXPECT_GT(renderer.FeetPerHourToX(0, 1, kRateUnit, kRateRight), kRateRight);
}

} // namespace
