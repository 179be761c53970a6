/*
 * Checks how well geometry, pump data and depth records become lag: hole volumes, the per-foot
 * rings, the lag depth and the lag time typed by the user. The tests start a well through the
 * fixture, change the store or the lag data, call one entry point and read the results from the
 * Driller and its clock. ComputeHoleVolumes also hands its lag strokes to the clock's stroke
 * counter, and RebuildLagTables refills the rings and searches the lag depth anew. The lag time
 * tests queue their prompt answers first, because the command opens the prompt while it runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LagRigFixture.h"
#include "platform/sys/FileOps.h"

namespace {

using Names = std::vector<std::string>;

class LagTables : public LagRigFixture {};

// The lag calculator's example: 5000 ft, 2000 ft of 8.835-in casing, 8.5-in open hole, 5000 ft
// of 5-in drill pipe of 4.276 in bore, no washout, one pump at 100 SPM and 0.1 bbl at 95 %.
void DescribeExampleWell(LAGTABLE& lag, bool pumpOnHole)
{
    using namespace lag_field;
    SetLagValue(lag, kCasingId, 8.835f);
    SetLagValue(lag, kCasingLength, 2000);
    SetLagValue(lag, kBitDiameter, 8.5f);
    SetLagValue(lag, kDrillPipe1Od, 5);
    SetLagValue(lag, kDrillPipe1Id, 4.276f);
    SetLagValue(lag, kPump1BarrelsPerStroke, 0.1f);
    SetLagValue(lag, kPump1StrokesPerMinute, 100);
    SetLagValue(lag, kPumpEfficiency, 0.95f);
    lag.pumpOnHole[0] = pumpOnHole ? 1 : 0;
}

TEST_F(LagTables, HoleVolumesOfTheCalculatorsExampleWell)
{
    StartDrillingWell(1000, 1100, 30);
    Driller& d = Drilling();
    Clock().strokes = std::make_unique<STROKES>(rig_.acquisition);
    DescribeExampleWell(d.lagData, true);

    // Hole volume less string volume and displacement: 362.05 - 88.77 - 32.61 gives the annulus,
    // within rounding.
    EXPECT_NEAR(d.ComputeHoleVolumes(5000), 240.68, 0.01);
    using namespace lag_field;
    EXPECT_NEAR(LagValue(d.lagData, kHoleVolume), 362.05, 0.01);
    EXPECT_NEAR(LagValue(d.lagData, kStringVolume), 88.77, 0.01);
    EXPECT_NEAR(LagValue(d.lagData, kDisplacement), 32.61, 0.01);
    EXPECT_NEAR(LagValue(d.lagData, kOpenHoleLength), 3000, 0.01);
    EXPECT_NEAR(LagValue(d.lagData, kDrillPipe1Length), 5000, 0.01);
    // One stroke moves 0.1 * 0.95 = 0.095 bbl, so 240.68 bbl take 2533.4 strokes, which at 100 SPM
    // last 25.33 minutes.
    EXPECT_NEAR(LagValue(d.lagData, kLagMinutes), 25.33, 0.01);
    EXPECT_NEAR(Clock().strokes->lagStrokes, 2533.4, 0.1);

    // With no pump on the hole the annulus is the same and the lag minutes become 1, but the lag
    // strokes stay in both the table and the counter.
    DescribeExampleWell(d.lagData, false);
    EXPECT_NEAR(d.ComputeHoleVolumes(5000), 240.68, 0.01);
    EXPECT_FLOAT_EQ(LagValue(d.lagData, kLagMinutes), 1.0f);
    EXPECT_NEAR(LagValue(d.lagData, kLagStrokes), 2533.4, 0.1) << "kept from the last run";
    EXPECT_NEAR(Clock().strokes->lagStrokes, 2533.4, 0.1);

    // Volumes only: the lag minutes of the last full run stay.
    DescribeExampleWell(d.lagData, true);
    // The 1000 ft taken off are open hole around 5-in pipe, so the annulus shrinks by 45.88 bbl.
    // The pump is on the hole again, so a full run would have replaced the 1 minute left by the
    // run before.
    EXPECT_NEAR(d.ComputeHoleVolumes(4000, true), 194.80, 0.01);
    EXPECT_FLOAT_EQ(LagValue(d.lagData, kLagMinutes), 1.0f);
}

TEST_F(LagTables, RebuildReadsTheLast1001RecordsIntoSlots0To1999)
{
    StartDrillingWell(0, 3000, 30);
    const Driller& d = Drilling();

    // A record covers two feet, so the last 1001 records run from 1000 to 3000 ft and the 2000
    // slots hold feet 1001 to 3000.
    EXPECT_EQ(d.depthRing[0], 1001);
    EXPECT_EQ(d.depthRing[1], 1002);
    EXPECT_EQ(d.depthRing[1999], 3000);
    EXPECT_EQ(d.ringIndex, 0) << "the next foot fills slot 0 again";
    EXPECT_FLOAT_EQ(d.minutesRing[0], kOddFootMinutes);
    EXPECT_FLOAT_EQ(d.minutesRing[1], kEvenFootMinutes);
    EXPECT_FLOAT_EQ(d.cumulativeMinutesRing[1999], 1000 * (kOddFootMinutes + kEvenFootMinutes));
    // 30 minutes at 3000 ft: 0.01 minutes per foot.
    EXPECT_NEAR(d.lagMinutesRing[1500 - 1001], 15.0f, 1e-3);
    EXPECT_NEAR(d.lagMinutesRing[1999], 30.0f, 1e-3);
    // Ten feet of 1.5 minutes: 40 ft per hour.
    EXPECT_NEAR(d.rateFeetPerHour, 40.0f, 1e-3);
    // 30 minutes back from the last foot at 1.5 minutes a foot.
    EXPECT_EQ(d.lagDepth, 2980);
}

TEST_F(LagTables, AnOddCurrentDepthPutsOneMoreFootIntoSlot0WithTheMinutesOfSlot1999)
{
    StartDrillingWell(0, 3000, 30);
    // Records come in two-foot steps, so foot 3001 has none of its own; it is added after the ring
    // is full and overwrites foot 1001 in slot 0.
    rig_.store.currentDepth = 3001;
    Driller& d = Drilling();
    d.RebuildLagTables(0);

    EXPECT_EQ(d.depthRing[0], 3001);
    EXPECT_FLOAT_EQ(d.minutesRing[0], kEvenFootMinutes);
    EXPECT_FLOAT_EQ(rig_.acquisition.lastFootMinutes, kEvenFootMinutes);
    EXPECT_EQ(d.depthRing[1], 1002) << "the rest of the ring as before";
    EXPECT_EQ(d.ringIndex, 1);
}

TEST_F(LagTables, RecordsOutOfSequenceLeaveTheRingsAsTheyWere)
{
    StartDrillingWell(0, 3000, 30);
    Driller& d = Drilling();
    const auto depths = d.depthRing;
    const auto index = d.ringIndex;
    RECORD wrong{};
    // Record 1250 of a well that starts at 0 belongs to 2500 ft, so a depth of 2501 breaks the
    // two-foot sequence within the last 1001 records.
    wrong.depth = 2501;
    ASSERT_EQ(rig_.store.WriteDepthRecords(std::span<const RECORD>(&wrong, 1),
                                           rig_.store.dvwPath, 2500 / 2, 1),
              1);
    boxes_.Clear();

    d.RebuildLagTables(1);

    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text,
              "Invalid Value in data file 2,\nRun Check File Errors, or restart Drevano");
    EXPECT_EQ(boxes_.Boxes()[0].caption, "File Error");
    EXPECT_EQ(d.depthRing, depths);
    EXPECT_EQ(d.ringIndex, index);
}

struct BitCase {
    int32_t currentDepth;
    bool airDrilling;
    bool restarted;
};

TEST_F(LagTables, ALagDepthAtTheBitRestartsTheTimeRingsUnlessAirDrilling)
{
    // The well starts at 1000, so the first two cases lie on either side of a 50-ft mark: 51 ft in
    // restarts the rings, 50 ft in does not. The third repeats 51 ft with air drilling, which
    // prevents the restart.
    const BitCase cases[] = {{1051, false, true}, {1050, false, false}, {1051, true, false}};
    StartDrillingWell(1000, 1052, 30);
    Driller& d = Drilling();
    for (const BitCase& c : cases) {
        rig_.store.currentDepth = c.currentDepth;
        rig_.store.wellSettings.airDrilling = c.airDrilling ? 1 : 0;
        // The cases share one Driller, and the first leaves the index and slot 0 at zero, so this
        // non-zero mark is what shows that a later case did not clear the rings.
        d.minutesRing[5] = 3;
        LagSearchFinds(c.currentDepth);

        Clock().UpdateLagDepth(false);

        EXPECT_EQ(d.lagDepth, c.currentDepth);
        EXPECT_EQ(d.ringIndex == 0 && d.depthRing[0] == 0 && d.minutesRing[5] == 0, c.restarted)
            << c.currentDepth << (c.airDrilling ? " air" : "");
    }
}

TEST_F(LagTables, TheLagAlarmSoundsOnceWhenTheLagDepthReachesAMultipleOfItsInterval)
{
    StartDrillingWell(1000, 5000, 30);
    Drilling().lagAlarmIntervalFt = 10;
    // Only 5120 is a multiple of 10. It comes twice, but the second time the lag depth has not
    // moved, so no second sound is due.
    for (const int32_t depth : {5118, 5119, 5120, 5120, 5121}) {
        LagSearchFinds(depth);
        Clock().UpdateLagDepth(false);
    }
    EXPECT_EQ(sounds_.Played(), Names{"Lag Alarm.wav"});
}

TEST_F(LagTables, AQuietSearchMovesOnlyTheLagDepth)
{
    StartDrillingWell(1000, 5000, 30);
    Drilling().lagAlarmIntervalFt = 10;
    // The search finds 5000 ft, which is at the bit, a multiple of 10 and past this alarm depth,
    // so the restart, the sound and the condition would all be due if the search were not quiet.
    Alarms().settings.lagAlarmDepth = 4000;
    LagSearchFinds(5000);
    Clock().UpdateLagDepth(true);
    EXPECT_EQ(Drilling().lagDepth, 5000);
    EXPECT_EQ(Drilling().ringIndex, 1) << "no restart at the bit";
    EXPECT_TRUE(sounds_.Played().empty());
    EXPECT_FALSE(Alarms().Condition(LogAlarm::kLagDepth));

    Clock().UpdateLagDepth(false);
    EXPECT_TRUE(Alarms().Condition(LogAlarm::kLagDepth));
}

class SetLagTime : public LagRigFixture {
protected:
    // Queues one answer to the prompt. The lambda runs later, inside CmSetLagTime, so it holds its
    // own copy of text, and offered must point to a string that outlives that call.
    void Type(const std::string& text, std::string* offered = nullptr)
    {
        prompts_.Script([text, offered](ui::Dialog& dialog) {
            EXPECT_EQ(dialog.Caption(), "Lag Time");
            EXPECT_EQ(dialog.GetText(ui::InputPromptId), "Enter new lag time (in Minutes)");
            if (offered)
                *offered = dialog.GetText(ui::InputEditId);
            dialog.SetText(ui::InputEditId, text);
            dialog.Press(ui::IDOK);
        });
    }
};

// Out of range, letters, blank or a number with more after it: one refusal, in the wording of
// every number box, and the prompt asks again over the refused text.
TEST_F(SetLagTime, EveryTextThatIsNoLagTimeIsRefusedInOneWordingAndAskedAgain)
{
    StartDrillingWell(1000, 3000, 30);
    boxes_.Clear();
    // 500.01 lies just above the range and -1 below it; 500 is typed last and accepted, so the
    // upper limit is included.
    const std::vector<std::string> refused = {"500.01", "-1", "abc", "", "1e30", "12 min"};
    std::string offered;
    Type(refused.front(), &offered);
    for (std::size_t i = 1; i < refused.size(); ++i)
        Type(refused[i]);
    Type("500");

    rig_.acquisition.CmSetLagTime();

    EXPECT_EQ(offered, "30.00");
    EXPECT_EQ(prompts_.StepsLeft(), 0u);
    ASSERT_EQ(boxes_.Boxes().size(), refused.size());
    for (const auto& box : boxes_.Boxes()) {
        EXPECT_EQ(box.text, "Lag Time must be a number from 0 to 500");
        EXPECT_EQ(box.caption, "Invalid Entry");
    }
    EXPECT_FLOAT_EQ(Clock().lagTime, 500);
}

TEST_F(SetLagTime, ARefusedTextThenCancelKeepsTheLagTime)
{
    StartDrillingWell(1000, 3000, 30);
    boxes_.Clear();
    Type("abc");
    prompts_.Script([](ui::Dialog& dialog) { dialog.Press(ui::IDCANCEL); });

    rig_.acquisition.CmSetLagTime();

    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, "Lag Time must be a number from 0 to 500");
    EXPECT_FLOAT_EQ(Clock().lagTime, 30);
}

TEST_F(SetLagTime, LagByStrokesSendsTheLoggerToTheCalculator)
{
    StartDrillingWell(1000, 3000, 30);
    Clock().strokes = std::make_unique<STROKES>(rig_.acquisition);
    boxes_.Clear();

    rig_.acquisition.CmSetLagTime();

    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text,
              "Setup Lag data in Lag Calculator when Using Strokes\nSETUP...LAG CALCULATOR");
    EXPECT_EQ(prompts_.Captions().size(), 0u);
    EXPECT_FLOAT_EQ(Clock().lagTime, 30);
}

TEST_F(SetLagTime, ALagTimeSetFromZeroRebuildsAndCatchesUpWithTheDeepestGas)
{
    StartDrillingWell(0, 3000, 0);
    Driller& d = Drilling();
    ASSERT_EQ(d.lagDepth, 3000) << "no lag time: the lag depth stays at the bit";
    rig_.store.maxGasDepth = 3000;
    Type("30");

    rig_.acquisition.CmSetLagTime();

    EXPECT_FLOAT_EQ(Clock().lagTime, 30);
    EXPECT_EQ(d.depthRing[1999], 3000);
    EXPECT_EQ(d.lagDepth, 3000) << "circulated up to the deepest gas";
    // The rebuild's search gives 2980, and the 20 ft from there to 3000 take 1.5 minutes each: 30
    // minutes, or 1800 seconds of circulation.
    EXPECT_EQ(Clock().circulatingSeconds, 1800);

    // Without the catch-up the lag depth stays where the rebuild's search put it.
    Clock().circulatingSeconds = 0;
    d.RebuildLagTables(0);
    EXPECT_EQ(d.lagDepth, 2980);
}

TEST_F(SetLagTime, CancelKeepsTheLagTime)
{
    StartDrillingWell(1000, 3000, 30);
    prompts_.Script([](ui::Dialog& dialog) { dialog.Press(ui::IDCANCEL); });
    rig_.acquisition.CmSetLagTime();
    EXPECT_FLOAT_EQ(Clock().lagTime, 30);
}

} // namespace
