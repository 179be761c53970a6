// The program started as main starts it on a data folder that holds no well to open.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QStringList>
#include <QTimer>

#include <csignal>
#include <string>
#include <vector>

#include "app/commands/CommandIds.h"
#include "app/view/MainFrame.h"
#include "app/view/ProgramStart.h"
#include "platform/sys/FileWrite.h"
#include "platform/ui/menus/MenuBar.h"
#include "support/ShellFixture.h"

namespace {

class ProgramStart : public ShellFixture {
protected:
    ~ProgramStart() override { program_ = RunningProgram(); }

    // The program's start, as main makes it with no well named; runs until the first paint.
    LogWindow& Start()
    {
        program_ = StartProgram(QStringList{QStringLiteral("drevano")});
        for (int i = 0; i < 50 && program_.window->firstPaintPending; ++i)
            QApplication::processEvents();
        return *program_.window;
    }

    // The item as the logger picks it from the frame's menu bar.
    void Choose(int command)
    {
        QAction* item = program_.window->menu->Find(command);
        ASSERT_NE(item, nullptr) << "menu item " << command;
        item->trigger();
    }

    RunningProgram program_;
};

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

} // namespace
