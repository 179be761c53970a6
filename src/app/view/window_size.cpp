// The size and move handlers: visible rows, the depth scroll bar and the sideways scroll bar of a
// log wider than the window.
#include "app/LogWindow.h"

#include "app/dialogs/QBTNDLG.h"
#include "common/WindowSurface.h"
#include "platform/ui/ScrollBar.h"

namespace {

constexpr int32_t kDefaultLogWidth = 988;

} // namespace

void LogWindow::FitRowsToClient()
{
    // Ten rows stay free below the log for the scale labels and the bottom bar.
    if (rowHeight > 0)
        visibleRows = (clientSize.cy - logTopY - 10 * rowHeight) / rowHeight;
}

void LogWindow::EvSize(uint32_t sizeType, const gfx::Size& size)
{
    clientSize = size;
    FitRowsToClient();
    InvalidateWindow(true);
    RecreateDepthScrollBar();
    if (logWidth == 0)
        logWidth = kDefaultLogWidth;
    // The bar follows every width, also one that still holds the whole log.
    const bool minimized = sizeType == kSizeMinimized || IsMinimized();
    if (quickViewBar && !firstPaintPending && !minimized)
        quickViewBar->Reposition();

    if (size.cx >= logWidth) {
        horizontalScrollBar.reset();
        horizontalOffset = 0;
        renderPending = false;
        if (!firstPaintPending)
            InvalidateWindow(false);
        return;
    }

    horizontalScrollBar.reset();
    // While drilling the newest rows matter and the log is never scrolled sideways.
    if (!drillingMode && surface) {
        const int32_t bar = ScrollBarSize();
        const gfx::Rect place{0, size.cy - bar + 1, size.cx - bar, size.cy + 1};
        horizontalScrollBar = std::make_unique<ui::ScrollBar>(
            surface->Widget(), ui::ScrollBar::Orientation::Horizontal, place,
            [this](uint32_t code, int position) { EvHScroll(code, position); });
        horizontalScrollBar->SetPosition(horizontalOffset);
    }
    if (size.cx > lastClientWidth && !firstPaintPending)
        InvalidateWindow(true);
    lastClientWidth = size.cx;
}

void LogWindow::EvMove(const gfx::Point&)
{
    if (firstPaintPending || IsMinimized())
        return;
    if (quickViewBar)
        quickViewBar->Reposition();
}
