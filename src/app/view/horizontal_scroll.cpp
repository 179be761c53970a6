// The sideways scroll of a log wider than the window: a slice of the composed page image is
// copied to the window instead of painting the page again.
#include "app/LogWindow.h"

#include <algorithm>

#include "platform/ui/MessageHost.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/VirtualKeys.h"

void LogWindow::EvHScroll(uint32_t code, int position)
{
    if (acquisition.driller || memoEditBoxOpen)
        return;
    HideTooltip();
    if (pageImage.IsNull())
        return;
    if (inPlaceEditorOpen) {
        ui::Beep();
        return;
    }

    const int32_t bar = ScrollBarSize();
    const int32_t range = logWidth + bar - clientSize.cx;
    if (horizontalScrollBar)
        horizontalScrollBar->SetRange(0, range);
    const int32_t u = charWidth;
    int32_t offset = horizontalOffset;
    switch (code) {
    case ui::SB_LINELEFT: if (offset >= u) offset -= u; break;
    case ui::SB_LINERIGHT: if (offset < range - u) offset += u; break;
    case ui::SB_PAGELEFT: if (offset >= 5 * u) offset -= 5 * u; break;
    case ui::SB_PAGERIGHT: if (offset <= range - 5 * u) offset += 5 * u; break;
    case ui::SB_THUMBTRACK: if (position <= range) offset = position; break;
    default: return;
    }
    // A log that fits leaves a negative range; the copy never starts left of the image.
    horizontalOffset = std::max(std::min(offset, range), 0);

    DrawOnClient([&](gfx::Canvas& dc) {
        dc.BitBlt(0, 0, clientSize.cx - bar + 1, clientSize.cy - bar + 1, pageImage,
                  horizontalOffset, 0, gfx::BlitOp::SrcCopy);
    });
    if (horizontalScrollBar)
        horizontalScrollBar->SetPosition(horizontalOffset);
}
