// Handlers of the window's mouse messages whose work belongs to the mouse work on the log.
#include "app/LogWindow.h"

void LogWindow::EvLButtonDown(uint32_t, const gfx::Point& point)
{
    if (ExplainPumpNotice(point.x, point.y))
        return;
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
