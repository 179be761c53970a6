// `make run` on a well left drilling with the gas monitor running: the start script chooses the
// program's arguments, the program starts as main starts it, and a libmodbus RTU slave on a socat
// line answers as the analog input module on COM3.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ModbusSlave.h"
#include "SocatLine.h"
#include "common/CommandIds.h"
#include "common/TimerIds.h"
#include "app/view/MainFrame.h"
#include "app/view/ProgramStart.h"
#include "gasmon/AutoGas.h"
#include "gasmon/GASMONCFG.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/FileWrite.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/ScreenMessages.h"
#include "platform/ui/TimerHost.h"
#include "platform/ui/menus/MenuBar.h"
#include "support/PackedValue.h"
#include "support/programs/StartScriptRun.h"
#include "support/window/ShellFixture.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace {

constexpr int kAnalogModuleSlave = 247;
constexpr int kRangeIndex = 1;
constexpr int kAnalogModule = 0;

class MakeRunWhileDrilling : public ShellFixture {
protected:
    MakeRunWhileDrilling()
    {
        const char* config = std::getenv("XDG_CONFIG_HOME");
        hadConfig_ = config != nullptr;
        savedConfig_ = config ? config : "";
        (void)sys::CreateFolders(temp_.File("config/drevano"));
        ::setenv("XDG_CONFIG_HOME", temp_.File("config").c_str(), 1);
        // The program's data folder is the one the start script asks the program for.
        sys::OverrideFolder(sys::Folder::Program, temp_.File("data/drevano/C/Drevano"));

        line_ = std::make_unique<SocatLine>(temp_.Path());
        EXPECT_TRUE(sys::ReplaceFile(temp_.File("config/drevano/comports.conf"),
                                     "COM3=" + line_->endB() + "\n"));
        slave_ = std::make_unique<ModbusSlave>(line_->endA(), kAnalogModuleSlave);
        slave_->SetInputRegister(kRangeIndex, 3);
    }

    ~MakeRunWhileDrilling() override
    {
        program_ = RunningProgram();
        if (hadConfig_)
            ::setenv("XDG_CONFIG_HOME", savedConfig_.c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
    }

    std::string WellFile(const std::string& name) const
    {
        return temp_.File("data/drevano/C/Drevano/" + name);
    }

    // `make run`: the script from the sources with this machine's folders; answers the
    // arguments it starts the program with (the start itself is made by StartProgram).
    QStringList MakeRun() const
    {
        EXPECT_EQ(script_.Run(temp_.File("config"), temp_.File("data")), 0);
        QStringList arguments{QStringLiteral("drevano")};
        if (const std::string named = script_.Named(); !named.empty())
            arguments << QString::fromStdString(named);
        return arguments;
    }

    // The demo well's gas instrument set up as the gas monitor setup leaves it: the analog
    // input module on COM3.
    void ChooseTheAnalogModuleOnCom3() const
    {
        WELLSETTINGS settings = SavedSettings();
        settings.gasSystem = kAnalogModule;
        ASSERT_TRUE(sys::ReplaceFile(WellFile("DEMO.cfg"),
                                     std::string(reinterpret_cast<const char*>(&settings),
                                                 sizeof settings)));
        GASMONCFG monitor = RepairedGasMonCfg();
        monitor.gasComPort = 3;
        ASSERT_TRUE(sys::ReplaceFile(WellFile("gasmon.cfg"),
                                     std::string(reinterpret_cast<const char*>(&monitor),
                                                 sizeof monitor)));
    }

    // A data folder holding nothing but the demo well's files, the start-up file naming the well
    // and the marker of a normal close: a logger's new computer. The well was left drilling with
    // its gas monitor on.
    void CopyTheWellIntoAnEmptyDataFolder() const
    {
        ASSERT_TRUE(sys::CreateFolders(WellFile("")));
        const std::string samples = DREVANO_SOURCE_DIR "/samples/demo/";
        for (const sys::FoundFile& file : sys::FindFiles(samples + "DEMO.*"))
            ASSERT_TRUE(sys::CopyFile(samples + file.name, WellFile(file.name), true));
        ASSERT_TRUE(sys::ReplaceFile(WellFile("startup.ini"),
                                     WellFile("DEMO.dvw") +
                                         "\nLeft=10\nTop=10\nWidth=1000\nHeight=800\nEnd=0\n"));
        ASSERT_TRUE(sys::ReplaceFile(WellFile("DV_Exit.txt"), std::string("Drevano Exit\n\r")));
        ChooseTheAnalogModuleOnCom3();
        WELLSETTINGS settings = SavedSettings();
        settings.drillingModeOn = 1;
        settings.gasMonitorOn = 1;
        ASSERT_TRUE(sys::ReplaceFile(WellFile("DEMO.cfg"),
                                     std::string(reinterpret_cast<const char*>(&settings),
                                                 sizeof settings)));
    }

    // A new process of the program, started as main starts it; runs until its first paint.
    LogWindow& Start(const QStringList& arguments)
    {
        ProcessCommandLine() = {};
        program_ = StartProgram(arguments);
        for (int i = 0; i < 50 && program_.window->firstPaintPending; ++i)
            QApplication::processEvents();
        // The boxes held back for the placed window follow the paint's own window work.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        EXPECT_FALSE(program_.window->firstPaintPending) << "the first paint came";
        return *program_.window;
    }

    // The item as the logger picks it from the frame's menu bar.
    void Choose(int command)
    {
        QAction* item = program_.window->menu->Find(command);
        ASSERT_NE(item, nullptr) << "menu item " << command;
        item->trigger();
    }

    // Runs the event loop, the window's timers and the driver's notices with it, until the
    // monitor has had the replies or a generous bound has passed.
    int RepliesWithin(int replies, std::chrono::seconds bound)
    {
        const LogWindow& window = *program_.window;
        const auto end = std::chrono::steady_clock::now() + bound;
        while (std::chrono::steady_clock::now() < end) {
            QApplication::processEvents(QEventLoop::AllEvents, 50);
            if (window.acquisition.gasMonitor &&
                window.acquisition.gasMonitor->goodReplies >= replies)
                break;
        }
        return window.acquisition.gasMonitor ? window.acquisition.gasMonitor->goodReplies : 0;
    }

    WELLSETTINGS SavedSettings() const
    {
        WELLSETTINGS settings{};
        const std::string bytes = temp_.ReadBytes("data/drevano/C/Drevano/DEMO.cfg");
        EXPECT_EQ(bytes.size(), sizeof settings);
        std::memcpy(&settings, bytes.data(), std::min(bytes.size(), sizeof settings));
        return settings;
    }

    std::unique_ptr<SocatLine> line_;
    std::unique_ptr<ModbusSlave> slave_;
    RunningProgram program_;

private:
    StartScriptRun script_{temp_};
    bool hadConfig_ = false;
    std::string savedConfig_;
};

TEST_F(MakeRunWhileDrilling, TheNextStartComesBackDrillingWithItsMonitorPolling)
{
    const QStringList first = MakeRun();
    ASSERT_EQ(first.size(), 2) << "the first start names the demo well it put in place";
    ChooseTheAnalogModuleOnCom3();
    LogWindow& opened = Start(first);
    ASSERT_FALSE(opened.drillingMode) << "a well named on the command line opens outside drilling";
    EXPECT_TRUE(fileDialogs_.FileRequests().empty()) << "the first start asks for no well";
    Choose(kCmDrilling);
    ASSERT_TRUE(opened.drillingMode);
    Choose(kCmGasMonitor);
    ASSERT_NE(opened.acquisition.gasMonitor, nullptr);
    ASSERT_GE(RepliesWithin(1, std::chrono::seconds(30)), 1);
    Choose(kCmExit);
    ASSERT_FALSE(program_.frame->isVisible()) << "File > Exit ends the program";
    program_ = RunningProgram();
    ASSERT_EQ(Value(SavedSettings().drillingModeOn), 1);
    ASSERT_EQ(Value(SavedSettings().gasMonitorOn), 1);
    for (const sys::FoundFile& day : sys::FindFiles(WellFile("chart/DEMO@*.cht")))
        ASSERT_TRUE(sys::DeleteFile(WellFile("chart/" + day.name)));

    LogWindow& window = Start(MakeRun());

    EXPECT_TRUE(window.drillingMode);
    EXPECT_TRUE(window.menu->Contains(kCmEnterLithology)) << "the drilling menu is shown";
    EXPECT_TRUE(window.menu->IsChecked(kCmDrilling));
    ASSERT_NE(window.acquisition.gasMonitor, nullptr) << "drilling starts the monitor saved on";
    EXPECT_TRUE(window.timers->IsRunning(kGasMonitorTimer));
    EXPECT_GE(RepliesWithin(3, std::chrono::seconds(30)), 3) << "the instrument answers its polls";
    EXPECT_FALSE(sys::FindFiles(WellFile("chart/DEMO@*.cht")).empty()) << "the monitor writes the chart day file";

    Choose(kCmExit);

    EXPECT_FALSE(program_.frame->isVisible()) << "File > Exit ends the program";
    EXPECT_EQ(Value(SavedSettings().drillingModeOn), 1);
    EXPECT_EQ(Value(SavedSettings().gasMonitorOn), 1) << "the next start runs the monitor again";
}

// The well's writers find their folders made before the well opens: the gas monitor's start
// makes today's chart day file and nothing is said.
TEST_F(MakeRunWhileDrilling, AWellCopiedIntoAnEmptyDataFolderStartsDrillingWithItsFolders)
{
    CopyTheWellIntoAnEmptyDataFolder();
    const QStringList arguments = MakeRun();
    ASSERT_EQ(arguments.size(), 1) << "a start with a start-up file names no well";

    LogWindow& window = Start(arguments);

    for (const auto& box : boxes_.Boxes())
        EXPECT_NE(box.text, "Chart File Open Failed");
    ASSERT_TRUE(window.drillingMode);
    ASSERT_NE(window.acquisition.gasMonitor, nullptr);
    for (const char* folder : {"chart", "gas", "WITS", "backup", "sendfile"})
        EXPECT_TRUE(sys::IsFolder(WellFile(folder))) << folder;
    EXPECT_EQ(sys::FindFiles(WellFile("chart/DEMO@*.cht")).size(), 1u)
        << "the monitor's start made today's chart day file";
    EXPECT_GE(RepliesWithin(2, std::chrono::seconds(30)), 2);
}

// The real message box of the start-up, watched from the event loop: what it said, whom it stood
// over, and how the gas monitor polled behind it. It is answered once the monitor has had two
// replies (or a generous bound has passed).
class StartupBoxWatch {
public:
    explicit StartupBoxWatch(const RunningProgram& program)
        : program_(program), scripted_(ui::SetMessageHost(&ui::ScreenMessages()))
    {
        QObject::connect(&tick_, &QTimer::timeout, [this] { Look(); });
        tick_.start(20);
    }
    ~StartupBoxWatch() { (void)ui::SetMessageHost(scripted_); }

    struct Seen {
        std::string text;
        bool overTheShownWindow = false;
        int repliesWhileShown = 0;
    };
    std::vector<Seen> seen;

private:
    void Look()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (box != current_) {
            current_ = box;
            shownAt_ = std::chrono::steady_clock::now();
            const QWidget* frame = program_.frame.get();
            seen.push_back({box->text().toStdString(),
                            frame && box->parentWidget() == frame && frame->isVisible(), 0});
            repliesBefore_ = Replies();
        }
        seen.back().repliesWhileShown = Replies() - repliesBefore_;
        if (seen.back().repliesWhileShown >= 2 ||
            std::chrono::steady_clock::now() - shownAt_ > std::chrono::seconds(30)) {
            current_ = nullptr;
            box->accept();
        }
    }

    int Replies() const
    {
        const LogWindow* window = program_.window.get();
        return window && window->acquisition.gasMonitor
                   ? window->acquisition.gasMonitor->goodReplies
                   : 0;
    }

    const RunningProgram& program_;
    ui::MessageHost* scripted_;
    QTimer tick_;
    QMessageBox* current_ = nullptr;
    std::chrono::steady_clock::time_point shownAt_;
    int repliesBefore_ = 0;
};

// A message raised while the first well opens waits for the main window, stands over it and
// lets the start go on; the day file it was about is tried again at the next sample.
TEST_F(MakeRunWhileDrilling, AStartUpMessageStandsOverTheWindowWhileTheMonitorPolls)
{
    CopyTheWellIntoAnEmptyDataFolder();
    // A file where the chart folder belongs: the monitor's start cannot make its day file.
    ASSERT_TRUE(sys::ReplaceFile(WellFile("chart"), std::string("not a folder")));
    StartupBoxWatch boxes(program_);

    LogWindow& window = Start(MakeRun());

    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_THAT(boxes.seen[0].text,
                testing::AllOf(testing::StartsWith("Chart File Open Failed\n"),
                               testing::HasSubstr("chart/DEMO@"),
                               testing::HasSubstr("Not a directory")))
        << "the box names the day file and the reason";
    EXPECT_TRUE(boxes.seen[0].overTheShownWindow);
    EXPECT_GE(boxes.seen[0].repliesWhileShown, 2) << "the timers ran while the box stood";
    ASSERT_NE(window.acquisition.gasMonitor, nullptr);

    ASSERT_TRUE(sys::DeleteFile(WellFile("chart")));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (sys::FindFiles(WellFile("chart/DEMO@*.cht")).empty() &&
           std::chrono::steady_clock::now() < end)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(sys::FindFiles(WellFile("chart/DEMO@*.cht")).size(), 1u)
        << "the next sample makes the chart folder and its day file";
    EXPECT_EQ(boxes.seen.size(), 1u) << "the retries say nothing more";
}

} // namespace
