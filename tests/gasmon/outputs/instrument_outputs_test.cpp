// The instrument's outputs on the real driver library: a libmodbus RTU slave on a socat line
// stands in for the gas instrument's four-coil module.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "GasMonitorFixture.h"
#include "ModbusSlave.h"
#include "TestDay.h"
#include "drilling/Driller.h"
#include "gasmon/AutoGas.h"
#include "gasmon/GasInstruments.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "wits/Wits.h"

namespace {

using Output = AutoGas::Output;
using CoilStates = std::array<int, 4>;

// The peer's map starts with coils 1 and 4 on, so the start's write of all four off shows.
class InstrumentOutputs : public GasMonitorFixture {
protected:
    // The slave listens before Start switches the instrument on. Its address 247 is the 0xF7 that
    // CoilWritesSent looks for.
    InstrumentOutputs() : slave(std::make_unique<ModbusSlave>(line->endA(), 247)) {}
    // The monitor's close writes its outputs off: the module must still be there.
    ~InstrumentOutputs() override
    {
        // This body runs before the slave member and the base fixture are destroyed, so the
        // closing write still has a peer. The pointer is null when a test has already released the
        // monitor itself.
        if (acq.gasMonitor)
            acq.gasMonitor->Close();
        acq.gasMonitor.reset();
    }

    // The settings are stored before the switch-on, and Settle lets the starting coil write
    // finish. A failed ASSERT here leaves only Start, not the calling test.
    void Start(int32_t type, const GASMONCFG& record)
    {
        WriteSettings(record);
        SwitchOn(type);
        ASSERT_NE(acq.gasMonitor, nullptr);
        Settle();
    }
    // Timer 1 at ms after the first tick's moment, with every exchange it starts run out.
    void TickAt(int64_t ms)
    {
        // Setting the clock back first makes ms an absolute offset from 10:00:00, not a step from
        // the previous call. The clock jumps, with no ticks in between.
        clock.Set(At(10, 0, 0));
        clock.Advance(ms);
        Tick();
        Settle();
    }
    AutoGas& Monitor() { return *acq.gasMonitor; }
    // Coil numbers count from 0: 0 is the inject output, 1 the second output, 2 the bypass and 3
    // the isotube.
    CoilStates Coils()
    {
        return {slave->Coil(0), slave->Coil(1), slave->Coil(2), slave->Coil(3)};
    }
    // A 300 s cycle and an isotube every 10 ft.
    static GASMONCFG CycleSettings()
    {
        GASMONCFG record = Settings();
        record.cycleTime = 300;
        record.autoIsoInterval = 10;
        return record;
    }
    // Counts frames that start with address 247, function 15 (write multiple coils), first coil 0
    // and quantity 4. The coil states come after this prefix, so writes count whatever they set,
    // retries included.
    int CoilWritesSent() const { return TimesSent({0xF7, 0x0F, 0x00, 0x00, 0x00, 0x04}); }

    sys::FakeClock clock{At(10, 0, 0)};
    std::unique_ptr<ModbusSlave> slave;
};

// The inject coil is on from 0 up to but not including 6 s, and again from 300 s. The bypass set
// in between must survive the later writes for the isotube and the inject output, because each
// carries all four states.
TEST_F(InstrumentOutputs, TheInjectOutputOpensEachCycleForTheBlockTimeAndEveryWriteCarriesAllFour)
{
    Start(gasinstrument::kDvControl, CycleSettings());
    EXPECT_EQ(Coils(), (CoilStates{0, 0, 0, 0}));
    EXPECT_EQ(Monitor().sampleBlockSeconds, 6);

    TickAt(0);
    EXPECT_EQ(Coils(), (CoilStates{1, 0, 0, 0}));
    EXPECT_TRUE(Monitor().injectOn);
    Monitor().ToggleBypassOutput();
    Settle();
    // The bypass toggle asks for its write at once, whereas this request waits for the next tick.
    // The tube therefore opens at 1000 ms, and by 3500 ms it has been open for 2.5 s.
    Monitor().isotubeRequested = true;
    TickAt(1000);
    EXPECT_EQ(Coils(), (CoilStates{1, 0, 1, 1}));
    TickAt(3500); // the tube has filled for more than 2 s
    EXPECT_EQ(Coils(), (CoilStates{1, 0, 1, 0}));
    TickAt(5500);
    EXPECT_EQ(Coils(), (CoilStates{1, 0, 1, 0}));
    TickAt(6000);
    EXPECT_EQ(Coils(), (CoilStates{0, 0, 1, 0}));
    EXPECT_FALSE(Monitor().injectOn);
    EXPECT_TRUE(Monitor().bypassOn);
    TickAt(299500);
    EXPECT_EQ(Coils(), (CoilStates{0, 0, 1, 0}));
    TickAt(300000);
    EXPECT_EQ(Coils(), (CoilStates{1, 0, 1, 0}));
    // The clock has not moved since the tick, so this shows that the new cycle counts from that
    // very tick.
    EXPECT_EQ(Monitor().cycleStartMs, GasMonitorClockMs());
}

// The interval includes second 5 and excludes second 10. The ticks half a second before each edge
// pin down both.
TEST_F(InstrumentOutputs, TheSecondOutputIsOnFromCycleSecondFiveToTen)
{
    Start(gasinstrument::kKrvDirect, CycleSettings());
    TickAt(0);
    const std::array<std::pair<int64_t, int>, 5> steps{
        {{4500, 0}, {5000, 1}, {9500, 1}, {10000, 0}, {12000, 0}}};
    for (const auto& [ms, second] : steps) {
        TickAt(ms);
        EXPECT_EQ(slave->Coil(1), second) << ms;
        EXPECT_EQ(Monitor().secondOutputOn, second == 1) << ms;
    }
}

// With an interval of 10 ft, lag depth 1230 takes a tube at the first tick. Staying at 1230 takes
// no second one, 1231 is no multiple, and 1240 takes the next.
TEST_F(InstrumentOutputs, TheIsotubeIsTakenOnceAtEachMultipleOfTheInterval)
{
    store.currentDepth = 1300;
    Start(gasinstrument::kAnalog, CycleSettings());
    Monitor().sample.lagDepth = 1230;
    const std::string isoFile = temp.File("data/test-iso.txt");

    TickAt(0);
    EXPECT_EQ(slave->Coil(3), 1);
    TickAt(2000);
    EXPECT_EQ(slave->Coil(3), 1);
    // The tube is still open at exactly 2000 ms and closes only once more than 2 s have passed.
    TickAt(2500);
    EXPECT_EQ(slave->Coil(3), 0);
    const std::string text = sys::ReadWholeFile(isoFile).value_or("");
    EXPECT_EQ(text.rfind("Iso Sample Taken at 1300    Depth 1230   Lag Depth   HW=", 0), 0u) << text;
    // The last 23 characters are the time, the date and the line end. The stamp shows whole
    // seconds, so a tick at 2500 ms prints as 10:00:02.
    EXPECT_EQ(text.substr(text.size() - 23), " 10:00:02 14-12-2026 \n\r") << text;

    TickAt(6000);
    EXPECT_EQ(slave->Coil(3), 0);
    EXPECT_EQ(sys::ReadWholeFile(isoFile).value_or(""), text);
    Monitor().sample.lagDepth = 1231;
    TickAt(6500);
    EXPECT_EQ(slave->Coil(3), 0);
    Monitor().sample.lagDepth = 1240;
    TickAt(7000);
    EXPECT_EQ(slave->Coil(3), 1);
}

// Pump 3 runs at 60 but is not on the hole, so it does not count and the bypass opens. One running
// pump on the hole is enough to close it again.
TEST_F(InstrumentOutputs, StoppedPumpsOpenTheBypassAndAnyPresentPumpClosesIt)
{
    acq.driller = std::make_unique<Driller>();
    acq.driller->lagData.pumpOnHole[0] = 1;
    acq.driller->lagData.pumpOnHole[1] = 1;
    acq.driller->witsRecord.pumpSpm[2] = 60; // pump 3 is not on the hole
    acq.witsLink = std::make_unique<Wits>(acq);
    acq.witsLink->spmReceived = true;
    GASMONCFG record = CycleSettings();
    record.autoBypass = 1;
    Start(gasinstrument::kAnalog, record);

    TickAt(0);
    EXPECT_EQ(Coils()[2], 1);
    EXPECT_TRUE(Monitor().bypassOn);
    EXPECT_TRUE(acq.bypassActive);

    acq.driller->witsRecord.pumpSpm[1] = 30;
    TickAt(500);
    EXPECT_EQ(Coils()[2], 0);
    EXPECT_FALSE(Monitor().bypassOn);
    EXPECT_FALSE(acq.bypassActive);
    // The monitor is released before the Wits link, and the fixture's destructor then finds no
    // monitor to close.
    Monitor().Close();
    acq.gasMonitor.reset();
    acq.witsLink.reset();
}

TEST_F(InstrumentOutputs, ABlockCloseInTheCyclesFirstTwentySecondsIsRefusedAndWritesNothing)
{
    rig.SetSiteProfile(2);
    Start(gasinstrument::kDvControl, CycleSettings());
    TickAt(0);
    TickAt(6000);
    // Counted after the inject output has gone on and off, so the refused request is the only
    // thing left that could add a write.
    const int writes = CoilWritesSent();

    Monitor().blockCloseRequested = true;
    TickAt(15000);
    EXPECT_TRUE(boxes.Boxes().empty()) << "the monitor's tick waited for the logger";
    const std::string refused = "Drevano: CycleTime must be greater than 20 seconds\n\r and less "
                                "than 20 seconds before shift point\n\rto close the chromat "
                                "sample block";
    // The refusal arrives as a notice in the store, not as a message box, and exactly one is
    // expected.
    ASSERT_EQ(store.intakeNotices, std::vector<std::string>{refused});
    EXPECT_EQ(CoilWritesSent(), writes);
    EXPECT_FALSE(Monitor().blockCloseRequested);

    // Inside the window the block closes, and 20 s later the cycle starts again.
    Monitor().blockCloseRequested = true;
    // 25 s into the 300 s cycle is past the first 20 s and far from its end. Coil 1 then stays on
    // until 45 s, where the new cycle starts early.
    TickAt(25000);
    EXPECT_EQ(slave->Coil(1), 1);
    EXPECT_TRUE(Monitor().blockClosed);
    TickAt(45000);
    EXPECT_EQ(slave->Coil(1), 0);
    EXPECT_EQ(slave->Coil(0), 1);
    EXPECT_EQ(Monitor().cycleStartMs, GasMonitorClockMs());
}

TEST_F(InstrumentOutputs, AWriteAskedForDuringAPollGoesOutOnceThePollIsAnswered)
{
    Start(gasinstrument::kAnalog, CycleSettings());
    // Tick without Settle leaves the poll unanswered, so the write asked for next has to wait for
    // the line.
    Tick();
    ASSERT_TRUE(Monitor().pollInProgress);
    const int writes = CoilWritesSent();
    Monitor().ToggleBypassOutput();
    EXPECT_EQ(CoilWritesSent(), writes);
    EXPECT_FALSE(Monitor().bypassOn);

    // Delivering the poll's answer frees the line, and the waiting write starts without another
    // tick.
    ASSERT_TRUE(DeliverNotice());
    EXPECT_TRUE(Monitor().coilWriter.Writing());
    Settle();
    EXPECT_EQ(CoilWritesSent(), writes + 1);
    EXPECT_EQ(Coils()[2], 1);
    EXPECT_TRUE(Monitor().bypassOn);
}

enum class LineFault { kTimeOut, kException };

// The parameter comes through WithParamInterface because InstrumentOutputs already derives from
// the test base class, which TestWithParam would bring in a second time.
class FailedCoilWrites : public InstrumentOutputs,
                         public ::testing::WithParamInterface<LineFault> {
protected:
    void SetFault(bool on)
    {
        if (GetParam() == LineFault::kTimeOut)
            slave->SetSilent(on);
        else
            slave->SetRefusing(on);
    }
};

TEST_P(FailedCoilWrites, AreSentAgainAndTheFlagFollowsOnlyTheConfirmedWrite)
{
    Start(gasinstrument::kAnalog, CycleSettings());
    SetFault(true);
    Monitor().ToggleBypassOutput();
    ASSERT_TRUE(DeliverNotice());
    EXPECT_TRUE(Monitor().coilWriter.Writing()); // the second attempt is under way
    EXPECT_FALSE(Monitor().bypassOn);
    EXPECT_FALSE(acq.bypassActive);

    // The fault ends while the writer is still trying, so a repeated attempt gets through and the
    // flags may change.
    SetFault(false);
    Settle();
    EXPECT_EQ(Coils()[2], 1);
    EXPECT_TRUE(Monitor().bypassOn);
    EXPECT_TRUE(acq.bypassActive);
}

TEST_P(FailedCoilWrites, AfterTheLastAttemptTheAskedStateFallsBackToTheConfirmedOne)
{
    Start(gasinstrument::kAnalog, CycleSettings());
    SetFault(true);
    const int writes = CoilWritesSent();
    Monitor().ToggleBypassOutput();
    Settle();
    // The first try counts as one of kAttempts. After the last, the asked state returns to off,
    // the last state the module confirmed.
    EXPECT_EQ(CoilWritesSent(), writes + CoilWriter::kAttempts);
    EXPECT_FALSE(Monitor().OutputAsked(Output::kBypass));
    EXPECT_FALSE(Monitor().bypassOn);
    // The slave must answer again before the destructor closes the monitor and writes the outputs
    // off.
    SetFault(false);
}

INSTANTIATE_TEST_SUITE_P(Faults, FailedCoilWrites,
                         ::testing::Values(LineFault::kTimeOut, LineFault::kException));

} // namespace
