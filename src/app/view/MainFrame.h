#pragma once

#include <QMainWindow>
#include <memory>

#include "common/WindowSurface.h"
#include "platform/ui/menus/MenuBar.h"

class LogView;
class LogWindow;
namespace ui {
class Accelerators;
}

// The program's top-level window: the menu bar and the log view around the main window object.
// It turns the toolkit's events into the main window's handlers, reports its placement to the
// window, runs the window's idle work when the event loop has nothing else to do, and carries out
// what the main window asks of the screen (repaint, caption, close).
class MainFrame final : public QMainWindow, public WindowSurface {
    Q_OBJECT

public:
    explicit MainFrame(LogWindow& window);
    ~MainFrame() override;

    LogView& View() { return *view_; }

    // WindowSurface
    void Invalidate(bool erase) override;
    void SetCaption(std::string_view caption) override;
    void RequestClose() override;
    gfx::Size ClientSize() const override;
    QWidget& Widget() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Places the window where "startup.ini" of the current folder says, when it says so.
    void ApplyStartupPlacement();
    void ReportPlacement();
    void RunIdleWork();

    LogWindow& window_;
    LogView* view_;
    ui::MenuBar menu_;
    std::unique_ptr<ui::Accelerators> accelerators_;
    long idleCount_ = 0;
};
