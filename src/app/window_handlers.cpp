// Handlers of the window's messages whose work belongs to later parts of the shell and painting.
#include "app/LogWindow.h"

void LogWindow::EvSize(uint32_t, const gfx::Size&)
{
    // Not yet built: recomputes the visible rows and the horizontal scroll bar.
}

void LogWindow::EvMove(const gfx::Point&)
{
    // Not yet built: keeps the tool windows beside the moved main window.
}

void LogWindow::EvVScroll(uint32_t, int)
{
    // Not yet built: scrolls the log by the vertical scroll bar's code.
}

void LogWindow::EvHScroll(uint32_t, int)
{
    // Not yet built: scrolls the log sideways by the horizontal scroll bar's code.
}

void LogWindow::EvLButtonDown(uint32_t, const gfx::Point&)
{
    // Not yet built: opens popups and markers and starts drags on the log.
}

void LogWindow::EvLButtonUp(uint32_t, const gfx::Point&)
{
    // Not yet built: drops a dragged item on the log.
}

void LogWindow::OnLogDoubleClick(uint32_t, const gfx::Point&)
{
    // Not yet built: opens the editor of the item under the pointer.
}

void LogWindow::EvMouseMove(uint32_t, const gfx::Point&)
{
    // Not yet built: draws the feedback of a drag under way.
}

void LogWindow::OnLogRightButton(uint32_t, const gfx::Point&)
{
    // Not yet built: runs the right-button actions on the log.
}

int LogWindow::EvMouseWheel(uint32_t, const gfx::Point&)
{
    // Not yet built: pages the log up or down.
    return 0;
}

void LogWindow::EvKeyDown(uint32_t)
{
    // Not yet built: scrolls the log and feeds the in-place editors and the rig clock.
}

void LogWindow::EvChar(uint32_t)
{
    // Not yet built: feeds typed characters to the in-place editors and the rig clock.
}
