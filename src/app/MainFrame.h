#pragma once

#include <QMainWindow>

#include "app/WindowSurface.h"
#include "platform/ui/MenuBar.h"

class LogView;
class LogWindow;

// The program's top-level window: the menu bar and the log view around the main window object.
// It turns the toolkit's events into the main window's handlers and carries out what the main
// window asks of the screen (repaint, caption, close).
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

private:
    LogWindow& window_;
    LogView* view_;
    ui::MenuBar menu_;
};
