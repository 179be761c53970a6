// What the five-inch page draws after its painters: the overlay's editors, the zoom view over
// the page (or the wish for its miniature, which the window builds) and the accessory drop
// target.
#include <cmath>

#include "paint/LogRenderer.h"

namespace {

// Adds what must lie on top of a finished five-inch page, so PaintFiveInchPage calls FinishPage
// after the page painters. The overlay's editors come first, the zoom view is drawn over them, and
// the accessory drop box goes on last; what the caller has to know afterwards travels back in
// result.
constexpr gfx::Color kDropTargetYellow = gfx::Rgb(255, 255, 185);

} // namespace

void LogPainter::FinishPage(gfx::Canvas& dc, int32_t top, paint::PaintResult& result)
{
    if (paint::ScreenOverlay* overlay = Overlay())
        overlay->DrawEditors(dc);
    if (Request().zoomView && !zoomRender) {
        if (!zoomImage) {
            result.zoomImageWanted = true;
        } else {
            if (auto failed = DrawZoomImage(dc, nullptr))
                result.notices.push_back(std::move(*failed));
            // Feet below the well's start scaled to the miniature: 500 ft at 0.2 pixels per foot
            // puts the box at 100.
            zoomBoxY =
                static_cast<int32_t>(std::lround((top - View().StartDepth()) * zoomPixelsPerFoot));
        }
    }
    result.accessoryTargetDrawn = DrawAccessoryDropTarget(dc);
}

bool LogPainter::DrawAccessoryDropTarget(gfx::Canvas& dc)
{
    const paint::WellView& well = View();
    const int32_t start = well.StartDepth();
    // Both depth tests are strict: in a well starting at 1000 ft, the current depth and the last
    // lithology must each be past 1050.
    const bool wanted = well.DrillingMode() && !options_.customTracksOn &&
                        accessoryBitmapCount >= 1 && well.CurrentDepth() - start > 50 &&
                        SwitchOn(kSwitchLithology) && well.Facts().lastLithologyDepth > start + 50;
    if (!wanted)
        return false;
    dc.FillRect(accessoryTargetRect, gfx::Brush::Solid(kDropTargetYellow));
    const gfx::BkMode bkBefore = dc.SetBkMode(gfx::BkMode::Transparent);
    const gfx::TextAlign alignBefore = dc.SetTextAlign({});
    dc.TextOut(accessoryTargetRect.left, accessoryTargetRect.top, "+ Acc");
    dc.SetTextAlign(alignBefore);
    dc.SetBkMode(bkBefore);
    if (accessoryDragCursor) {
        accessoryDragCursor = false;
        accessoryPick = -1;
    }
    return true;
}
