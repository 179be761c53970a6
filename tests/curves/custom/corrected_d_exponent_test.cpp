// The corrected drilling exponent and the downhole motor's speed, and the depth of cut of the
// drilling monitor that adds the motor's speed to a slow rotary.
#include <gtest/gtest.h>

#include <limits>

#include "curves/custom/CUSTOMDATA.h"
#include "support/window/WindowFoldersFixture.h"
#include "wellfile/records/ExtChannels.h"
#include "wellfile/records/extRecord.h"

namespace {

class DrillingExponent : public WindowFoldersFixture {
protected:
    DrillingExponent() { window.currentMudWeightOut = 9; }
};

// Worked by hand: d = log10(60 / 6000) / log10(240,000 / 8,500,000) = 1.290985.
TEST_F(DrillingExponent, CorrectsTheExponentByTheMudWeight)
{
    EXPECT_NEAR(window.CorrectedDExponent(60, 6000, 240000, 10, 8500000), 1.11812, 1e-5);
    // Lighter than 6 lb/gal is no mud: the default weight of 9 stands in.
    EXPECT_NEAR(window.CorrectedDExponent(60, 6000, 240000, 4, 8500000), 1.11812 * 10 / 9, 1e-5);
    EXPECT_EQ(window.CorrectedDExponent(60, 0, 240000, 10, 8500000), 0);
}

TEST_F(DrillingExponent, TheDefaultMudWeightIsTheLastEnteredOrNine)
{
    window.currentMudWeightOut = 3.5f;
    EXPECT_EQ(window.DefaultMudWeight(), 9.0f);
    window.currentMudWeightOut = 5;
    EXPECT_EQ(window.DefaultMudWeight(), 5.0f);
    window.currentMudWeightOut = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(window.DefaultMudWeight(), 9.0f);
}

// The exports pass what their rows hold; a logarithm without an answer gives no exponent.
TEST_F(DrillingExponent, ArgumentsWithoutALogarithmGiveZero)
{
    struct Case {
        const char* what;
        double rop, rpm, wob, bit;
    };
    const Case cases[] = {
        {"no rate", 0, 6000, 240000, 8500000},
        {"negative speed", 60, -6000, 240000, 8500000},
        {"no weight on bit", 60, 6000, 0, 8500000},
        {"no bit", 60, 6000, 240000, 0},
        {"weight equal to the bit term", 60, 6000, 8500000, 8500000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(window.CorrectedDExponent(c.rop, c.rpm, c.wob, 10, c.bit), 0) << c.what;
}

class MotorSpeed : public WindowFoldersFixture {
protected:
    MotorSpeed() : state(window, window.PageGeometry(), 0) {}

    void Pump(std::size_t pump, float barrels, float efficiency)
    {
        SetLagValue(state.lagTable, lag_field::kPumpBarrelsPerStroke[pump], barrels);
        SetLagValue(state.lagTable, lag_field::kPumpEfficiency + 4 * pump, efficiency);
        state.lagTable.pumpOnHole[pump] = 1;
    }

    CUSTOMDATA state;
};

TEST_F(MotorSpeed, TurnsWithThePumpedGallons)
{
    // Revolutions per gallon 0 count as 0.33: 0.33 x 42 x 0.1 x 120.
    EXPECT_NEAR(state.MotorRpm(0, 120, 0.1f), 166.32, 1e-3);
    EXPECT_NEAR(state.MotorRpm(0.5f, 100, 0.2f), 420, 1e-3);
}

TEST_F(MotorSpeed, WithoutAnOutputTheLagTablesPumpsOnTheHoleServe)
{
    // Nothing on the hole: no output, no speed.
    EXPECT_EQ(state.MotorRpm(1, 100, 0), 0);

    Pump(0, 0.1f, 0.95f);
    EXPECT_NEAR(state.MotorRpm(1, 100, 0), 1 * 42 * 0.095 * 100, 1e-3);

    // Both pumps: the mean of their outputs at their efficiencies; the third never counts.
    Pump(0, 0.1f, 0.9f);
    Pump(1, 0.12f, 1.0f);
    Pump(2, 5.0f, 1.0f);
    EXPECT_NEAR(state.MotorRpm(1, 100, 0), 1 * 42 * 0.105 * 100, 1e-3);

    // A pump on the hole without an output adds nothing and is not counted.
    Pump(1, 0, 1.0f);
    EXPECT_NEAR(state.MotorRpm(1, 100, 0), 1 * 42 * 0.09 * 100, 1e-3);
}

TEST_F(MotorSpeed, TheDepthOfCutAddsTheMotorToASlowRotary)
{
    window.screenCustomData = std::make_unique<CUSTOMDATA>(window, window.PageGeometry(), 0);
    extRecord record;
    SetExtChannel(record, ext_channel::kRotarySpeed, 60);
    SetExtChannel(record, ext_channel::kMotorRevsPerGallon, 0.33f);
    SetExtChannel(record, ext_channel::kPumpSpm, 100);
    SetExtChannel(record, ext_channel::kBarrelsPerStroke, 0.1f);
    // 60 RPM at the table and 138.6 from the motor; 60 ft/h.
    EXPECT_NEAR(window.acquisition.ComputeDepthOfCut(record, 1), 60 / (5 * 198.6), 1e-6);

    // From 100 RPM on the table turns the bit alone.
    SetExtChannel(record, ext_channel::kRotarySpeed, 100);
    EXPECT_NEAR(window.acquisition.ComputeDepthOfCut(record, 1), 60 / (5 * 100.0), 1e-6);
}

} // namespace
