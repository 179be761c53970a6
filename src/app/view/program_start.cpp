#include "app/view/ProgramStart.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <string>
#include <vector>

#include "app/LogWindow.h"
#include "app/shell/CommandLine.h"
#include "app/view/MainFrame.h"
#include "platform/ui/MessageHost.h"

namespace {

// The first well opens before the main window is on screen. A box that only tells something
// waits until the window shows and then stands over it, so the start goes on and the timers run
// meanwhile; a question still needs its answer at once.
class HeldStartupMessages final : public ui::MessageHost {
public:
    HeldStartupMessages() : previous_(ui::SetMessageHost(this)) {}
    ~HeldStartupMessages() override { (void)ui::SetMessageHost(previous_); }
    HeldStartupMessages(const HeldStartupMessages&) = delete;
    HeldStartupMessages& operator=(const HeldStartupMessages&) = delete;

    int Show(std::string_view text, std::string_view caption, unsigned type) override
    {
        if ((type & ui::MB_BUTTONMASK) == ui::MB_OK) {
            held_.push_back({std::string(text), std::string(caption), type});
            return ui::IDOK;
        }
        (void)ui::SetMessageHost(previous_);
        const int answer = ui::MessageBox(text, caption, type);
        (void)ui::SetMessageHost(this);
        return answer;
    }

    void Beep() override
    {
        (void)ui::SetMessageHost(previous_);
        ui::Beep();
        (void)ui::SetMessageHost(this);
    }

    // Shows the held boxes one after the other over the shown window, from the event loop, once
    // the window's first page has placed it: a box shown before stands where the window was
    // before its placing (the screen's corner). A page that cannot be drawn yet holds the boxes
    // no longer than kLongestWaitForPlacing.
    void ShowOver(QWidget& frame, const LogWindow& window)
    {
        if (held_.empty())
            return;
        auto* wait = new QTimer(&frame);
        QObject::connect(wait, &QTimer::timeout, &frame,
                         [held = std::move(held_), &frame, &window, wait,
                          started = std::chrono::steady_clock::now()] {
                             if (window.firstPaintPending &&
                                 std::chrono::steady_clock::now() - started <
                                     kLongestWaitForPlacing)
                                 return;
                             wait->deleteLater();
                             wait->stop();
                             // The paint's own window work (the placing) is queued before this.
                             QTimer::singleShot(0, &frame, [held, &frame] {
                                 frame.activateWindow();
                                 ShowAll(held);
                             });
                         });
        wait->start(kPlacingLook);
    }

    // Shows the held boxes now, with no window to stand over.
    void ShowNow()
    {
        (void)ui::SetMessageHost(previous_);
        ShowAll(held_);
        held_.clear();
        (void)ui::SetMessageHost(this);
    }

private:
    static constexpr std::chrono::milliseconds kPlacingLook{0};
    static constexpr std::chrono::seconds kLongestWaitForPlacing{2};

    struct Box {
        std::string text;
        std::string caption;
        unsigned type;
    };

    static void ShowAll(const std::vector<Box>& boxes)
    {
        for (const Box& box : boxes)
            (void)ui::MessageBox(box.text, box.caption, box.type);
    }

    ui::MessageHost* previous_;
    std::vector<Box> held_;
};

} // namespace

RunningProgram::RunningProgram() = default;
RunningProgram::RunningProgram(RunningProgram&&) noexcept = default;
RunningProgram::~RunningProgram() = default;

RunningProgram& RunningProgram::operator=(RunningProgram&& other) noexcept
{
    // The frame lets go of its window before that window goes.
    frame.reset();
    window = std::move(other.window);
    frame = std::move(other.frame);
    return *this;
}

RunningProgram StartProgram(const QStringList& arguments)
{
    // The start-up moves into the data folder, so a well named relative to where the program was
    // started is kept with its full path.
    if (arguments.size() > 1)
        ProcessCommandLine().path =
            QFile::encodeName(QFileInfo(arguments.at(1)).absoluteFilePath()).toStdString();

    RunningProgram program;
    program.window = std::make_unique<LogWindow>();
    program.frame = std::make_unique<MainFrame>(*program.window);
    HeldStartupMessages held;
    program.window->SetupWindow();
    // Not even the sample well could be made: the boxes have said why, and a window without a
    // well has no menu to end it with.
    if (!program.window->wellFileOpen) {
        held.ShowNow();
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        return program;
    }
    program.frame->show();
    held.ShowOver(*program.frame, *program.window);
    return program;
}
