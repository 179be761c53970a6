// The analysis cycle: a simulated chromatograph behind a real Modbus slave gives its components,
// peak times and fractions; the fraction rules of weak gas; the QC check and its alarm.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GasMonitorFixture.h"
#include "ModbusSlave.h"
#include "drilling/alarms/AlarmDisplay.h"
#include "drilling/Driller.h"
#include "drilling/alarms/LogAlarm.h"
#include "gasmon/AutoGas.h"
#include "gasmon/GasInstruments.h"
#include "platform/sys/Clock.h"
#include "support/acquisition/AcquisitionFoldersFixture.h"
#include "wellfile/records/FormatText.h"
#include "TestDay.h"

namespace {

// One peak of the chromatograph channel: its centre second and its height above the baseline.
struct Peak {
    // Second of the cycle at which the peak stands highest. The centres equal the first five
    // elution times in the settings, so each peak falls into the window of its own step.
    int32_t centre;
    // Counts above kBaseline, so the register holds 510 at the first peak's centre while the
    // monitor must report 500.
    uint16_t height;
};

constexpr uint16_t kBaseline = 10;
constexpr uint16_t kHotWire = 200;
// The heights add up to 900. The centres lie 20 s apart and a peak reaches only 2 s to each side,
// so no two peaks overlap.
const std::vector<Peak> kPeaks{{20, 500}, {40, 200}, {60, 100}, {80, 50}, {100, 50}};

// The channel-2 reading of second t: each peak is 1, 1/2 and 1/8 of its height at its centre,
// one and two seconds from it.
uint16_t ChromatographAt(int32_t t)
{
    // At most one peak lies within 2 s of any second, so the first match decides. For the peak at
    // 20 s the readings of seconds 18 to 22 are 72, 260, 510, 260 and 72, the 62 in 72 being 500 /
    // 8 in whole numbers.
    for (const Peak& p : kPeaks) {
        const int32_t away = std::abs(t - p.centre);
        if (away <= 2)
            return static_cast<uint16_t>(kBaseline + p.height / (away == 0 ? 1 : away == 1 ? 2 : 8));
    }
    return kBaseline;
}

// Writes the settings in the constructor, so the elution times are stored before a test switches
// the monitor on.
class SimulatedChromatograph : public GasMonitorFixture {
protected:
    SimulatedChromatograph()
    {
        GASMONCFG record = Settings();
        const int32_t elution[6] = {20, 40, 60, 80, 100, 120};
        for (int k = 0; k < 6; ++k)
            record.elutionTime[k] = elution[k];
        record.chromZeroTime = 5;
        WriteSettings(record);
    }
    sys::FakeClock clock{At(10, 0, 0)};
};

// Plays one cycle second by second, then checks the peaks found along the way and the results
// worked out from them at the end.
TEST_F(SimulatedChromatograph, TheCycleFindsEachComponentsPeakInItsWindow)
{
    ModbusSlave slave(line->endA(), 50);
    // Registers count from 0, so register 0 is channel 1 with the hot wire and register 1 is
    // channel 2 with the chromatograph. They are filled before SwitchOn, so the monitor's first
    // reading already finds them.
    slave.SetInputRegister(0, kHotWire);
    slave.SetInputRegister(1, kBaseline);
    // No injection and nothing on channel 4: the test starts the one cycle itself.
    slave.SetInputRegister(2, 0);
    slave.SetInputRegister(3, 0);
    SwitchOn(gasinstrument::kSlave50);
    ASSERT_NE(acq.gasMonitor, nullptr);
    AutoGas& monitor = *acq.gasMonitor;
    // With factors of 1 the counts pass through unscaled, which lets the components be compared
    // with the peak heights directly.
    monitor.factors = {1, 1, 1, 1};
    ASSERT_EQ(monitor.stepCount, 5);
    ASSERT_TRUE(monitor.totalChromRatios);
    monitor.BeginSample();

    // The clock moves first, then the register changes, then the exchange runs, so the reading of
    // second t is also taken at second t. Another order would shift the peak times by one.
    for (int32_t t = 1; t <= 106; ++t) {
        clock.Advance(1000);
        slave.SetInputRegister(1, ChromatographAt(t));
        Exchange();
    }
    EXPECT_FALSE(monitor.analysisDone);
    EXPECT_FLOAT_EQ(monitor.chromatographZero, kBaseline);
    // components and peakTimes count their gases from 1 and kPeaks from 0. The first peak, centred
    // at 20 s, is expected as 500 with a time of 21.
    for (std::size_t k = 1; k <= 5; ++k) {
        EXPECT_EQ(monitor.components[k], kPeaks[k - 1].height) << "step " << k;
        // The first reading below the peak marks its time.
        EXPECT_EQ(monitor.peakTimes[k], static_cast<float>(kPeaks[k - 1].centre + 1)) << k;
    }

    // Second 107 completes the analysis; after 106 it was still open.
    clock.Advance(1000);
    Exchange();
    ASSERT_TRUE(monitor.analysisDone);
    // 500 + 200 + 100 + 50 + 50. The QC value is then 200 / 900, about 0.22, and the first
    // fraction 500 / 900, about 0.56.
    const float sum = 900;
    EXPECT_FLOAT_EQ(monitor.componentSum, sum);
    EXPECT_FLOAT_EQ(monitor.sampleHotWire, kHotWire);
    EXPECT_FLOAT_EQ(monitor.qcValue, kHotWire / sum);
    for (int k = 1; k <= 5; ++k) {
        const float height = kPeaks[static_cast<std::size_t>(k - 1)].height;
        // In the sample the components start at index 0 but the fractions at index 1, hence k - 1
        // here and k in the next check.
        EXPECT_FLOAT_EQ(monitor.sample.components[k - 1], height) << k;
        EXPECT_FLOAT_EQ(monitor.sample.fractions[k], height / sum) << k;
    }
    EXPECT_EQ(monitor.peakTimes[1], 0.0f) << "the analysis hands the peak times on and clears them";
}

struct WeakGasCase {
    const char* name;
    float hotWire;
    std::array<float, 8> components;     // [1..7]
    // First fraction that must be 0; it and the heavier ones up to 7 are cleared, so 8 lies past
    // the end.
    int firstCleared;                     // 8: none
};

class WeakGas : public AcquisitionFoldersFixture, public ::testing::WithParamInterface<WeakGasCase> {};

TEST_P(WeakGas, LightGasInLowTotalGasClearsTheHeavierFractions)
{
    const WeakGasCase& c = GetParam();
    AutoGas monitor(acq, gasinstrument::kOther);
    monitor.ratioMode = 1;
    monitor.totalChromRatios = true;
    monitor.stepCount = 7;
    monitor.firstCyclePending = false;
    // The live and the sampled hot wire get the same value, so the case does not depend on which
    // of them the rule reads.
    monitor.hotWire = c.hotWire;
    monitor.sampleHotWire = c.hotWire;
    monitor.components = c.components;
    monitor.CompleteAnalysis();
    for (int k = 1; k <= 7; ++k) {
        const bool cleared = k >= c.firstCleared;
        // Checks both directions: a fraction is 0 exactly when the rule clears it or its component
        // was 0 anyway. In the case "no C3", fraction 3 is 0 for the second reason, and the
        // clearing starts at 4.
        EXPECT_EQ(monitor.sample.fractions[k] == 0, cleared || c.components[k] == 0)
            << c.name << " fraction " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fractions, WeakGas,
    ::testing::Values(WeakGasCase{"C1 below 2", 10, {0, 1.5f, 1, 1, 1, 1, 1, 1}, 2},
                      WeakGasCase{"C2 below 1", 10, {0, 3, 0.5f, 1, 1, 1, 1, 1}, 3},
                      WeakGasCase{"no C3", 40, {0, 30, 5, 0, 1, 1, 1, 1}, 4},
                      WeakGasCase{"enough total gas", 20, {0, 1.5f, 1, 1, 1, 1, 1, 1}, 8}));

struct QcCase {
    float sampleHotWire;
    float c1;
    bool alarm;
};

class QcAlarmTest : public AcquisitionFoldersFixture, public ::testing::WithParamInterface<QcCase> {
protected:
    // The alarms hang on the driller, so the driller has to exist before they are created.
    QcAlarmTest()
    {
        rig.SetSiteProfile(23);
        rig.SetGasSystem(gasinstrument::kKrvDirect);
        acq.driller = std::make_unique<Driller>(acq);
        acq.driller->alarms = std::make_unique<LogAlarm>(acq);
    }
    sys::FakeClock clock{At(10, 0, 0)};
};

TEST_P(QcAlarmTest, AQcOutsideHalfToOneAndAHalfRaisesTheGasQcAlarmOncePerAnalysis)
{
    const QcCase& c = GetParam();
    AutoGas monitor(acq, gasinstrument::kKrvDirect);
    monitor.qcAlarm = true;
    monitor.firstCyclePending = false;
    monitor.components[1] = c.c1;
    monitor.sampleHotWire = c.sampleHotWire;
    // One past the last step, so the next Poll completes the analysis at once without a cycle
    // being run.
    monitor.step = monitor.stepCount + 1;
    LogAlarm& alarms = *acq.driller->alarms;

    monitor.Poll();
    ASSERT_TRUE(monitor.analysisDone);
    EXPECT_EQ(alarms.lastType == LogAlarm::kGasQc, c.alarm) << c.sampleHotWire;
    if (c.alarm) {
        ASSERT_NE(alarms.Display(), nullptr);
        EXPECT_EQ(alarms.Display()->GetText(AlarmDisplay::kText),
                  FormatText("QC value %.2f out of range", double{monitor.qcValue}));
    }
    // Clearing the last type makes a second alarm visible; without it the first one would still
    // stand there after the next Poll.
    alarms.lastType = 0;
    clock.Advance(500);
    monitor.Poll();
    EXPECT_EQ(alarms.lastType, 0) << "one alarm per analysis";
    // The line is expected at the start of the file in the cases without an alarm too.
    const std::string log = temp.ReadBytes("data/test-chr.txt");
    EXPECT_EQ(log.rfind("Depth= 0\t LagDepth= 0\tSHW=", 0), 0u) << log;
}

// C1 is the only component, so the QC values are 1.6, 0.4 and 1.2 for the first three. A C1 of 0
// gives nothing to divide by and raises no alarm, and neither does a value as far out as 12.
INSTANTIATE_TEST_SUITE_P(Values, QcAlarmTest,
                         ::testing::Values(QcCase{160, 100, true}, QcCase{40, 100, true},
                                           QcCase{120, 100, false}, QcCase{50, 0, false},
                                           QcCase{1200, 100, false}));

} // namespace
