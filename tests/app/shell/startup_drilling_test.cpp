// The real start-up on a well saved while drilling with the gas monitor running: a libmodbus RTU
// slave on a socat line answers as the analog input module on COM3.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "MBAPI.h"
#include "ModbusSlave.h"
#include "SocatLine.h"
#include "app/commands/CommandIds.h"
#include "app/shell/TimerIds.h"
#include "app/view/MainFrame.h"
#include "gasmon/AutoGas.h"
#include "gasmon/GASMONCFG.h"
#include "platform/sys/FileWrite.h"
#include "platform/ui/TimerHost.h"
#include "platform/ui/menus/MenuBar.h"
#include "support/PackedValue.h"
#include "support/ShellFixture.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace {

constexpr int kAnalogModuleSlave = 247;
constexpr int kRangeIndex = 1;

class StartupWhileDrilling : public ShellFixture {
protected:
    StartupWhileDrilling()
    {
        const char* config = std::getenv("XDG_CONFIG_HOME");
        hadConfig_ = config != nullptr;
        savedConfig_ = config ? config : "";
        (void)sys::CreateFolders(temp_.File("config/drevano"));
        ::setenv("XDG_CONFIG_HOME", temp_.File("config").c_str(), 1);
        line_ = std::make_unique<SocatLine>(temp_.Path());
        EXPECT_TRUE(sys::ReplaceFile(temp_.File("config/drevano/comports.conf"),
                                     "COM3=" + line_->endB() + "\n"));
        slave_ = std::make_unique<ModbusSlave>(line_->endA(), kAnalogModuleSlave);
        slave_->SetInputRegister(kRangeIndex, 3);
        SetPollDelay(0);
    }

    ~StartupWhileDrilling() override
    {
        frame_.reset();
        window_.reset();
        SetPollDelay(250);
        if (hadConfig_)
            ::setenv("XDG_CONFIG_HOME", savedConfig_.c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
    }

    // The well in the data folder, saved as an exit while drilling with the monitor on leaves
    // it, the start-up file naming it and the exit marker of a normal close.
    void SaveWellAsExitedWhileDrilling()
    {
        std::vector<RECORD> records;
        for (int32_t depth = 1000; depth <= 3000; depth += 2) {
            RECORD record{};
            record.depth = depth;
            records.push_back(record);
        }
        temp_.WriteRecords<RECORD>("program/well.dvw", records);
        WELLSETTINGS settings{};
        settings.drillingModeOn = 1;
        settings.gasMonitorOn = 1;
        settings.gasSystem = 0;
        temp_.WriteRecords<WELLSETTINGS>("program/well.cfg",
                                         std::span<const WELLSETTINGS>(&settings, 1));
        GASMONCFG monitor = RepairedGasMonCfg();
        monitor.gasComPort = 3;
        monitor.cycleTime = 300;
        temp_.WriteRecords<GASMONCFG>("program/gasmon.cfg",
                                      std::span<const GASMONCFG>(&monitor, 1));
        ASSERT_TRUE(sys::ReplaceFile(DataFile("startup.ini"),
                                     "well.dvw\nLeft=10\nTop=10\nWidth=800\nHeight=600\n"));
        ASSERT_TRUE(sys::ReplaceFile(DataFile("DV_Exit.txt"), "Drevano Exit\n\r"));
    }

    // The program's own start: the window in its frame, set up, shown and painted; its
    // messages and timers go through the event loop, as in the program.
    void StartProgram()
    {
        window_ = std::make_unique<LogWindow>();
        frame_ = std::make_unique<MainFrame>(*window_);
        window_->SetupWindow();
        frame_->resize(1000, 700);
        frame_->show();
        for (int i = 0; i < 20 && window_->firstPaintPending; ++i)
            QApplication::processEvents();
    }

    // Runs the event loop, the window's timers and the driver's notices with it, until the
    // monitor has had the replies or a generous bound has passed.
    int RepliesWithin(int replies, std::chrono::seconds bound)
    {
        const auto end = std::chrono::steady_clock::now() + bound;
        while (std::chrono::steady_clock::now() < end) {
            QApplication::processEvents(QEventLoop::AllEvents, 50);
            if (window_->gasMonitor && window_->gasMonitor->goodReplies >= replies)
                break;
        }
        return window_->gasMonitor ? window_->gasMonitor->goodReplies : 0;
    }

    WELLSETTINGS SavedSettings() const
    {
        const auto saved = temp_.ReadRecords<WELLSETTINGS>("program/well.cfg");
        return saved.empty() ? WELLSETTINGS{} : saved.front();
    }

    std::unique_ptr<SocatLine> line_;
    std::unique_ptr<ModbusSlave> slave_;
    std::unique_ptr<LogWindow> window_;
    std::unique_ptr<MainFrame> frame_;

private:
    bool hadConfig_ = false;
    std::string savedConfig_;
};

TEST_F(StartupWhileDrilling, TheWellComesBackDrillingWithItsMonitorPollingAndExitSavesBoth)
{
    SaveWellAsExitedWhileDrilling();

    StartProgram();

    ASSERT_FALSE(window_->firstPaintPending) << "the first paint came";
    EXPECT_TRUE(window_->drillingMode);
    EXPECT_TRUE(window_->menu->Contains(kCmEnterLithology)) << "the drilling menu is shown";
    EXPECT_TRUE(window_->menu->IsChecked(kCmDrilling));
    ASSERT_NE(window_->gasMonitor, nullptr) << "drilling starts the monitor saved on";
    EXPECT_TRUE(window_->timers->IsRunning(kGasMonitorTimer));
    EXPECT_GE(RepliesWithin(3, std::chrono::seconds(30)), 3) << "the instrument answers its polls";

    window_->EvCommand(kCmExit);

    EXPECT_FALSE(frame_->isVisible()) << "File > Exit ends the program";
    EXPECT_EQ(Value(SavedSettings().drillingModeOn), 1);
    EXPECT_EQ(Value(SavedSettings().gasMonitorOn), 1) << "the next start runs the monitor again";
}

// The same through the program's own saves: a run that switched drilling and the monitor on
// and was left with File > Exit, then the next start.
TEST_F(StartupWhileDrilling, ARunLeftWhileDrillingWithTheMonitorStartsSoAgain)
{
    SaveWellAsExitedWhileDrilling();
    WELLSETTINGS settings{};
    settings.gasSystem = 0;
    temp_.WriteRecords<WELLSETTINGS>("program/well.cfg",
                                     std::span<const WELLSETTINGS>(&settings, 1));
    StartProgram();
    ASSERT_FALSE(window_->drillingMode);
    window_->EvCommand(kCmDrilling);
    ASSERT_TRUE(window_->drillingMode);
    if (!window_->gasMonitor)
        window_->EvCommand(kCmGasMonitor);
    ASSERT_NE(window_->gasMonitor, nullptr);
    EXPECT_GE(RepliesWithin(1, std::chrono::seconds(30)), 1);
    window_->EvCommand(kCmExit);
    ASSERT_FALSE(frame_->isVisible());
    frame_.reset();
    window_.reset();

    StartProgram();

    EXPECT_TRUE(window_->drillingMode);
    EXPECT_TRUE(window_->menu->Contains(kCmEnterLithology));
    ASSERT_NE(window_->gasMonitor, nullptr);
    EXPECT_GE(RepliesWithin(3, std::chrono::seconds(30)), 3) << "the instrument answers its polls";
    window_->EvCommand(kCmExit);
    EXPECT_FALSE(frame_->isVisible()) << "File > Exit ends the program";
}

} // namespace
