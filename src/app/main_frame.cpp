/*
 * Wraps the log view in a Qt main window and serves as the window's surface and menu holder while
 * it lives. Menu choices go to EvCommand.
 */
#include "app/MainFrame.h"

#include <QCloseEvent>
#include <QMenuBar>

#include "app/LogView.h"
#include "app/LogWindow.h"
#include "platform/gfx/Windows1252.h"

MainFrame::MainFrame(LogWindow& window)
    : window_(window), view_(new LogView(window, this)),
      menu_(*menuBar(), [&window](int id) { window.EvCommand(id); })
{
    setWindowTitle(QStringLiteral("Drevano"));
    setCentralWidget(view_);
    window_.surface = this;
    window_.menu = &menu_;
}

MainFrame::~MainFrame()
{
    // The window is only referenced and may outlive this frame, so its pointers must not dangle.
    window_.surface = nullptr;
    window_.menu = nullptr;
}

void MainFrame::Invalidate(bool) { view_->update(); }

void MainFrame::SetCaption(std::string_view caption)
{
    setWindowTitle(gfx::FromWindows1252(caption));
}

// close() raises closeEvent, so CanClose can still refuse.
void MainFrame::RequestClose() { close(); }

gfx::Size MainFrame::ClientSize() const { return {view_->width(), view_->height()}; }

QWidget& MainFrame::Widget() { return *view_; }

void MainFrame::closeEvent(QCloseEvent* event)
{
    if (window_.CanClose())
        event->accept();
    else
        event->ignore();
}
