// The program started as main starts it, on a data folder a logger has filled by hand: the well
// it opens when none can be, the remote monitor after a start in drilling mode, and what File >
// Exit leaves in the send folder.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QAction>
#include <QElapsedTimer>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QWindow>

#include <csignal>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/DemoProgramFixture.h"
#include "common/CommandIds.h"
#include "common/TimerIds.h"
#include "app/view/MainFrame.h"
#include "app/view/ProgramStart.h"
#include "drilling/Driller.h"
#include "drilling/status/TOOLBAR.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/FileWrite.h"
#include "platform/ui/ScreenMessages.h"
#include "platform/ui/TimerHost.h"
#include "platform/ui/menus/MenuBar.h"
#include "print/PRINTOPTIONS.h"
#include "support/files/Noise.h"
#include "support/hosts/print/ScriptedPrintQueue.h"
#include "wellfile/datafolder/REMOTEMONCFG.h"
#include "wellfile/records/extRecord.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace {

class ProgramStart : public DemoProgramFixture {};

// Whatever the first start finds, the window shows a well and a menu to work with or leave by.
TEST_F(ProgramStart, WithNoWellToOpenTheSampleWellIsMadeAndOpened)
{
    struct Case {
        const char* name;
        const char* startupFile;   // nullptr: none
        std::size_t openDialogs;   // each answered Cancel
        std::vector<std::string> captions;
    };
    const Case cases[] = {
        {"first start", nullptr, 1, {}},
        {"start-up file naming no well", "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n", 1, {}},
        {"remembered well gone", "/nowhere/GONE.dvw\nLeft=10\nTop=10\n", 0, {"File Not Found"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (void)sys::DeleteFile(DataFile("DV_DEMO.dvw"));
        (void)sys::DeleteFile(DataFile("startup.ini"));
        if (c.startupFile)
            ASSERT_TRUE(sys::ReplaceFile(DataFile("startup.ini"), std::string(c.startupFile)));
        boxes_.Clear();
        const std::size_t dialogsBefore = fileDialogs_.FileRequests().size();

        LogWindow& window = Start();

        EXPECT_EQ(fileDialogs_.FileRequests().size() - dialogsBefore, c.openDialogs);
        std::vector<std::string> captions;
        for (const auto& box : boxes_.Boxes())
            captions.push_back(box.caption);
        EXPECT_EQ(captions, c.captions) << "one word about the gone well, none about the sample";
        EXPECT_TRUE(window.wellFileOpen);
        EXPECT_EQ(window.dvwPath, DataFile("DV_DEMO.dvw"));
        EXPECT_TRUE(program_.frame->isVisible());
        EXPECT_FALSE(program_.frame->menuBar()->actions().isEmpty());
        EXPECT_TRUE(window.menu->Contains(kCmExit));
        EXPECT_FALSE(window.firstPaintPending);
        Choose(kCmExit);
        EXPECT_FALSE(program_.frame->isVisible()) << "File > Exit ends the program";
        program_ = RunningProgram();
    }
}

// The remembered well that is gone is told with what takes its place, and the File menu no
// longer offers it; the other recent wells stay, in their order.
TEST_F(ProgramStart, ARememberedWellThatIsGoneIsToldAndLeavesTheRecentList)
{
    const std::string gone = DataFile("gone/GONE.dvw");
    const std::string kept = DataFile("DV_DEMO.dvw");
    ASSERT_TRUE(sys::ReplaceFile(DataFile("recent.lst"),
                                 "/w/other.dvw\n" + gone + "\n/w/last.dvw\n"));
    ASSERT_TRUE(sys::ReplaceFile(DataFile("startup.ini"), gone + "\nLeft=10\nTop=10\n"));
    // The last run closed normally: the start opens no drilling.
    ASSERT_TRUE(sys::ReplaceFile(DataFile("DV_Exit.txt"), std::string("Drevano Exit\n\r")));

    LogWindow& window = Start();

    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text,
              gone + "\ndoes not exist.\nThe sample well will be opened.");
    EXPECT_EQ(boxes_.Boxes()[0].caption, "File Not Found");
    EXPECT_EQ(window.dvwPath, kept);
    std::vector<std::string> offered;
    for (int id = kFirstRecentId; id < kFirstRecentId + 5; ++id)
        if (window.menu->Contains(id))
            offered.push_back(window.menu->Text(id));
    EXPECT_EQ(offered, (std::vector<std::string>{kept, "/w/other.dvw", "/w/last.dvw"}))
        << sys::ReadWholeFile(DataFile("recent.lst")).value_or("no list");
    Choose(kCmExit);
}

// No file may grow past 64 KiB while it stands, for root too: a disk as good as full, on which
// the sample well's record file cannot be written.
class NearlyFullDisk {
public:
    NearlyFullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        rlimit limit = before_;
        limit.rlim_cur = 64 * 1024;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~NearlyFullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }
    NearlyFullDisk(const NearlyFullDisk&) = delete;
    NearlyFullDisk& operator=(const NearlyFullDisk&) = delete;

private:
    rlimit before_{};
    void (*handler_)(int);
};

// When not even the sample well can be made, the program says what it could not do and ends
// instead of waiting as an empty window without a menu.
TEST_F(ProgramStart, WhenNotEvenTheSampleWellCanBeMadeTheProgramEnds)
{
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    int ended = 99;
    {
        const NearlyFullDisk disk;
        program_ = StartProgram(QStringList{QStringLiteral("drevano")});
        bound.start(10000);
        ended = QApplication::exec();
    }

    EXPECT_EQ(ended, 0) << "the program ends by itself";
    EXPECT_FALSE(program_.frame->isVisible());
    EXPECT_FALSE(program_.window->wellFileOpen);
    EXPECT_FALSE(sys::Exists(DataFile("DV_DEMO.dvw")));
    EXPECT_FALSE(boxes_.Boxes().empty()) << "the user is told what could not be written";
    EXPECT_FALSE(sys::Exists(StartFile(".sch"))) << "no scheme file of no well";
}

// After a start in drilling mode the remote monitor's flag, timer and menu check agree, while
// drilling and once drilling is switched off.
TEST_F(ProgramStart, AfterADrillingStartTheRemoteMonitorShowsWhatRuns)
{
    struct Case {
        const char* name;
        int32_t startOnStartup;   // "Start Remote Monitor On Startup"
        int32_t leftRunning;      // the well's switch: running when drilling was last left
        bool running;
    };
    const Case cases[] = {
        {"started by the start-up setting", 1, 0, true},
        {"left running by the last drilling", 0, 1, true},
        {"neither", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CopyTheDemoWellIn();
        RememberTheDemoWell();
        ChangeTheDemoSettings([&c](WELLSETTINGS& settings) {
            settings.drillingModeOn = 1;
            settings.gasMonitorOn = 0;
            settings.remoteMonitorOn = c.leftRunning;
        });
        REMOTEMONCFG monitor{};
        monitor.startOnStartup = c.startOnStartup;
        ASSERT_TRUE(sys::ReplaceFile(
            DataFile("dvdlcfg.cfg"),
            std::string_view(reinterpret_cast<const char*>(&monitor), sizeof monitor)));

        LogWindow& window = Start();
        ASSERT_TRUE(window.drillingMode);
        EXPECT_EQ(window.transfer.remoteMonitorOn, c.running);
        EXPECT_EQ(window.timers->IsRunning(kRemoteMonitorTimer), c.running);

        Choose(kCmDrilling);
        ASSERT_FALSE(window.drillingMode);
        EXPECT_EQ(window.transfer.remoteMonitorOn, c.running);
        EXPECT_EQ(window.timers->IsRunning(kRemoteMonitorTimer), c.running);
        EXPECT_EQ(window.menu->IsChecked(kCmRemoteMonitor), c.running);
        program_ = RunningProgram();
    }
}

// Whether a window's owner was on screen when the window came on screen, by the window's
// caption, for the first showing of each.
class OwnersOnScreen final : public QObject {
public:
    OwnersOnScreen() { QApplication::instance()->installEventFilter(this); }
    ~OwnersOnScreen() override { QApplication::instance()->removeEventFilter(this); }

    std::optional<bool> When(const QString& caption) const
    {
        const auto found = seen_.find(caption);
        return found == seen_.end() ? std::nullopt : std::optional<bool>(found->second);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Show || !widget || !widget->isWindow() ||
            !widget->parentWidget() || seen_.count(widget->windowTitle()))
            return false;
        const QWindow* owner = widget->parentWidget()->window()->windowHandle();
        seen_[widget->windowTitle()] = owner && owner->isVisible();
        return false;
    }

private:
    std::map<QString, bool> seen_;
};

// A start that resumes drilling makes the Drilling Status window before the main window is on
// screen. It comes on screen after the main window and belongs to it, so a window manager keeps
// it in front, as when drilling is switched on by hand.
TEST_F(ProgramStart, AfterADrillingStartTheDrillingStatusWindowStandsInFrontOfTheMainWindow)
{
    CopyTheDemoWellIn();
    RememberTheDemoWell();
    ChangeTheDemoSettings([](WELLSETTINGS& settings) {
        settings.drillingModeOn = 1;
        settings.gasMonitorOn = 0;
    });
    const OwnersOnScreen owners;

    LogWindow& window = Start();

    ASSERT_TRUE(window.drillingMode);
    ASSERT_NE(window.acquisition.driller->toolbar, nullptr);
    QWidget* status = window.acquisition.driller->toolbar->Window();
    QElapsedTimer waited;
    waited.start();
    while (!status->isVisible() && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(owners.When(QStringLiteral("Drilling Status")), std::optional<bool>(true))
        << "shown only once the main window was on screen";
    ASSERT_NE(status->windowHandle(), nullptr);
    EXPECT_EQ(status->windowHandle()->transientParent(), program_.frame->windowHandle());
}

// On a machine without a print queue the log prints into the send folder, and the program says
// so; File > Exit tidies the send folder but keeps the printout.
TEST_F(ProgramStart, ExitKeepsThePrintoutThatTheProgramSaidItWrote)
{
    CopyTheDemoWellIn();
    RememberTheDemoWell();
    const print::ScriptedPrintQueue noQueue;
    LogWindow& window = Start();
    ASSERT_TRUE(window.wellFileOpen);
    ASSERT_TRUE(sys::ReplaceFile(DataFile("sendfile/DEMO.jpg"), std::string("picture")));

    window.ProbePrinter();
    PRINTOPTIONS options{};
    options.startDepth = 2800;
    options.endDepth = 3000;
    options.scale = 1;
    window.PrintWithOptions(options);
    const std::string printout = DataFile("sendfile/DEMO@3000-5inch.pdf");
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    ASSERT_EQ(boxes_.Boxes()[0].text, "Printed to\n" + printout);

    Choose(kCmExit);

    ASSERT_FALSE(program_.frame->isVisible()) << "File > Exit ends the program";
    EXPECT_TRUE(sys::Exists(printout));
    EXPECT_FALSE(sys::Exists(DataFile("sendfile/DEMO.jpg"))) << "what is not kept goes";
}

// A box held back while the first well opens (a zip named on the command line, a damaged
// companion) is shown once the window stands where it is placed, and stands over it.
TEST_F(ProgramStart, ABoxHeldBackAtTheStartStandsOverTheMainWindow)
{
    struct Case {
        const char* name;
        const char* caption; // nullptr: the zip's refusal, captioned with its path
    };
    const Case cases[] = {
        {"a zip named on the command line", nullptr},
        {"a damaged companion of the remembered well", "Damaged File"},
    };
    const std::string zip = StartFile("Pozo Norte.zip");
    ASSERT_TRUE(sys::ReplaceFile(zip, std::string("PK\x03\x04", 4)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.caption) {
            CopyTheDemoWellIn();
            RememberTheDemoWell();
            const auto bytes = sys::ReadWholeFile(DataFile("DEMO.dvx"));
            ASSERT_TRUE(bytes && !bytes->empty());
            ASSERT_TRUE(sys::ReplaceFile(DataFile("DEMO.dvx"), Noise(bytes->size())));
        }
        ui::MessageHost* scripted = ui::SetMessageHost(&ui::ScreenMessages());
        std::vector<std::string> captions;
        std::vector<QRect> boxes;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            captions.push_back(box->windowTitle().toStdString());
            boxes.push_back(box->frameGeometry());
            box->accept();
        });
        watch.start(20);
        const QStringList arguments =
            c.caption ? QStringList{QStringLiteral("drevano")}
                      : QStringList{QStringLiteral("drevano"),
                                    QString::fromStdString(zip)};
        program_ = StartProgram(arguments);
        for (int i = 0; i < 100 && boxes.empty(); ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        watch.stop();
        (void)ui::SetMessageHost(scripted);

        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(captions[0], c.caption ? c.caption : zip);
        const QRect frame = program_.frame->frameGeometry();
        EXPECT_TRUE(frame.contains(boxes[0].center()))
            << "box centre " << boxes[0].center().x() << "," << boxes[0].center().y()
            << " outside the window " << frame.x() << "," << frame.y() << " " << frame.width()
            << "x" << frame.height();
        EXPECT_LE(std::abs(boxes[0].center().x() - frame.center().x()), 2);
        program_ = RunningProgram();
    }
}

// A depth correction deeper than the well lengthens its extended records with it, so the next
// start finds them whole and keeps nothing aside.
TEST_F(ProgramStart, ADeeperCorrectionLengthensTheExtendedRecordsWithTheWell)
{
    CopyTheDemoWellIn();
    RememberTheDemoWell();
    LogWindow& window = Start();
    ASSERT_TRUE(window.wellFileOpen);
    ASSERT_EQ(window.currentDepth, 3000);
    ASSERT_TRUE(boxes_.Boxes().empty());
    boxes_.Answer(ui::IDOK); // "Changing depth from 3000 to 3040"

    ASSERT_EQ(window.CorrectFileDepth(3040, false), 1);

    const auto dvx = sys::ReadWholeFile(DataFile("DEMO.dvx"));
    ASSERT_TRUE(dvx && dvx->size() >= sizeof(extRecord));
    extRecord last{};
    std::memcpy(&last, dvx->data() + dvx->size() - sizeof last, sizeof last);
    EXPECT_GE(last.depth, 3039.0f) << "the extended records reach the corrected depth";
    program_ = RunningProgram();
    boxes_.Clear();

    Start();

    for (const auto& box : boxes_.Boxes())
        EXPECT_NE(box.caption, "Damaged File") << box.text;
    EXPECT_FALSE(sys::Exists(DataFile("DEMO-dvx.damaged")));
}

} // namespace
