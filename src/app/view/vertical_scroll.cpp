// The vertical scroll over depths: scroll bar codes, the thumb label and the mouse wheel.
#include "app/LogWindow.h"

#include <algorithm>

#include "platform/ui/KeyboardState.h"
#include "drilling/Driller.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/VirtualKeys.h"
#include "wellfile/records/FormatText.h"

namespace {

bool Inside(const gfx::Rect& r, const gfx::Point& p)
{
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

} // namespace

void LogWindow::EvVScroll(uint32_t code, int position)
{
    if (memoEditBoxOpen)
        return;
    if (inPlaceEditorOpen || entryDialogOpen || commandDialogOpen) {
        ui::Beep();
        return;
    }
    HideTooltip();

    const int32_t span = currentDepth - startDepth;
    const int32_t lowest = currentDepth - windowTopOffset;
    const bool fine = ControlKeyDown();
    // Thumb positions are percent of the well; the top is kept on an even foot, a record's depth.
    const auto thumbDepth = [&] {
        const int32_t depth = startDepth + span * position / 100;
        return depth - depth % 2;
    };
    int32_t top = windowTopDepth;
    switch (code) {
    case ui::SB_LINEUP: top -= fine ? 2 : 20; break;
    case ui::SB_LINEDOWN: top += fine ? 2 : 20; break;
    case ui::SB_PAGEUP: top -= fine ? 500 : 100; break;
    case ui::SB_PAGEDOWN: top += fine ? 500 : 100; break;
    case ui::SB_THUMBPOSITION: top = thumbDepth(); break;
    case ui::SB_THUMBTRACK:
        // While the thumb is dragged only the depth it points at is shown over the page as it
        // stands; the page follows when the thumb is let go.
        top = thumbDepth();
        ScrollThumbLabel(top);
        windowTopDepth = top;
        return;
    case ui::SB_TOP: top = startDepth; break;
    case ui::SB_BOTTOM:
        top = lowest;
        moreBelow = false;
        break;
    default: return;
    }
    windowTopDepth = std::max(std::min(top, lowest), startDepth);
    if (!firstPaintPending)
        InvalidateWindow(true);
    if (!verticalScrollBar)
        return;
    // The clamp above keeps the top at the file start whenever the well is shorter than the
    // window top offset, so the span divided by here is never 0.
    double percent = 0;
    if (windowTopDepth != startDepth)
        percent = windowTopDepth == lowest
                      ? 100
                      : static_cast<double>(windowTopDepth - startDepth) / span * 100;
    verticalScrollBar->SetPosition(static_cast<int>(percent + 1));
}

void LogWindow::ScrollThumbLabel(int32_t depth)
{
    const int32_t u = charWidth;
    const int32_t h = rowHeight;
    const int32_t column = std::min(std::min(gasTrackRight, clientSize.cx) - 2 * u, logWidth);
    const int32_t top = screenHeight / 2;
    const gfx::Rect box{column - 6 * u, top, column + u,
                        static_cast<int32_t>(screenHeight / 2.0 + 2.6 * h)};
    DrawOnClient([&](gfx::Canvas& dc) {
        dc.Rectangle(box);
        dc.TextOut(column - 5 * u, top + h / 4, FormatText(" %d ", depth));
    });
}

int LogWindow::EvMouseWheel(uint32_t keyStateAndDelta, const gfx::Point& screenPoint)
{
    if (recordFileBusy || (acquisition.driller && acquisition.driller->completingFoot))
        return 0;
    const gfx::Point p{screenPoint.x - windowLeft, screenPoint.y - windowTop - logTopY / 2};
    if (!Inside(logRect, p))
        return 1;
    const bool busy = memoEditBoxOpen || inPlaceEditorOpen || entryDialogOpen ||
                      commandDialogOpen || rubberBandActive || dragGasMode || noteDragActive ||
                      reportDragActive || memoBoxDragActive || memoDragActive;
    if (busy) {
        ui::Beep();
        return 0;
    }
    // The delta is the signed high word: a turn towards the user pages down however fast it was.
    const auto delta = static_cast<int16_t>(keyStateAndDelta >> 16);
    EvVScroll(delta < 0 ? ui::SB_PAGEDOWN : ui::SB_PAGEUP, 0);
    return 1;
}
