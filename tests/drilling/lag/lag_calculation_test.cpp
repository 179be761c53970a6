/*
 * Checks the lag arithmetic, the data rules and the washout search directly on a LAGTABLE, with no
 * dialog or rig around them. The tests start from ExampleWell and change single fields through
 * SetLagValue and SetOnHole. ValidateLagData may alter the table it is given, so a table that has
 * been through it is not reused as sound data.
 */
#include <gtest/gtest.h>


#include "drilling/lag/LagCalculation.h"
#include "wellfile/records/ExtChannels.h"

namespace {

using namespace lag_field;

void SetOnHole(LAGTABLE& lag, std::size_t pump, bool onHole)
{
    lag.pumpOnHole[pump] = onHole ? 1 : 0;
}

// 5000 ft: 2000 ft of 8.835-in casing, 3000 ft of 8.5-in open hole, 5000 ft of 5-in drill pipe
// of 4.276 in bore, one pump at 100 SPM of 0.1 bbl at 95 %.
LAGTABLE ExampleWell()
{
    LAGTABLE lag;
    SetLagValue(lag, kCasingId, 8.835f);
    SetLagValue(lag, kCasingLength, 2000);
    SetLagValue(lag, kBitDiameter, 8.5f);
    // The lengths have to be set by hand here and agree with the depth passed later: 2000 + 3000
    // ft of hole and 5000 ft of pipe for a depth of 5000 ft.
    SetLagValue(lag, kOpenHoleLength, 3000);
    SetLagValue(lag, kDrillPipe1Od, 5);
    SetLagValue(lag, kDrillPipe1Id, 4.276f);
    SetLagValue(lag, kDrillPipe1Length, 5000);
    SetLagValue(lag, kPump1BarrelsPerStroke, 0.1f);
    SetLagValue(lag, kPump1StrokesPerMinute, 100);
    SetLagValue(lag, kPumpEfficiency, 0.95f);
    SetOnHole(lag, 0, true);
    return lag;
}

TEST(LagCalculation, TheExampleWell)
{
    LAGTABLE lag = ExampleWell();
    SetLagValue(lag, kMudWeight, 10);
    const LagFigures f = CalculateLag(lag, 5000);
    // The annulus is what pipe and bore leave of the hole: 362.05 - 88.77 - 32.61 is 240.68 bbl to
    // rounding. The pump moves 100 x 0.1 x 0.95 = 9.5 bbl a minute, so the lag is 240.68 / 9.5 =
    // 25.33 min, or about 2533 strokes at 100 a minute.
    EXPECT_NEAR(f.volumes.holeVolume, 362.05, 0.01);
    EXPECT_NEAR(f.volumes.stringVolume, 88.77, 0.01);
    EXPECT_NEAR(f.volumes.displacement, 32.61, 0.01);
    EXPECT_NEAR(f.volumes.annularVolume, 240.68, 0.01);
    EXPECT_NEAR(f.lagMinutes, 25.33, 0.01);
    EXPECT_NEAR(f.lagStrokes, 2533.4, 0.1);
    EXPECT_NEAR(f.hydrostatic, 5000 * 10 * 0.052, 0.01);
    // 2600 less 5000 x 0.465 = 2325 leaves 275.
    EXPECT_NEAR(f.differential, 5000 * 10 * 0.052 - 5000 * 0.465, 0.01);

    SetOnHole(lag, 0, false);
    const LagFigures idle = CalculateLag(lag, 5000);
    EXPECT_EQ(idle.lagMinutes, 0) << "nothing pumped";
    EXPECT_EQ(idle.lagStrokes, 0);
}

struct RuleCase {
    const char* what;
    void (*change)(LAGTABLE&);
    int32_t depth;
    const char* text;
};

TEST(LagCalculation, TheFirstBrokenRuleIsReported)
{
    const RuleCase cases[] = {
        {"sound data", [](LAGTABLE&) {}, 5000, ""},
        {"no casing size",
         [](LAGTABLE& l) {
             SetLagValue(l, kCasingId, 0);
             SetLagValue(l, kCasingLength, 0);
         },
         5000, "Open Hole ID Greater Than Casing ID\n"},
        {"casing without length", [](LAGTABLE& l) { SetLagValue(l, kCasingLength, 0); }, 5000,
         "Casing Length\n"},
        {"no pump output", [](LAGTABLE& l) { SetLagValue(l, kPump1BarrelsPerStroke, 0); }, 5000,
         " BBLS Per Stroke Invalid Data\n"},
        {"pump 2 on the hole without output",
         [](LAGTABLE& l) { SetOnHole(l, 1, true); }, 5000,
         " BBLS Per Stroke Invalid Data Pump 2\n"},
        {"no SPM", [](LAGTABLE& l) { SetLagValue(l, kPump1StrokesPerMinute, 0); }, 5000,
         "SPM = 0\n"},
        {"short DP-1 without size in a shallow hole",
         [](LAGTABLE& l) {
             SetLagValue(l, kDrillPipe1Id, 0);
             SetLagValue(l, kDrillPipe1Length, 80);
             // The pump is stopped as well, yet no text is expected: in a hole this shallow the
             // short DP-1 settles the check before the SPM rule is reached.
             SetLagValue(l, kPump1StrokesPerMinute, 0);
         },
         2000, ""},
        {"DP-1 without size below 2499 ft",
         [](LAGTABLE& l) {
             SetLagValue(l, kDrillPipe1Id, 0);
             SetLagValue(l, kDrillPipe1Length, 80);
         },
         2600, "DP ID out of Range \n"},
    };
    for (const RuleCase& c : cases) {
        // A fresh well for each case, because both the change and the check write to the table.
        LAGTABLE lag = ExampleWell();
        c.change(lag);
        EXPECT_EQ(ValidateLagData(lag, c.depth), c.text) << c.what;
    }
}

TEST(LagCalculation, RulesMendWhatTheyCan)
{
    LAGTABLE lag = ExampleWell();
    SetLagValue(lag, kCasingId, 0);
    SetLagValue(lag, kCasingLength, 0);
    EXPECT_EQ(ValidateLagData(lag, 5000), "Open Hole ID Greater Than Casing ID\n");
    EXPECT_EQ(LagValue(lag, kBitDiameter), 0) << "the open-hole diameter is cleared";

    lag = ExampleWell();
    SetLagValue(lag, kDrillCollarOd, 6.5f);
    SetLagValue(lag, kDrillCollarId, 2.5f);
    SetLagValue(lag, kDrillPipe1Id, 0);
    // 80 ft of DP-1 without a bore in a 2000 ft hole is mended, not refused. Both diameters are
    // taken over, so the 5-in outer size that was sound is replaced too.
    SetLagValue(lag, kDrillPipe1Length, 80);
    EXPECT_EQ(ValidateLagData(lag, 2000), "");
    EXPECT_EQ(LagValue(lag, kDrillPipe1Id), 2.5f) << "DP-1 takes the collar size";
    EXPECT_EQ(LagValue(lag, kDrillPipe1Od), 6.5f);
}

TEST(LagCalculation, TheWashoutRisesUntilTheMeasuredLagIsReached)
{
    // At 9.5 bbl a minute a lag of 30 min needs an annulus of 285 bbl, some 44.3 bbl more than the
    // well has without washout.
    const WashoutSearch found = BackCalculateWashout(ExampleWell(), 5000, 30);
    EXPECT_TRUE(found.reached);
    EXPECT_NEAR(found.lagMinutes, 30, 1e-4) << "the measured minutes stand";
    LAGTABLE check = ExampleWell();
    // The search moves in steps of 0.001, so one step back has to miss the target; this pins the
    // smallest washout that reaches it.
    SetLagValue(check, kWashout, found.washout - 0.001f);
    EXPECT_LT(CalculateLag(check, 5000).lagMinutes, 30) << "one step less falls short";
    SetLagValue(check, kWashout, found.washout);
    EXPECT_GE(CalculateLag(check, 5000).lagMinutes, 30);
}

TEST(LagCalculation, AnUnreachableLagEndsTheSearchAtAWashoutOfOne)
{
    // 500 min would need 4750 bbl in the annulus, far beyond what a washout of 1 adds to this
    // well.
    const WashoutSearch found = BackCalculateWashout(ExampleWell(), 5000, 500);
    EXPECT_FALSE(found.reached);
    EXPECT_NEAR(found.washout, 1.0, 0.01);
    EXPECT_GT(found.lagMinutes, 25.33) << "the last result is kept";

    LAGTABLE idle = ExampleWell();
    SetOnHole(idle, 0, false);
    EXPECT_FALSE(BackCalculateWashout(idle, 5000, 30).reached) << "no pump output";
}

} // namespace
