// The lag bypass valve on the real driver library: a libmodbus RTU slave 247 on a socat line is
// the valve's module, on its own connection or behind the gas monitor's.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GasMonitorFixture.h"
#include "ModbusSlave.h"
#include "drilling/Driller.h"
#include "gasmon/AutoGas.h"
#include "gasmon/GasInstruments.h"
#include "gasmon/outputs/LAGBYPASS.h"
#include "platform/sys/FileOps.h"
#include "support/PackedValue.h"
#include "platform/ui/TimerHost.h"

namespace {

const std::vector<uint8_t> kValveOnFrame{0xF7, 0x0F, 0x00, 0x00, 0x00, 0x04, 0x01, 0x04, 0xB0, 0x3B};
const std::vector<uint8_t> kValveOffFrame{0xF7, 0x0F, 0x00, 0x00, 0x00, 0x04, 0x01, 0x00, 0xB1, 0xF8};

class LagBypassValve : public GasMonitorFixture {
protected:
    LagBypassValve() : slave(std::make_unique<ModbusSlave>(line->endA(), 247))
    {
        window.acquisition.driller = std::make_unique<Driller>();
    }
    ~LagBypassValve() override
    {
        if (window.acquisition.lagBypass)
            window.acquisition.lagBypass->Close();
        window.acquisition.lagBypass.reset();
        if (window.acquisition.gasMonitor)
            window.acquisition.gasMonitor->Close();
        window.acquisition.gasMonitor.reset();
    }

    void SetPumps(uint16_t one, uint16_t two, uint16_t three)
    {
        window.acquisition.driller->witsRecord.pumpSpm[0] = one;
        window.acquisition.driller->witsRecord.pumpSpm[1] = two;
        window.acquisition.driller->witsRecord.pumpSpm[2] = three;
    }
    // One tick of timer 11, with the valve's write and its reply run out.
    void ValveTick()
    {
        window.EvTimer(11);
        while (window.acquisition.lagBypass && window.acquisition.lagBypass->writer.Writing())
            ASSERT_TRUE(DeliverNotice());
        if (window.acquisition.gasMonitor)
            Settle();
    }
    int ValveSent(const std::vector<uint8_t>& frame) const
    {
        return TimesSentOn(window.acquisition.lagBypass->connection, frame);
    }

    std::unique_ptr<ModbusSlave> slave;
};

TEST_F(LagBypassValve, OnItsOwnConnectionStoppedPumpsOpenItOnceAndARunningPumpClosesIt)
{
    ASSERT_EQ(window.acquisition.ToggleLagBypass(), 1);
    ASSERT_NE(window.acquisition.lagBypass, nullptr);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "INIT Bypass");
    EXPECT_EQ(window.timers->Period(11), 3000);
    const LAGBYPASS& valve = *window.acquisition.lagBypass;
    EXPECT_NE(valve.connection, 0);
    EXPECT_EQ(Value(valve.serial.dwBaudRate), 9600u);
    EXPECT_EQ(valve.serial.bStopBits, 2);
    EXPECT_EQ(valve.serial.RTS_Delay[0], 5);
    EXPECT_EQ(valve.serial.RTS_Delay[1], 5);

    SetPumps(0, 0, 0);
    for (int tick = 1; tick <= 10; ++tick)
        ValveTick();
    EXPECT_EQ(ValveSent(kValveOnFrame), 1);
    EXPECT_EQ(slave->Coil(2), 1);
    EXPECT_TRUE(valve.ValveOn());
    EXPECT_TRUE(window.acquisition.bypassActive);
    ValveTick(); // the tenth tick without a change says it again
    EXPECT_EQ(ValveSent(kValveOnFrame), 2);

    SetPumps(0, 1, 0);
    ValveTick();
    EXPECT_EQ(ValveSent(kValveOffFrame), 1);
    EXPECT_EQ(slave->Coil(2), 0);
    EXPECT_FALSE(valve.ValveOn());
    EXPECT_FALSE(window.acquisition.bypassActive);
}

TEST_F(LagBypassValve, AWriteTheModuleMissedIsSentAgainAndTheStateFollowsItsAnswer)
{
    ASSERT_EQ(window.acquisition.ToggleLagBypass(), 1);
    slave->SetSilent(true);
    SetPumps(0, 0, 0);
    window.EvTimer(11);
    ASSERT_TRUE(DeliverNotice());
    EXPECT_TRUE(window.acquisition.lagBypass->writer.Writing());
    EXPECT_FALSE(window.acquisition.lagBypass->ValveOn());
    slave->SetSilent(false);
    while (window.acquisition.lagBypass->writer.Writing())
        ASSERT_TRUE(DeliverNotice());
    EXPECT_EQ(slave->Coil(2), 1);
    EXPECT_TRUE(window.acquisition.lagBypass->ValveOn());
}

TEST_F(LagBypassValve, StoppingItSendsTheValveOffEvenWhenItIsOff)
{
    ASSERT_EQ(window.acquisition.ToggleLagBypass(), 1);
    SetPumps(40, 0, 0);
    ValveTick();
    EXPECT_EQ(ValveSent(kValveOffFrame), 0);
    ASSERT_EQ(slave->Coil(3), 1); // the module's own start value

    ASSERT_EQ(window.acquisition.ToggleLagBypass(), 1);
    EXPECT_EQ(window.acquisition.lagBypass, nullptr);
    EXPECT_FALSE(window.timers->IsRunning(11));
    EXPECT_EQ(boxes.Boxes().back().text, "close Bypass");
    EXPECT_EQ(slave->Coil(3), 0); // the one write of all four coils off reached the module
}

TEST_F(LagBypassValve, ClosingTheProgramInDrillingModeSwitchesAnOpenValveOffFirst)
{
    ASSERT_EQ(window.acquisition.ToggleLagBypass(), 1);
    SetPumps(0, 0, 0);
    ValveTick();
    ASSERT_EQ(slave->Coil(2), 1);

    window.drillingMode = true;
    window.CloseDrillingAtExit();
    EXPECT_EQ(window.acquisition.lagBypass, nullptr);
    EXPECT_EQ(slave->Coil(2), 0);
}

TEST_F(LagBypassValve, SwitchingDrillingOffClosesAnOpenValve)
{
    ASSERT_EQ(window.acquisition.ToggleLagBypass(), 1);
    SetPumps(0, 0, 0);
    ValveTick();
    ASSERT_EQ(slave->Coil(2), 1);
    ASSERT_TRUE(window.acquisition.bypassActive);

    window.firstCopy = true;
    window.drillingMode = true;
    window.CmDrilling();
    ASSERT_FALSE(window.drillingMode);
    EXPECT_EQ(window.acquisition.lagBypass, nullptr);
    EXPECT_FALSE(window.timers->IsRunning(11));
    EXPECT_FALSE(window.acquisition.lagBypassSwitch);
    EXPECT_FALSE(window.acquisition.bypassActive);
    EXPECT_EQ(slave->Coil(2), 0);
}

TEST_F(LagBypassValve, AGasPortOfZeroOrNoSettingsFileGivesComOne)
{
    for (const bool fileKept : {true, false}) {
        GASMONCFG record = Settings();
        record.gasComPort = 0;
        WriteSettings(record);
        if (!fileKept) {
            ASSERT_TRUE(sys::DeleteFile(window.acquisition.GasMonCfgPath()));
        }
        LAGBYPASS valve(window.acquisition);
        ASSERT_EQ(valve.Connect(), 1) << fileKept;
        EXPECT_EQ(valve.comPort, 1) << fileKept;
        EXPECT_NE(valve.connection, 0) << fileKept;
        valve.Close();
    }
}

TEST_F(LagBypassValve, APortThatCannotOpenIsReportedAndLeavesNothingRunning)
{
    GASMONCFG record = Settings();
    record.gasComPort = 7; // not in the port map: a serial device this machine lacks
    WriteSettings(record);
    EXPECT_EQ(window.acquisition.ToggleLagBypass(), 0);
    EXPECT_EQ(window.acquisition.lagBypass, nullptr);
    EXPECT_FALSE(window.timers->IsRunning(11));
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[1].text,
              "Unable to connect BYPASS to Com 7 \n\rCom 7 may be in use, or may not exist\n\ron "
              "this computer.If you are sure the gas com port\n\rsetting is correct, you may have "
              "to reboot the computer\n\rand try connecting again");
}

TEST_F(LagBypassValve, BehindTheGasMonitorItKeepsTheMonitorsOtherCoils)
{
    SwitchOn(gasinstrument::kAnalog);
    ASSERT_NE(window.acquisition.gasMonitor, nullptr);
    Settle();
    window.acquisition.gasMonitor->ToggleInjectOutput();
    Settle();
    ASSERT_EQ(window.acquisition.ToggleLagBypass(), 1);
    EXPECT_TRUE(window.acquisition.lagBypass->throughMonitor);
    EXPECT_EQ(window.acquisition.lagBypass->connection, 0);

    SetPumps(0, 0, 0);
    ValveTick();
    EXPECT_EQ(slave->Coil(0), 1);
    EXPECT_EQ(slave->Coil(2), 1);
    EXPECT_TRUE(window.acquisition.lagBypass->ValveOn());
    EXPECT_TRUE(window.acquisition.bypassActive);

    // Stopping the valve leaves the monitor's other coils as they were.
    window.acquisition.lagBypass->Close();
    EXPECT_EQ(slave->Coil(2), 0);
    EXPECT_EQ(slave->Coil(0), 1);
}

} // namespace
