// Drilling mode with the gas monitor through the window's own commands: a libmodbus RTU slave on
// a socat line stands in for the gas instrument (an analog input module on COM 1).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "common/TimerIds.h"
#include "app/acquisition/drilling/DrillingFixture.h"
#include "MBAPI.h"
#include "ModbusSlave.h"
#include "SocatLine.h"
#include "drilling/alarms/AlarmDisplay.h"
#include "drilling/alarms/LogAlarm.h"
#include "gasmon/GASMONCFG.h"
#include "platform/ui/TimerHost.h"
#include "support/PackedValue.h"
#include "support/hosts/ui/RecordingSound.h"
#include "support/window/DeliverNotice.h"

namespace {

// The fixture maps COM1 to one end of a serial line and puts the slave on the other, so the
// window's own services poll it as they would an instrument. OpenWellWithMonitorOn saves the
// settings that make CmDrilling start the monitor, RunSecond steps the drilling clock and starts a
// poll, and Settle delivers notices until the exchange is over. The environment variable and the
// poll delay reach beyond one test, so the destructor sets them again.
constexpr int kAnalogModuleSlave = 247;
constexpr int kRangeIndex = 1;

class DrillingGasMonitor : public DrillingFixture {
protected:
    DrillingGasMonitor()
    {
        const char* config = std::getenv("XDG_CONFIG_HOME");
        hadConfig_ = config != nullptr;
        // Kept as a copy because setenv may invalidate the pointer getenv returned. The flag tells
        // a variable that was unset from one that was empty.
        savedConfig_ = config ? config : "";
        (void)sys::CreateFolders(temp_.File("xdg/drevano"));
        ::setenv("XDG_CONFIG_HOME", temp_.File("xdg").c_str(), 1);
        // The line comes first: the port file and the slave each need the name of one of its ends.
        line_ = std::make_unique<SocatLine>(temp_.Path());
        EXPECT_TRUE(sys::ReplaceFile(temp_.File("xdg/drevano/comports.conf"),
                                     "COM1=" + line_->endB() + "\n"));
        slave_ = std::make_unique<ModbusSlave>(line_->endA(), kAnalogModuleSlave);
        slave_->SetInputRegister(kRangeIndex, 3);
        SetPollDelay(0);
        // The window's own commands start the links.
        window_->acquisition.services = std::make_unique<WindowDrillingServices>(*window_);
    }

    ~DrillingGasMonitor() override
    {
        // Members are destroyed after this body, so the mode ends while the line and the slave
        // still exist.
        if (window_->drillingMode)
            window_->CmDrilling();
        SetPollDelay(250);
        if (hadConfig_)
            ::setenv("XDG_CONFIG_HOME", savedConfig_.c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
    }

    // The well saved with the gas monitor on for the analog module, its monitor settings beside.
    void OpenWellWithMonitorOn()
    {
        WELLSETTINGS settings{};
        settings.gasSystem = 0;
        settings.gasMonitorOn = 1;
        Open(MakeWell("well", settings));
        GASMONCFG record = RepairedGasMonCfg();
        record.cycleTime = 300;
        window_->acquisition.WriteGasMonCfg(record);
    }

    // Delivers the driver's notices until the monitor has no exchange under way.
    void Settle()
    {
        // The pointer is fetched anew on each pass, so the loop also ends if a notice removed the
        // monitor.
        while (AutoGas* monitor = window_->acquisition.gasMonitor.get()) {
            monitor->SendQueuedWrite();
            if (!monitor->pollInProgress)
                return;
            // A missing notice ends the wait instead of looping for ever. The assertion returns
            // from Settle only; the calling test goes on, marked as failed.
            ASSERT_TRUE(DeliverNextNotice(*window_)) << "no notice came";
        }
    }

    // One second of drilling mode: five drilling ticks, and the monitor's poll run out.
    void RunSecond()
    {
        for (int i = 0; i < 5; ++i) {
            clock_.Advance(200);
            (void)window_->acquisition.Tick(kDrillingTimer);
        }
        // Fired by hand once for each simulated second, although the timer's own period is 500 ms.
        window_->EvTimer(1);
        Settle();
    }

    // Declared before the slave, so it is destroyed after it and the slave never outlives its
    // line.
    std::unique_ptr<SocatLine> line_;
    std::unique_ptr<ModbusSlave> slave_;
    ui::RecordingSound sounds_;

private:
    bool hadConfig_ = false;
    std::string savedConfig_;
};

TEST_F(DrillingGasMonitor, AMonitorSavedOnPollsWhileDrillingAndStaysSavedOnAfter)
{
    OpenWellWithMonitorOn();

    window_->CmDrilling();

    ASSERT_NE(window_->acquisition.gasMonitor, nullptr)
        << "drilling starts the monitor it left running";
    EXPECT_EQ(window_->timers->Period(1), 500);
    EXPECT_EQ(Value(ReadSettings().gasMonitorOn), 1);
    Settle();
    for (int i = 0; i < 3; ++i)
        RunSecond();
    // A lower bound, since the exchange settled before the loop may count as well as the three
    // polls in it.
    EXPECT_GE(window_->acquisition.gasMonitor->goodReplies, 3)
        << "the instrument answers its polls";

    window_->CmDrilling();

    EXPECT_EQ(window_->acquisition.gasMonitor, nullptr);
    EXPECT_FALSE(window_->timers->IsRunning(1));
    EXPECT_EQ(Value(ReadSettings().gasMonitorOn), 1) << "the next start runs it again";

    window_->CmDrilling();
    EXPECT_NE(window_->acquisition.gasMonitor, nullptr);
}

TEST_F(DrillingGasMonitor, GasConnectionLostIsRaisedOnlyWhenTheInstrumentFallsSilent)
{
    OpenWellWithMonitorOn();
    window_->CmDrilling();
    ASSERT_NE(window_->acquisition.gasMonitor, nullptr);
    LogAlarm& alarms = *Drilling().alarms;
    Settle();

    // Ten answered seconds are more than the seven allowed below, so an alarm that came from
    // elapsed time alone would already show here.
    for (int i = 0; i < 10; ++i)
        RunSecond();
    EXPECT_EQ(alarms.Display(), nullptr) << "an answering instrument raises nothing";

    slave_->SetSilent(true);
    // Stops at the first alarm, or after seven seconds, which is 35 drilling ticks; the assertion
    // below then tells the two apart.
    for (int i = 0; i < 7 && !alarms.Display(); ++i)
        RunSecond();
    ASSERT_NE(alarms.Display(), nullptr);
    EXPECT_EQ(alarms.Display()->GetText(AlarmDisplay::kText), "Gas Connection Lost");
    EXPECT_NE(window_->acquisition.gasMonitor, nullptr) << "the monitor goes on asking";
}

} // namespace
