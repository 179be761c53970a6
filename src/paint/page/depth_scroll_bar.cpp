// The depth scroll bar: the window's vertical scroll bar at the log's right end, ranged over the
// well in percent.
#include <algorithm>

#include "app/LogWindow.h"
#include "app/view/WindowSurface.h"
#include "platform/ui/ScrollBar.h"

void LogPainter::RecreateDepthScrollBar()
{
    LogWindow& w = win();
    w.verticalScrollBar.reset();
    const int32_t u = charWidth;
    const int32_t bar = ScrollBarSize();
    // With the screen custom tracks shown the bar stands one unit further right.
    int32_t x = logWidth + (w.screenCustomData ? 2 * u : u);
    // A window narrower than the log keeps the bar in sight, clear of the window's edge.
    if (w.clientSize.cx < logWidth)
        x = w.clientSize.cx - bar - 16;
    // The toolkit sizes the view a few times before the window has its own size; a page bottom
    // taken from a client without rows would stand for good, so only a real page sets it.
    const int32_t bottom = visibleBottomY != 0 ? visibleBottomY : visibleRows * rowHeight + logTopY;
    if (visibleRows > 0)
        visibleBottomY = bottom;
    if (!w.surface)
        return;

    const gfx::Rect place{x, logTopY, x + bar, bottom};
    w.verticalScrollBar = std::make_unique<ui::ScrollBar>(
        w.surface->Widget(), ui::ScrollBar::Orientation::Vertical, place,
        [&w](uint32_t code, int position) { w.EvVScroll(code, position); });
    w.verticalScrollBar->SetRange(0, 100);
    const double span = std::max(w.currentDepth - w.startDepth, 1);
    w.verticalScrollBar->SetPosition(
        static_cast<int>((w.windowTopDepth - w.startDepth) / span * 100));
}
