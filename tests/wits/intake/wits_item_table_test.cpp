// The drilling and gas items of the WITS feed: ranges, field widths, once-per-text items, the
// drilling state's copy, the readouts, the gas values and the warnings.
#include <gtest/gtest.h>

#include <functional>

#include "WitsIntakeFixture.h"
#include "drilling/clock/LogTime.h"
#include "drilling/lag/STROKES.h"
#include "gasmon/GasDisplayDlg.h"
#include "platform/sys/AsciiCase.h"

namespace {

// Feeds texts of item lines, four digits of item code followed by the value, and checks where each
// value comes to rest: the completed sample, the drilling state's own copy, the link's gas values
// and readouts, or the alarm conditions. Those places keep different things from the same text,
// the latest value in one and the largest in another, so several tests send two or three texts and
// compare them. Plain items need drilling started and gas items the gas setup instead; limits,
// scales and link state are set after that and before the text they are to affect.
struct ItemCase {
    const char* name;
    std::vector<std::string> lines;
    // Returns a float whatever the type of the sample's field, so that one table can cover integer
    // and float fields alike.
    std::function<float(const WITSSAMPLE&)> field;
    float expected;
};

class WitsItemTable : public WitsIntakeFixture {};

TEST_F(WitsItemTable, EachItemLandsInItsFieldWithinItsRangeAndWidth)
{
    StartDrilling();
    // An unacceptable value is stored as 0, not cut to the nearest limit. Some rows fail on the
    // item's range (torque 70000), others on the width of the field: 70000 does not fit 16
    // unsigned bits and 40000 does not fit 16 signed ones, while 50000 and 30000 do. Hookload
    // refuses a negative value, whereas pit volume change keeps its sign.
    const ItemCase cases[] = {
        {"torque: the first of a text", {"01181000", "01182000"},
         [](const WITSSAMPLE& s) { return float(s.torque); }, 1000},
        {"torque above 60000", {"011870000"}, [](const WITSSAMPLE& s) { return float(s.torque); },
         0},
        {"torque out of range", {"0119100001"},
         [](const WITSSAMPLE& s) { return float(s.torque); }, 0},
        {"weight on bit", {"011650000"},
         [](const WITSSAMPLE& s) { return float(s.weightOnBit); }, 50000},
        {"weight on bit wider than its field", {"011770000"},
         [](const WITSSAMPLE& s) { return float(s.weightOnBit); }, 0},
        {"item 0835", {"083530000"},
         [](const WITSSAMPLE& s) { return float(s.items0835And0836); }, 30000},
        {"item 0835 wider than its field", {"083540000"},
         [](const WITSSAMPLE& s) { return float(s.items0835And0836); }, 0},
        {"rotary speed out of range", {"0120601"},
         [](const WITSSAMPLE& s) { return float(s.rotarySpeed); }, 0},
        {"standpipe pressure above 10000", {"012112000"},
         [](const WITSSAMPLE& s) { return float(s.standpipePressure); }, 0},
        {"block position", {"0112-3"},
         [](const WITSSAMPLE& s) { return float(s.blockPosition); }, 0},
        {"hookload", {"0114-12.5"}, [](const WITSSAMPLE& s) { return s.hookload; }, 0},
        {"flow in", {"01306.25"}, [](const WITSSAMPLE& s) { return s.flowIn; }, 6.25f},
        {"pit volume change", {"0127-3.5"}, [](const WITSSAMPLE& s) { return s.pitVolumeChange; },
         -3.5f},
        {"SPM 2", {"0124120"}, [](const WITSSAMPLE& s) { return float(s.pumpSpm[1]); }, 120},
        {"SPM 3 out of range", {"0125501"},
         [](const WITSSAMPLE& s) { return float(s.pumpSpm[2]); }, 0},
        {"item 0143", {"014360001"}, [](const WITSSAMPLE& s) { return s.item0143; }, 0},
    };
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each row, so that the copy checked below can only come from this row's text.
        Drilling().witsRecord = WITSSAMPLE{};
        Receive(c.lines);
        EXPECT_FLOAT_EQ(c.field(LastSample()), c.expected);
        EXPECT_FLOAT_EQ(c.field(Drilling().witsRecord), c.expected) << "the drilling state's copy";
    }
}

TEST_F(WitsItemTable, ReadoutsShowTheStoredValues)
{
    StartDrilling();
    // The readouts are numbered in an order of their own, not by item code. Fractions are not
    // rounded up: 412.7 shows as 412 and 1.25 as 1.2.
    Receive({"011612345", "01181500", "0120120", "01212000", "0123100", "01084999.5",
             "0126412.7", "01271.25", "0128650"});
    const Wits& link = Link();
    EXPECT_EQ(link.ReadoutText(0), "12345");
    EXPECT_EQ(link.ReadoutText(4), "1500");
    EXPECT_EQ(link.ReadoutText(1), "120");
    EXPECT_EQ(link.ReadoutText(2), "2000");
    EXPECT_EQ(link.ReadoutText(3), "100");
    EXPECT_EQ(link.ReadoutText(10), "4999.50");
    EXPECT_EQ(link.ReadoutText(11), "412");
    EXPECT_EQ(link.ReadoutText(12), "1.2");
    EXPECT_EQ(link.ReadoutText(8), "650");
    EXPECT_TRUE(rig_.acquisition.witsBitDepthSeen);
}

TEST_F(WitsItemTable, AtSiteProfile23TheWideItemsHaveTheirOwnFields)
{
    StartDrilling();
    rig_.SetSiteProfile(23);
    // Here the last 0145 counts, unlike torque, where the first one does. 40000 exceeds the 32767
    // a signed 16-bit field can hold, and the second text shows that alone it leaves 0.
    Receive({"014540000", "014520000", "01467.5"});
    EXPECT_EQ(LastSample().item0145, 20000) << "only the last 0145, within its 16 bits";
    EXPECT_FLOAT_EQ(LastSample().item0146, 7.5f);
    Receive({"014540000"});
    EXPECT_EQ(LastSample().item0145, 0);
}

TEST_F(WitsItemTable, CasingPressureKeepsTheLargestInTheDrillingState)
{
    StartDrilling();
    Drilling().alarms->settings.casingPressureLimit = 900;
    // After 800 and then 500 the sample holds the latest reading and the drilling state the peak.
    // Both are under the limit of 900, so the alarm waits for the 950.
    Receive({"0122800"});
    Receive({"0122500"});
    EXPECT_FLOAT_EQ(LastSample().casingPressure, 500);
    EXPECT_FLOAT_EQ(Drilling().witsRecord.casingPressure, 800);
    EXPECT_FALSE(Drilling().alarms->Condition(LogAlarm::kCasingPressure));
    Receive({"0122950"});
    EXPECT_TRUE(Drilling().alarms->Condition(LogAlarm::kCasingPressure));
}

TEST_F(WitsItemTable, PumpRatesSetTheStrokePeriodsWhileStrokesComeFromWits)
{
    StartDrilling();
    Receive({"0123100"});
    EXPECT_EQ(rig_.acquisition.witsStrokePeriodMs[0].load(), -1)
        << "no stroke counter: no period";
    // With strokes taken from the feed and the rig clock's stroke counter on, a rate becomes a
    // period of 60000 ms divided by the strokes per minute: 120 gives 500, and 70 gives 857 with
    // the fraction dropped.
    rig_.acquisition.strokesFromWits = 1;
    ASSERT_EQ(Drilling().rigClock->SetStrokeCounter(true), 1);
    Receive({"0123120", "012470"});
    EXPECT_EQ(rig_.acquisition.witsStrokePeriodMs[0].load(), 500);
    EXPECT_EQ(rig_.acquisition.witsStrokePeriodMs[1].load(), 857);
    // A stopped pump has no period, so a rate of 0 gives -1 again rather than a division by zero;
    // the rate still counts as received.
    Receive({"01230"});
    EXPECT_EQ(rig_.acquisition.witsStrokePeriodMs[0].load(), -1);
    EXPECT_TRUE(Link().spmReceived);
}

// Strokes taken from the feed switch lag by strokes on with its first text; without the lag
// calculator's data the logger is told so, without the feed waiting for the answer.
TEST_F(WitsItemTable, LagByStrokesWithoutLagDataIsToldWithoutTheFeedWaiting)
{
    StartDrilling();
    rig_.acquisition.strokesFromWits = 1;
    Drilling().lagData = LAGTABLE{};
    // The switch to lag by strokes is tied to the first text, so the link is put back into that
    // state after the setup.
    Link().firstText = true;
    Receive({"0123100"});
    ASSERT_NE(Drilling().rigClock->strokes, nullptr) << "lag by strokes is on";
    // A message box would hold up the feed until answered, so the error must be waiting among the
    // intake notices instead.
    EXPECT_TRUE(boxes_.Boxes().empty());
    ASSERT_EQ(rig_.store.intakeNotices.size(), 1u);
    // A search from the end that may only match at position 0, which makes this a test of how the
    // notice begins.
    EXPECT_EQ(rig_.store.intakeNotices[0].rfind("Error: Data must be entered in the Lag calculator\n", 0), 0u)
        << rig_.store.intakeNotices[0];
}

struct BandCase {
    int32_t low;
    int32_t high;
    int flow;
    bool raised;
};

// A limit of 0 is no limit: the flag rises only beyond the limits that are set.
constexpr BandCase kFlowBands[] = {
    {200, 0, 450, false}, {200, 0, 150, true},  {0, 500, 450, false},
    {0, 500, 650, true},  {200, 500, 350, false}, {200, 500, 150, true},
    {200, 500, 650, true}, {0, 0, 650, false},
};

TEST_F(WitsItemTable, TheFlowFlagRisesOnlyBeyondTheFlowLimitsThatAreSet)
{
    StartDrilling();
    LogAlarm& alarms = *Drilling().alarms;
    for (const BandCase& c : kFlowBands) {
        SCOPED_TRACE(testing::Message() << c.low << ".." << c.high << " flow " << c.flow);
        alarms.settings.flowLow = c.low;
        alarms.settings.flowHigh = c.high;
        // Lowered by hand each time, so that a flag raised by an earlier row cannot pass for this
        // one's.
        alarms.SetCondition(LogAlarm::kFlow, false);
        Receive({"0128" + std::to_string(c.flow)});
        EXPECT_EQ(alarms.Condition(LogAlarm::kFlow), c.raised);
    }
}

TEST_F(WitsItemTable, AWitsAlarmEntryCountsTheMinutesOutOfRange)
{
    StartDrilling();
    // The entry's index also picks its condition, which is why the check below adds 1 to the first
    // channel alarm.
    WITSALARM& torque = Drilling().alarms->witsAlarms[1];
    torque.enabled = 1;
    torque.high = 5000;
    torque.minutes = 2;
    Receive({"01186000"});
    const float since = torque.outSince;
    EXPECT_GT(since, 0);
    // 6000 is above the limit of 5000, and the first such text only starts the count. Three
    // minutes on, the next one finds the allowed two minutes exceeded and raises the condition.
    clock_.Advance(3 * 60 * 1000);
    Receive({"01186000"});
    EXPECT_NEAR(torque.minutesOut, 3, 0.01);
    EXPECT_TRUE(Drilling().alarms->Condition(LogAlarm::kWitsChannelAlarm + 1));
    // One reading back within the limit ends the count, and a start time of 0 stands for not being
    // out of range.
    Receive({"01184000"});
    EXPECT_EQ(torque.outSince, 0);
}

class WitsGasItems : public WitsIntakeFixture {
protected:
    // The drilling message acquisition last showed, in the capitals its window shows it in.
    std::string ShownMessage() const
    {
        // The list has to be tested first, as taking the last element of an empty one is
        // undefined.
        return rig_.notices.messages.empty() ? std::string{}
                                             : sys::UpperAscii(rig_.notices.messages.back());
    }
};

TEST_F(WitsGasItems, OnlyTheFirstTotalGasOfATextCounts)
{
    StartWitsGas();
    Receive({"0140120.5", "0140300"});
    EXPECT_FLOAT_EQ(Link().gasValues[0], 120.5f);
    EXPECT_FLOAT_EQ(rig_.acquisition.currentFootGas[0], 120.5f);
    EXPECT_FLOAT_EQ(LastSample().totalGas, 120.5f);
    Receive({"014080"});
    EXPECT_FLOAT_EQ(Link().gasValues[0], 80);
    EXPECT_FLOAT_EQ(rig_.acquisition.currentFootGas[0], 120.5f) << "the foot keeps its peak";
}

TEST_F(WitsGasItems, ComponentsInPpmAreScaledByTheirTestGas)
{
    StartWitsGas();
    rig_.acquisition.gasIsPpm = true;
    // Each component has its own test gas, and 10000 ppm is one percent: 12000 ppm of C1 is 1.2
    // times 100, giving 120, and 10000 ppm of C2 is 1 times 50. Item 1219 lies beyond these: its
    // 5000 stays in ppm for the current foot and is divided by 100 for the link.
    Link().testGas = {0, 100, 50, 50, 50, 50, 50, 50};
    Receive({"014712000", "014810000", "1218-5", "12195000"});
    EXPECT_FLOAT_EQ(Link().gasValues[1], 120);
    EXPECT_FLOAT_EQ(Link().gasValues[2], 50);
    EXPECT_FLOAT_EQ(rig_.acquisition.currentFootGas[2], 50);
    EXPECT_FLOAT_EQ(Link().gasValues[7], 0);
    EXPECT_FLOAT_EQ(rig_.acquisition.currentFootGas[8], 5000);
    EXPECT_FLOAT_EQ(Link().gasValues[8], 50) << "the further gases are ppm / 100";
}

TEST_F(WitsGasItems, WithFiveGasValuesTheHeavyComponentsAreHeldAtZero)
{
    StartWitsGas();
    // With this count the values at 6 and 7 stay at 0 even though the text brings 90 and 80 for
    // heavy components.
    Link().gasValueCount = 5;
    Receive({"015290", "121880"});
    EXPECT_FLOAT_EQ(Link().gasValues[6], 0);
    EXPECT_FLOAT_EQ(Link().gasValues[7], 0);
    EXPECT_FLOAT_EQ(rig_.acquisition.currentFootGas[6], 0);
}

class DeadC1 : public WitsGasItems, public ::testing::WithParamInterface<int32_t> {};

// The heavier gases are cleared at both depths, but 5000 is a multiple of ten and warns while 5003
// stays quiet. The message still quotes 12 and 4, so it has to be built from the readings before
// they are cleared.
TEST_P(DeadC1, ClearsTheHeavierGasesAndWarnsOnlyAtTenFootLagDepths)
{
    StartWitsGas();
    const int32_t lagDepth = GetParam();
    Drilling().lagDepth = lagDepth;
    Receive({"01470", "014812", "01494"});
    for (std::size_t k = 2; k <= 7; ++k)
        EXPECT_FLOAT_EQ(Link().gasValues[k], 0) << k;
    const bool warned = lagDepth % 10 == 0;
    EXPECT_EQ(!rig_.notices.messages.empty(), warned);
    if (warned) {
        EXPECT_TRUE(ShownMessage().starts_with(
            "THERE IS 0 C1 BEING READ FROM WITS.THIS IS POSSIBLY AN ERROR, AS THERE IS 12 U OF "
            "C2, 4 U OF C3, 0 U OF C4 AND 0 U OF C5 BEING READ"))
            << ShownMessage();
    }
}

INSTANTIATE_TEST_SUITE_P(LagDepth, DeadC1, ::testing::Values(5000, 5003));

// A heavier gas no whole number holds is noise beside a dead C1 all the more: the sum is judged
// as read, not cut to a whole number first.
TEST_F(WitsGasItems, AHeavierGasBeyondAWholeNumberBesideADeadC1IsClearedToo)
{
    StartWitsGas();
    Drilling().lagDepth = 5000;
    // 3000000000 is more than a signed 32-bit integer can hold (2147483647), so a sum converted
    // too early could miss the gas.
    Receive({"01470", "01483000000000"});
    EXPECT_FLOAT_EQ(Link().gasValues[2], 0);
    EXPECT_TRUE(ShownMessage().starts_with("THERE IS 0 C1 BEING READ FROM WITS."))
        << ShownMessage();
}

TEST_F(WitsGasItems, AC1AboveZeroLeavesTheHeavierGases)
{
    StartWitsGas();
    Receive({"01471", "014812"});
    EXPECT_FLOAT_EQ(Link().gasValues[2], 12);
    EXPECT_TRUE(rig_.notices.messages.empty());
}

TEST_F(WitsGasItems, TheSurfaceLagHoldsHalfItsSecondsOfReadingsWhileThePumpsStand)
{
    StartWitsGas();
    // Half of 600 is 300 readings. Of the 400 sent, 100 to 399 fill the buffer and the later ones
    // are not held, though the link goes on showing the newest, 499.
    Link().surfaceLagTime = 600;
    Link().firstText = false;
    Link().pumpStrokeSum = 0;
    for (int i = 0; i < 400; ++i)
        Receive({FormatText("0140%d", 100 + i)});
    EXPECT_EQ(Link().surfaceLagHeld, 300);
    EXPECT_FLOAT_EQ(Link().gasValues[0], 499) << "held readings are not logged yet";

    // With the pumps running again the replay starts: the new text's 1000 is not what the link
    // shows, but the oldest held reading, 100.
    Link().pumpStrokeSum = 40;
    Receive({"01401000"});
    EXPECT_FLOAT_EQ(Link().gasValues[0], 100) << "the first held reading comes out first";
    EXPECT_EQ(Link().surfaceLagReplayed, 1);
}

TEST_F(WitsGasItems, TheGasReadoutShowsTheGasValuesAndTheLastAnalysis)
{
    StartWitsGas();
    Link().gasWindow = std::make_unique<GasDisplayDlg>(rig_.acquisition);
    Link().gasWindow->Create();
    Link().ratioMode = 1;
    // The total, fractions and count preset here stand for an earlier analysis; the text below
    // must replace the first two and raise the count from 3 to 4.
    Link().analysisTotal = 150;
    Link().analysisFractions = {0, 0.8f, 0.1f, 0.05f, 0.02f, 0.01f, 0.01f, 0.01f};
    Link().analysisCount = 3;
    // The new C1 runs the analysis: the total and fractions of C1 to C3, the fourth analysis.
    Receive({"0140150", "014790", "014830", "0149200.5", "12227.25"});
    const std::string line1 = "150  90    30   200   0    0     0    0    7.25  4 ";
    // The total is 90 + 30 + 200.5, shown as 320, and the fractions are shares of 320.5: 0.28,
    // 0.09 and 0.63.
    const std::string line2 = "320  0.28  0.09 0.63  0.00  0.00 0.00  0.00  7 ";
    EXPECT_EQ(Link().gasLines[0], line1);
    EXPECT_EQ(Link().gasWindow->GetText(GasDisplayDlg::kLine1), line1);
    EXPECT_EQ(Link().gasWindow->GetText(GasDisplayDlg::kLine2), line2);

    Link().ratioMode = 0;
    Receive({"0140150"});
    EXPECT_EQ(Link().gasWindow->GetText(GasDisplayDlg::kLine2), "RATIOS OFF");
}

TEST_F(WitsGasItems, TheGasAlarmNeedsSixTextsAboveItsLevel)
{
    StartWitsGas();
    Drilling().alarms->settings.highGasUnits = 200;
    // Five texts above the level are one too few; the sixth, sent after the loop, raises the
    // alarm.
    for (int i = 0; i < 5; ++i)
        Receive({"0140250"});
    EXPECT_FALSE(Drilling().alarms->Condition(LogAlarm::kHighGas));
    Receive({"0140250"});
    EXPECT_TRUE(Drilling().alarms->Condition(LogAlarm::kHighGas));
}

} // namespace
