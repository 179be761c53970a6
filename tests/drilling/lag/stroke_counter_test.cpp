/*
 * Drives the stroke counter pulse by pulse and checks what it derives: strokes per minute, pumped
 * volume, the lag depth and the bottoms-up count. SetUp fills the pump data before it makes the
 * counter and calls LoadLagData, and PulseAfter then runs one counting tick per pulse. Strokes of
 * a pump on the hole add to the cumulative volume, which the lag depth search compares with the
 * volume noted when a foot was drilled. The last test goes through the acquisition's switch
 * instead.
 */
#include <gtest/gtest.h>

#include "LagRigFixture.h"
#include "wits/Wits.h"

namespace {

// Drilling over 1000..5000 ft with the counter made by hand; pump 1 on the hole with 0.1 bbl a
// stroke, pump 2 off it.
class StrokeCounter : public LagRigFixture {
protected:
    void SetUp() override
    {
        StartDrillingWell(1000, 5000, 30);
        LAGTABLE& lag = Drilling().lagData;
        SetLagValue(lag, lag_field::kPump1BarrelsPerStroke, 0.1f);
        SetLagValue(lag, lag_field::kPump2BarrelsPerStroke, 0.2f);
        SetLagValue(lag, lag_field::kPumpEfficiency, 1.0f);
        lag.pumpOnHole[0] = 1;
        Clock().strokes = std::make_unique<STROKES>(rig_.acquisition);
        Counter().LoadLagData(true);
    }

    // Needs an existing counter; the switch test, which removes it, looks at the clock's pointer
    // instead.
    STROKES& Counter() { return *Clock().strokes; }

    // The clock moves on by ms, then the pump's pulse comes in and the tick counts it.
    void PulseAfter(int64_t ms, int pump = 0)
    {
        clock_.Advance(ms);
        Drilling().pumpStrokePulse[static_cast<std::size_t>(pump)] = 1;
        Counter().CountPumpStrokes();
    }
};

TEST_F(StrokeCounter, SpmAveragesFiveSamplesWithThePreviousValue)
{
    // Pulses 1200 ms apart are 60000 / 1200 = 50 SPM, so the five samples keep their sum of 250.
    // The quotients 41.67 and 48.5 lose their fractions.
    Counter().spmSamples[0].fill(50);

    PulseAfter(1200);
    EXPECT_EQ(Counter().spm[0], 41) << "(0 + 250) / 6";
    PulseAfter(1200);
    EXPECT_EQ(Counter().spm[0], 48) << "(41 + 250) / 6";

    // A sample over 12 s would be 5 SPM, so the 50 still in slot 2 shows that none was stored.
    PulseAfter(12000);
    EXPECT_EQ(Counter().spm[0], 0) << "a pump quiet for 10 s has stopped";
    EXPECT_EQ(Counter().pumpStrokes[0], 3) << "the late stroke still counts";
    EXPECT_EQ(Counter().spmSamples[0][2], 50) << "and adds no sample";
    EXPECT_FLOAT_EQ(Counter().cumulativeStrokes, 3);
    EXPECT_NEAR(Counter().cumulativePumpedVolume, 0.3, 1e-5);
}

TEST_F(StrokeCounter, APumpNotOnTheHoleCountsOnlyItsOwnStrokes)
{
    PulseAfter(1000, 1);
    PulseAfter(1000, 1);
    EXPECT_EQ(Counter().pumpStrokes[1], 2);
    EXPECT_FLOAT_EQ(Counter().cumulativeStrokes, 0);
    EXPECT_FLOAT_EQ(Counter().cumulativePumpedVolume, 0);
    EXPECT_FLOAT_EQ(Counter().pumpBarrels[1], 0);
}

TEST_F(StrokeCounter, WitsStrokeFlagsAreTakenOncePerTick)
{
    rig_.acquisition.witsLink = std::make_unique<Wits>(rig_.acquisition);
    rig_.acquisition.strokesFromWits = 1;
    rig_.acquisition.witsStrokeFlags[0] = 1;
    rig_.acquisition.witsStrokeFlags[2] = 1;
    // Two ticks on one set of flags: the first clears what it takes, so the second finds nothing
    // to count.
    Counter().CountPumpStrokes();
    Counter().CountPumpStrokes();
    EXPECT_EQ(Counter().pumpStrokes[0], 1);
    EXPECT_EQ(Counter().pumpStrokes[1], 0);
    EXPECT_EQ(Counter().pumpStrokes[2], 1);
    EXPECT_EQ(rig_.acquisition.witsStrokeFlags[0].load(), 0);
}

struct FilledSlot {
    std::size_t slot;
    int32_t depth;
    float pumpedWhenDrilled;
};

struct SearchCase {
    const char* what;
    int32_t currentDepth;
    int32_t ringIndex;
    std::vector<FilledSlot> filled; // each with 100 bbl of annulus
    float pumped;
    int32_t maxGasDepth;
    int32_t lagDepth;
};

TEST_F(StrokeCounter, TheLagDepthIsTheDeepestFootWithItsAnnularVolumePumpedBehindIt)
{
    // A foot qualifies once the volume pumped since it was drilled covers its 100 bbl: 125 - 20 =
    // 105 does, 125 - 30 = 95 does not. The search goes back from the slot before ringIndex and
    // passes from slot 0 to slot 1999 only when the ring has wrapped. At 1500 ft just 500 ft of
    // this well are drilled, so slot 1999 is ignored.
    const SearchCase cases[] = {
        {"newest qualifying slot", 5000, 3, {{0, 4990, 10}, {1, 4992, 20}, {2, 4994, 30}}, 125, 0,
         4992},
        {"wrapped past entry 0", 6000, 1, {{0, 5999, 30}, {1999, 5998, 20}}, 125, 0, 5998},
        {"not wrapped: entry 0 ends it", 1500, 1, {{0, 1499, 30}, {1999, 1498, 20}}, 125, 0, 1500},
        {"none: the deepest gas", 5000, 1, {{0, 4990, 30}}, 50, 4200, 4200},
        {"none: the current depth", 5000, 1, {{0, 4990, 30}}, 50, 1020, 5000},
    };
    Driller& d = Drilling();
    for (const SearchCase& c : cases) {
        d.ZeroLagRings();
        d.lagDepth = 0;
        d.ringIndex = c.ringIndex;
        for (const FilledSlot& f : c.filled) {
            d.depthRing[f.slot] = f.depth;
            d.pumpedVolumeRing[f.slot] = f.pumpedWhenDrilled;
            d.annularVolumeRing[f.slot] = 100;
        }
        rig_.store.currentDepth = c.currentDepth;
        rig_.store.maxGasDepth = c.maxGasDepth;
        Counter().cumulativePumpedVolume = c.pumped;

        Counter().UpdateLagDepth(true);
        EXPECT_EQ(d.lagDepth, c.lagDepth) << c.what;
    }
}

TEST_F(StrokeCounter, TheBottomsUpCountEndsWhenTheLagStrokesArePumped)
{
    // Three strokes of 0.1 bbl fill the 0.3 bbl annulus, so the third pulse ends the count and
    // puts it back to 0.
    Counter().lagStrokes = 3;
    Counter().annularVolume = 0.3f;
    Counter().ToggleBottomsUpCount();
    PulseAfter(1000);
    PulseAfter(1000);
    EXPECT_TRUE(Counter().bottomsUpCounting);
    EXPECT_EQ(Counter().bottomsUpStrokes, 2);
    EXPECT_FALSE(Alarms().Condition(LogAlarm::kBottomsUp));

    PulseAfter(1000);
    EXPECT_FALSE(Counter().bottomsUpCounting);
    EXPECT_EQ(Counter().bottomsUpStrokes, 0);
    EXPECT_EQ(Counter().bottomsUpTime, "12:30 PM");
    EXPECT_TRUE(Alarms().Condition(LogAlarm::kBottomsUp)) << "the lag strokes equal the count";

    Counter().ToggleBottomsUpCount();
    Counter().ToggleBottomsUpCount();
    EXPECT_FALSE(Counter().bottomsUpCounting) << "the button stops a running count";
}

TEST_F(StrokeCounter, TheSwitchMakesAndDeletesTheCounterThroughTheClock)
{
    // SetUp has already made a counter; without this reset the first switch would delete it
    // instead of making one.
    Clock().strokes.reset();
    rig_.acquisition.ToggleLagByStrokes();
    ASSERT_TRUE(Clock().strokes);
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].caption, "Error") << "no lag strokes in the lag data yet";
    EXPECT_FALSE(rig_.redraws.requests.empty());

    rig_.acquisition.ToggleLagByStrokes();
    EXPECT_FALSE(Clock().strokes);

    SwitchDrillingOff();
    ASSERT_FALSE(DrillingOn());
    const int beeps = boxes_.Beeps();
    rig_.acquisition.ToggleLagByStrokes();
    EXPECT_EQ(boxes_.Beeps(), beeps + 1);
}

} // namespace
