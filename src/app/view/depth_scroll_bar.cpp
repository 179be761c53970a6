// The depth scroll bar: the window's vertical scroll bar at the log's right end, ranged over the
// well in percent.
#include <algorithm>

#include "app/LogWindow.h"
#include "common/WindowSurface.h"
#include "platform/ui/ScrollBar.h"

void LogWindow::RecreateDepthScrollBar()
{
    verticalScrollBar.reset();
    const int32_t u = charWidth;
    const int32_t bar = ScrollBarSize();
    // With the screen custom tracks shown the bar stands one unit further right.
    int32_t x = logWidth + (screenCustomData ? 2 * u : u);
    // A window narrower than the log keeps the bar in sight, clear of the window's edge.
    if (clientSize.cx < logWidth)
        x = clientSize.cx - bar - 16;
    // The toolkit sizes the view a few times before the window has its own size; a page bottom
    // taken from a client without rows would stand for good, so only a real page sets it.
    const int32_t bottom = visibleBottomY != 0 ? visibleBottomY : visibleRows * rowHeight + logTopY;
    if (visibleRows > 0)
        visibleBottomY = bottom;
    if (!surface)
        return;

    const gfx::Rect place{x, logTopY, x + bar, bottom};
    verticalScrollBar = std::make_unique<ui::ScrollBar>(
        surface->Widget(), ui::ScrollBar::Orientation::Vertical, place,
        [this](uint32_t code, int position) { EvVScroll(code, position); });
    verticalScrollBar->SetRange(0, 100);
    const double span = std::max(currentDepth - startDepth, 1);
    verticalScrollBar->SetPosition(
        static_cast<int>((windowTopDepth - startDepth) / span * 100));
}
