#pragma once

#include <string_view>

#include "platform/gfx/Geometry.h"

class QWidget;

// What the main window object asks of the window it shows in. Tests run the main window with no
// surface at all; the program gives it the main frame.
class WindowSurface {
public:
    virtual ~WindowSurface() = default;
    virtual void Invalidate(bool erase) = 0;
    virtual void SetCaption(std::string_view caption) = 0;
    // Asks the window to close; the close still goes through LogWindow::CanClose.
    virtual void RequestClose() = 0;
    virtual gfx::Size ClientSize() const = 0;
    // The widget that dialogs, scroll bars and tool windows are placed in.
    virtual QWidget& Widget() = 0;
};
