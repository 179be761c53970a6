// The gas ratios and the Haworth and Pixler classes, on the edges of their charts.
#include <gtest/gtest.h>

#include <array>

#include "support/PackedValue.h"
#include "support/acquisition/AcquisitionRig.h"
#include "wellfile/records/RECORD.h"

namespace {

// The defaults let a case list only its lighter gases; {90, 5, 5} leaves iC4 to nC5 at 0.
struct Gases {
    float c1 = 0, c2 = 0, c3 = 0, ic4 = 0, nc4 = 0, ic5 = 0, nc5 = 0;
};

RECORD RecordOf(const Gases& g)
{
    RECORD r{};
    r.c1 = g.c1;
    r.c2 = g.c2;
    r.c3 = g.c3;
    r.ic4 = g.ic4;
    r.nc4 = g.nc4;
    r.ic5 = g.ic5;
    r.nc5 = g.nc5;
    return r;
}

// Puts C1 to nC5 at 1 to 7 with index 0 unused, so iC5 is at index 6.
std::array<float, 8> ArrayOf(const Gases& g)
{
    return {0, g.c1, g.c2, g.c3, g.ic4, g.nc4, g.ic5, g.nc5};
}

struct ClassCase {
    const char* name;
    Gases gases;
    float wetness;
    float balance;
    float character;
    // In the cases below at most one selector answers 1, so each gas mixture falls into a single
    // Haworth class.
    std::array<int, 8> haworth;           // selectors 1..7 at [1..7]
    std::array<int, 5> pixler;            // selectors 1..4 at [1..4]
};

class GasClasses : public ::testing::TestWithParam<ClassCase> {
protected:
    // Declared before the reference below, which is bound to a part of it.
    AcquisitionRig rig;
    Acquisition& acq = rig.acquisition;
};

TEST_P(GasClasses, RatiosAndClassesFollowTheCharts)
{
    const ClassCase& c = GetParam();
    // Not const, because the ratio methods may write into the caller's array, as they do with iC5
    // when it is excluded.
    std::array<float, 8> gas = ArrayOf(c.gases);
    EXPECT_FLOAT_EQ(acq.GasWetnessRatio(gas), c.wetness) << c.name;
    EXPECT_FLOAT_EQ(acq.GasBalanceRatio(gas), c.balance) << c.name;
    EXPECT_FLOAT_EQ(acq.GasCharacterRatio(gas), c.character) << c.name;
    for (int selector = 1; selector <= 7; ++selector) {
        // A new record for each selector: the class methods can zero gases in the record they get,
        // and a shared one would carry that into the next selector.
        RECORD r = RecordOf(c.gases);
        EXPECT_EQ(acq.HaworthGasClass(r, selector), c.haworth[selector])
            << c.name << " " << selector;
    }
    for (int selector = 1; selector <= 4; ++selector) {
        RECORD r = RecordOf(c.gases);
        EXPECT_EQ(acq.PixlerGasClass(r, selector), c.pixler[selector])
            << c.name << " " << selector;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Charts, GasClasses,
    ::testing::Values(
        ClassCase{"no gas", {}, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
        ClassCase{"methane only", {100}, 0, 100000, 0, {0, 1, 0, 0, 0, 0, 0, 0},
                  {0, 0, 0, 0, 0}},
        ClassCase{"light oil", {90, 5, 5}, 10, 19, 0, {0, 0, 0, 1, 0, 0, 0, 0},
                  {0, 2, 2, 0, 0}},
        ClassCase{"no propane", {60, 1, 0}, 1.6393442f, 61000, 0, {0, 0, 0, 0, 1, 0, 0, 0},
                  {0, 1, 0, 0, 0}},
        ClassCase{"C1/C2 exactly on the upper limit", {50.1f, 1, 1}, 3.8387718f, 51.1f, 0,
                  {0, 0, 0, 1, 0, 0, 0, 0}, {0, 2, 2, 0, 0}},
        ClassCase{"wet gas", {40, 20, 20, 10, 10}, 60, 1.5f, 1, {0, 0, 0, 0, 0, 0, 0, 1},
                  {0, 0, 0, 0, 0}},
        ClassCase{"Pixler lower zones", {50, 10, 5, 3, 3, 2, 2}, 33.333332f, 4, 2,
                  {0, 0, 0, 0, 0, 1, 0, 0}, {0, 3, 3, 3, 3}}));

TEST(GasClasses, ARecordWithoutPropaneLosesItsHeavierGases)
{
    AcquisitionRig rig;
    Acquisition& acq = rig.acquisition;
    // C3 is 0 but the heavier gases are not, so the zeros checked below can only come from the
    // call.
    RECORD r = RecordOf({60, 1, 0, 4, 5, 6, 7});
    EXPECT_EQ(acq.PixlerGasClass(r, 1), 1);
    EXPECT_EQ(r.ic4, 0.0f);
    EXPECT_EQ(r.nc4, 0.0f);
    EXPECT_EQ(r.ic5, 0.0f);
    EXPECT_EQ(Value(r.nc5), 0.0f);
    EXPECT_EQ(r.c1, 60.0f);
}

TEST(GasClasses, TheIc5ExclusionZeroesTheCallersIc5)
{
    AcquisitionRig rig;
    Acquisition& acq = rig.acquisition;
    acq.excludeIc5 = true;
    std::array<float, 8> gas = ArrayOf({80, 10, 5, 0, 0, 5});
    // Without iC5 this is 15 / 95 as a percentage; with it the result would be 20.
    EXPECT_FLOAT_EQ(acq.GasWetnessRatio(gas), 15.789474f);
    EXPECT_EQ(gas[6], 0.0f);
    // The call before has zeroed iC5, so it is put back to show that the next method clears it by
    // itself.
    gas[6] = 5;
    (void)acq.GasBalanceRatio(gas);
    EXPECT_EQ(gas[6], 0.0f);
    gas[6] = 5;
    (void)acq.GasCharacterRatio(gas);
    EXPECT_EQ(gas[6], 0.0f);
    RECORD r = RecordOf({80, 10, 5, 0, 0, 5});
    (void)acq.HaworthGasClass(r, 3);
    EXPECT_EQ(r.ic5, 0.0f);
}

} // namespace
