/*
 * Hosts the log window in a Qt main window: the log's view fills the centre, and menu picks and
 * accelerator keys both end in the window's EvCommand. The constructor hands the window plain
 * pointers to this frame and its menu, and the destructor takes them back. Qt's move, resize,
 * state and close events become the window's own fields and messages, and its idle work runs from
 * the event loop.
 */
#include "app/view/MainFrame.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QMenuBar>
#include <QTimer>

#include "app/view/LogView.h"
#include "app/LogWindow.h"
#include "common/CommandIds.h"
#include "app/view/WindowPlacement.h"
#include "platform/gfx/Windows1252.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Paths.h"
#include "platform/ui/menus/Accelerators.h"

namespace {

// Accelerator table 1.
constexpr ui::AccelEntry kAccelerators[] = {{kCmAltD, "Alt+D"}};

} // namespace

MainFrame::MainFrame(LogWindow& window)
    : window_(window), view_(new LogView(window, this)),
      menu_(*menuBar(), [&window](int id) { window.EvCommand(id); })
{
    setWindowTitle(QStringLiteral("Drevano"));
    setCentralWidget(view_);
    accelerators_ = std::make_unique<ui::Accelerators>(
        *this, kAccelerators, [&window](int id) { window.EvCommand(id); });
    // The window must outlive this frame, since the destructor still writes through window_ to
    // clear both pointers.
    window_.surface = this;
    window_.menu = &menu_;
    ApplyStartupPlacement();
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &MainFrame::RunIdleWork);
}

MainFrame::~MainFrame()
{
    window_.surface = nullptr;
    window_.menu = nullptr;
}

void MainFrame::Invalidate(bool) { view_->update(); }

void MainFrame::SetCaption(std::string_view caption)
{
    setWindowTitle(gfx::FromShownText(caption));
}

void MainFrame::RequestClose() { close(); }

gfx::Size MainFrame::ClientSize() const { return {view_->width(), view_->height()}; }

QWidget& MainFrame::Widget() { return *view_; }

// RequestClose comes through here too, as close() sends a close event. When PreProcessMsg takes
// the message, CanClose is not asked at all.
void MainFrame::closeEvent(QCloseEvent* event)
{
    // The close box is a system command: refused while an editor or a drag holds the window.
    if (window_.PreProcessMsg({WM_SYSCOMMAND, SC_CLOSE, 0}) || !window_.CanClose())
        event->ignore();
    else
        event->accept();
}

void MainFrame::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    ReportPlacement();
    const QPoint origin = view_->mapToGlobal(QPoint(0, 0));
    // EvMove gets the screen position of the view's top left corner, while windowLeft and
    // windowTop hold that of the outer frame, title bar and borders included.
    window_.EvMove({origin.x(), origin.y()});
}

void MainFrame::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    ReportPlacement();
}

void MainFrame::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        ReportPlacement();
}

void MainFrame::ApplyStartupPlacement()
{
    const auto text = sys::ReadWholeFile(sys::JoinPath(sys::CurrentFolder(), "startup.ini"));
    // With no startup.ini in the current folder, or no placement read from it, the frame keeps the
    // geometry Qt gave it.
    if (!text)
        return;
    const QRect current = geometry();
    const auto placement =
        ReadWindowPlacement(*text, {current.x(), current.y(), current.width(), current.height()});
    if (placement)
        setGeometry(placement->left, placement->top, placement->width, placement->height);
}

void MainFrame::ReportPlacement()
{
    const QRect frame = frameGeometry();
    window_.windowLeft = frame.x();
    window_.windowTop = frame.y();
    window_.windowWidth = frame.width();
    window_.windowHeight = frame.height();
    window_.windowMinimized = isMinimized();
    window_.windowMaximized = isMaximized();
}

// Runs when the event loop is about to wait; while the window reports more work, the loop is
// woken once more so that the work goes on without a busy wait.
void MainFrame::RunIdleWork()
{
    // The count tells IdleAction how many rounds in a row it has asked for: 0, then 1, then 2
    // while it returns true. The first false starts the next idle spell at 0 again.
    if (!window_.IdleAction(idleCount_)) {
        idleCount_ = 0;
        return;
    }
    ++idleCount_;
    QTimer::singleShot(0, this, [] {});
}
