// The lag bypass valve on the real driver library: a libmodbus RTU slave 247 on a socat line is
// the valve's module, on its own connection or behind the gas monitor's.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GasMonitorFixture.h"
#include "ModbusSlave.h"
#include "common/TimerIds.h"
#include "drilling/Driller.h"
#include "gasmon/AutoGas.h"
#include "gasmon/GasInstruments.h"
#include "gasmon/outputs/LAGBYPASS.h"
#include "platform/sys/FileOps.h"
#include "support/PackedValue.h"

namespace {

// The first byte, 0xF7, is slave 247, and function 0x0F writes several coils at once, here four
// from address 0. The data byte 0x04 has only bit 2 set, so coil 2 goes on and coils 0, 1 and 3 go
// off. The last two bytes are the checksum.
const std::vector<uint8_t> kValveOnFrame{0xF7, 0x0F, 0x00, 0x00, 0x00, 0x04, 0x01, 0x04, 0xB0, 0x3B};
// The same request with a data byte of 0, so all four coils go off, not just the valve's own.
const std::vector<uint8_t> kValveOffFrame{0xF7, 0x0F, 0x00, 0x00, 0x00, 0x04, 0x01, 0x00, 0xB1, 0xF8};

class LagBypassValve : public GasMonitorFixture {
protected:
    // The slave number must match the first byte of the frames above. The driller has to exist
    // before a tick because SetPumps writes into its record.
    LagBypassValve() : slave(std::make_unique<ModbusSlave>(line->endA(), 247))
    {
        acq.driller = std::make_unique<Driller>();
    }
    // The valve goes first because it may be writing through the monitor. The slave is a member
    // and outlives this body, so it can still answer the writes made while closing.
    ~LagBypassValve() override
    {
        if (acq.lagBypass)
            acq.lagBypass->Close();
        acq.lagBypass.reset();
        if (acq.gasMonitor)
            acq.gasMonitor->Close();
        acq.gasMonitor.reset();
    }

    void SetPumps(uint16_t one, uint16_t two, uint16_t three)
    {
        acq.driller->witsRecord.pumpSpm[0] = one;
        acq.driller->witsRecord.pumpSpm[1] = two;
        acq.driller->witsRecord.pumpSpm[2] = three;
    }
    // One tick of timer 11, with the valve's write and its reply run out.
    void ValveTick()
    {
        (void)acq.Tick(kLagBypassTimer);
        // A valve behind the monitor may leave nothing to wait for here. The assertion keeps the
        // loop from running forever when no notice comes, but it leaves only this helper, not the
        // calling test.
        while (acq.lagBypass && acq.lagBypass->writer.Writing())
            ASSERT_TRUE(DeliverNotice());
        // Behind a monitor the valve has no connection of its own, so the monitor's traffic must
        // run out too before a coil is read.
        if (acq.gasMonitor)
            Settle();
    }
    // Needs a live valve object: once the toggle has removed it, read the slave's coils instead.
    int ValveSent(const std::vector<uint8_t>& frame) const
    {
        return TimesSentOn(acq.lagBypass->connection, frame);
    }

    std::unique_ptr<ModbusSlave> slave;
};

TEST_F(LagBypassValve, OnItsOwnConnectionStoppedPumpsOpenItOnceAndARunningPumpClosesIt)
{
    ASSERT_EQ(acq.ToggleLagBypass(), 1);
    ASSERT_NE(acq.lagBypass, nullptr);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "INIT Bypass");
    EXPECT_EQ(TimerPeriod(kLagBypassTimer), 3000u);
    const LAGBYPASS& valve = *acq.lagBypass;
    EXPECT_NE(valve.connection, 0);
    EXPECT_EQ(Value(valve.serial.dwBaudRate), 9600u);
    EXPECT_EQ(valve.serial.bStopBits, 2);
    EXPECT_EQ(valve.serial.RTS_Delay[0], 5);
    EXPECT_EQ(valve.serial.RTS_Delay[1], 5);

    SetPumps(0, 0, 0);
    // The first tick changes the state and sends the frame. Ticks 2 to 10 are nine without a
    // change, so the count is still 1.
    for (int tick = 1; tick <= 10; ++tick)
        ValveTick();
    EXPECT_EQ(ValveSent(kValveOnFrame), 1);
    EXPECT_EQ(slave->Coil(2), 1);
    EXPECT_TRUE(valve.ValveOn());
    EXPECT_TRUE(acq.bypassActive);
    ValveTick(); // the tenth tick without a change says it again
    EXPECT_EQ(ValveSent(kValveOnFrame), 2);

    // One pump at 1 is enough to close the valve, and the very next tick does it.
    SetPumps(0, 1, 0);
    ValveTick();
    EXPECT_EQ(ValveSent(kValveOffFrame), 1);
    EXPECT_EQ(slave->Coil(2), 0);
    EXPECT_FALSE(valve.ValveOn());
    EXPECT_FALSE(acq.bypassActive);
}

TEST_F(LagBypassValve, AWriteTheModuleMissedIsSentAgainAndTheStateFollowsItsAnswer)
{
    ASSERT_EQ(acq.ToggleLagBypass(), 1);
    slave->SetSilent(true);
    SetPumps(0, 0, 0);
    (void)acq.Tick(kLagBypassTimer);
    // This one notice passes with the slave silent, and the writer is still busy afterwards: the
    // write stays pending and the valve does not yet count as on.
    ASSERT_TRUE(DeliverNotice());
    EXPECT_TRUE(acq.lagBypass->writer.Writing());
    EXPECT_FALSE(acq.lagBypass->ValveOn());
    slave->SetSilent(false);
    while (acq.lagBypass->writer.Writing())
        ASSERT_TRUE(DeliverNotice());
    EXPECT_EQ(slave->Coil(2), 1);
    EXPECT_TRUE(acq.lagBypass->ValveOn());
}

TEST_F(LagBypassValve, StoppingItSendsTheValveOffEvenWhenItIsOff)
{
    ASSERT_EQ(acq.ToggleLagBypass(), 1);
    // A pump running from the start means the state never changes, so no tick has a reason to send
    // the off frame.
    SetPumps(40, 0, 0);
    ValveTick();
    EXPECT_EQ(ValveSent(kValveOffFrame), 0);
    ASSERT_EQ(slave->Coil(3), 1); // the module's own start value

    // The second toggle destroys the valve object, so the closing write is proved at the slave.
    // Coil 3 is not the valve's coil and can only drop through the write of all four.
    ASSERT_EQ(acq.ToggleLagBypass(), 1);
    EXPECT_EQ(acq.lagBypass, nullptr);
    EXPECT_FALSE(TimerRunning(kLagBypassTimer));
    EXPECT_EQ(boxes.Boxes().back().text, "close Bypass");
    EXPECT_EQ(slave->Coil(3), 0); // the one write of all four coils off reached the module
}

TEST_F(LagBypassValve, AGasPortOfZeroOrNoSettingsFileGivesComOne)
{
    for (const bool fileKept : {true, false}) {
        GASMONCFG record = Settings();
        record.gasComPort = 0;
        WriteSettings(record);
        if (!fileKept) {
            // The second pass removes the file just written, so the port cannot come from a stored
            // record.
            ASSERT_TRUE(sys::DeleteFile(acq.GasMonCfgPath()));
        }
        LAGBYPASS valve(acq);
        ASSERT_EQ(valve.Connect(), 1) << fileKept;
        EXPECT_EQ(valve.comPort, 1) << fileKept;
        EXPECT_NE(valve.connection, 0) << fileKept;
        // This valve is a local object unknown to the fixture's destructor, so the test must close
        // it itself.
        valve.Close();
    }
}

TEST_F(LagBypassValve, APortThatCannotOpenIsReportedAndLeavesNothingRunning)
{
    GASMONCFG record = Settings();
    record.gasComPort = 7; // not in the port map: a serial device this machine lacks
    WriteSettings(record);
    EXPECT_EQ(acq.ToggleLagBypass(), 0);
    EXPECT_EQ(acq.lagBypass, nullptr);
    EXPECT_FALSE(TimerRunning(kLagBypassTimer));
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[1].text,
              "Unable to connect BYPASS to Com 7 \n\rCom 7 may be in use, or may not exist\n\ron "
              "this computer.If you are sure the gas com port\n\rsetting is correct, you may have "
              "to reboot the computer\n\rand try connecting again");
}

TEST_F(LagBypassValve, BehindTheGasMonitorItKeepsTheMonitorsOtherCoils)
{
    // The monitor must be running before the toggle, which is when the valve takes the way through
    // it.
    SwitchOn(gasinstrument::kAnalog);
    ASSERT_NE(acq.gasMonitor, nullptr);
    Settle();
    acq.gasMonitor->ToggleInjectOutput();
    Settle();
    ASSERT_EQ(acq.ToggleLagBypass(), 1);
    EXPECT_TRUE(acq.lagBypass->throughMonitor);
    EXPECT_EQ(acq.lagBypass->connection, 0);

    SetPumps(0, 0, 0);
    ValveTick();
    // The frame used on the valve's own connection would have cleared coil 0, so a 1 here shows
    // the monitor's coils were carried along.
    EXPECT_EQ(slave->Coil(0), 1);
    EXPECT_EQ(slave->Coil(2), 1);
    EXPECT_TRUE(acq.lagBypass->ValveOn());
    EXPECT_TRUE(acq.bypassActive);

    // Stopping the valve leaves the monitor's other coils as they were.
    acq.lagBypass->Close();
    EXPECT_EQ(slave->Coil(2), 0);
    EXPECT_EQ(slave->Coil(0), 1);
}

} // namespace
