// The monitor without an instrument: its gas folder, the cycle clock and its analysis steps,
// the hot-wire span calibration and the readout lines.
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>

#include "gasmon/AutoGas.h"
#include "gasmon/GASMONCFG.h"
#include "paint/LogPainter.h"
#include "platform/sys/Clock.h"
#include "support/acquisition/AcquisitionFoldersFixture.h"
#include "TestDay.h"

namespace {

class MonitorCycle : public AcquisitionFoldersFixture {
protected:
    MonitorCycle() { acq.WriteGasMonCfg(Record()); }
    static GASMONCFG Record()
    {
        GASMONCFG record = RepairedGasMonCfg();
        record.cycleTime = 120;
        record.elutionTime[0] = 40; // C1
        record.elutionTime[1] = 60; // C2
        return record;
    }
    sys::FakeClock clock{At(10, 0, 0)};
};

TEST_F(MonitorCycle, TheGasFileLivesInTheDataFoldersGasFolderAndTheCurrentFolderStays)
{
    char before[PATH_MAX];
    ASSERT_NE(getcwd(before, sizeof before), nullptr);
    AutoGas monitor(acq, 0);
    char after[PATH_MAX];
    ASSERT_NE(getcwd(after, sizeof after), nullptr);
    EXPECT_STREQ(before, after);
    EXPECT_TRUE(temp.Exists("data/gas"));
    EXPECT_EQ(monitor.gasFilePath, temp.File("data/gas/test.gas"));
}

TEST_F(MonitorCycle, TheStepAdvancesWhenItsElutionWindowHasPassed)
{
    AutoGas monitor(acq, 3);
    monitor.ApplySettings(Record());
    monitor.cycleStartMs = GasMonitorClockMs();

    clock.Set(At(10, 0, 43));
    monitor.Poll();
    EXPECT_EQ(monitor.cycleSeconds, 43);
    EXPECT_EQ(monitor.step, 1);
    clock.Set(At(10, 0, 44)); // C1 at 40 s with its 3 s after
    monitor.Poll();
    EXPECT_EQ(monitor.step, 2);
}

TEST_F(MonitorCycle, ACycleClockPastAThousandSecondsStartsAgain)
{
    AutoGas monitor(acq, 3);
    monitor.cycleStartMs = GasMonitorClockMs();
    clock.Set(At(10, 16, 41));
    monitor.Poll();
    EXPECT_EQ(monitor.cycleSeconds, 0);
    EXPECT_EQ(monitor.cycleStartMs, GasMonitorClockMs());
}

TEST_F(MonitorCycle, TheCycleClockRunsOnAcrossMidnight)
{
    clock.Set(At(23, 59, 50));
    AutoGas monitor(acq, 3);
    clock.Set({2026, 12, 2, 15, 0, 0, 5, 0});
    monitor.Poll();
    EXPECT_EQ(monitor.cycleSeconds, 15);
}

TEST_F(MonitorCycle, TheHotWireSpanIsRaisedUntilTheTestGasReadsOneHundred)
{
    AutoGas monitor(acq, 0);
    monitor.sample.hwSpan = 200;
    monitor.sample.hwAttenuator = 1;
    monitor.CalibrateHotWireSpan(5000);
    EXPECT_FLOAT_EQ(monitor.sample.hwSpan, 400);
    EXPECT_FLOAT_EQ(monitor.factors[0], 400);
    GASMONCFG stored;
    ASSERT_EQ(acq.ReadGasMonCfg(stored), 1);
    EXPECT_FLOAT_EQ(stored.hwSpan, 400);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// The calibration ends in the instrument's reply, a step of the intake: what it has to tell is
// queued for the logger, once for each calibration, and the intake goes on.
TEST_F(MonitorCycle, AWornFilamentIsReportedOncePerCalibration)
{
    const IntakeStep reply(store);
    for (int calibration = 1; calibration <= 2; ++calibration) {
        AutoGas monitor(acq, 0);
        monitor.sample.hwSpan = 200;
        monitor.sample.hwAttenuator = 1;
        monitor.CalibrateHotWireSpan(1000);
        EXPECT_FLOAT_EQ(monitor.sample.hwSpan, 2000);
        EXPECT_TRUE(boxes.Boxes().empty());
        ASSERT_EQ(store.intakeNotices.size(), static_cast<std::size_t>(calibration));
        EXPECT_EQ(store.intakeNotices.back(),
                  ": Filiment needs to be replaced as soon as possible");
    }
}

// The monitor's lagged foot goes into the gas file in its tick: a file that cannot be made is
// told without the tick waiting, once, as the WITS link's append of the same file tells it.
TEST_F(MonitorCycle, AGasFileThatCannotBeWrittenIsQueuedOnceForTheLogger)
{
    AutoGas monitor(acq, 0);
    monitor.gasFilePath = temp.File("data/no such folder/test.gas");
    const IntakeStep tick(store);
    GASSAMPLE record{};
    EXPECT_FALSE(monitor.AppendGasRecord(record));
    EXPECT_FALSE(monitor.AppendGasRecord(record));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(store.intakeNotices, std::vector<std::string>{"ERROR: Gas File Create Failed"});
}

TEST_F(MonitorCycle, ACalibrationNoSpanCanMeetFailsAndKeepsTheSpan)
{
    // 0.05 counts needs a span of 40 million: a float stepping by 2 never gets there.
    const IntakeStep reply(store);
    for (const float raw : {0.05f, 0.0f, -10.0f}) {
        SCOPED_TRACE(raw);
        store.intakeNotices.clear();
        AutoGas monitor(acq, 0);
        monitor.sample.hwSpan = 200;
        monitor.sample.hwAttenuator = 1;
        monitor.factors[0] = 200;
        monitor.calibrationRequested = true;
        GASMONCFG before;
        const int readBefore = acq.ReadGasMonCfg(before);
        monitor.CalibrateHotWireSpan(raw);
        EXPECT_FALSE(monitor.calibrationRequested);
        EXPECT_FLOAT_EQ(monitor.sample.hwSpan, 200);
        EXPECT_FLOAT_EQ(monitor.factors[0], 200);
        GASMONCFG after;
        ASSERT_EQ(acq.ReadGasMonCfg(after), readBefore);
        EXPECT_EQ(after.hwSpan, before.hwSpan) << "the settings keep their span";
        EXPECT_TRUE(boxes.Boxes().empty());
        ASSERT_FALSE(store.intakeNotices.empty());
        EXPECT_EQ(store.intakeNotices.back().rfind("HW CALIBRATION: Hot wire calibration failed", 0),
                  0u);
    }
}

TEST_F(MonitorCycle, TheReadoutShowsTotalGasComponentsStepAndSeconds)
{
    rig.peers.layoutSwitchesOff.insert(LogPainter::kSwitchCo2);
    AutoGas monitor(acq, 0);
    monitor.ApplySettings(Record());
    monitor.inputRange = 1250;
    monitor.components = {0, 120, 30, 12, 4, 3, 2, 1};
    monitor.cycleStartMs = GasMonitorClockMs();
    clock.Set(At(10, 0, 7));
    monitor.Poll();
    ASSERT_EQ(monitor.ProcessResponse(), 1);
    EXPECT_EQ(monitor.shownLines[0], "0    120   30   12    4    3    1        7 ");
    EXPECT_EQ(monitor.shownLines[1], "Chrom=X 1.0, HW=X 1.0  HWmV=0.00  CHmV=0.00 5");
}

} // namespace
