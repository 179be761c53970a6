// What the five-inch page does after its painters: the in-place editors and the zoom view
// over the page and the accessory drop target; the window work that follows (the quick-view bar,
// the focus, the cursor, the release notes) is recorded for the shell.
#include <cmath>

#include "app/LogWindow.h"

namespace {

constexpr gfx::Color kDropTargetYellow = gfx::Rgb(255, 255, 185);

} // namespace

void LogPainter::FinishPage(gfx::Canvas& dc)
{
    LogWindow& w = win();
    w.PaintInPlaceEditors(dc);
    if (w.zoomViewShown && !zoomRender) {
        if (!zoomImage) {
            BuildZoomImage();
        } else {
            DrawZoomImage(dc, nullptr);
            zoomBoxY = static_cast<int32_t>(
                std::lround((w.windowTopDepth - w.startDepth) * zoomPixelsPerFoot));
        }
    }
    if (!w.quickViewBar)
        afterPaint.makeQuickViewBar = true;
    afterPaint.refocusHorizontalView = true;
    DrawAccessoryDropTarget(dc);
    RecordReleaseNotes();
}

void LogPainter::DrawAccessoryDropTarget(gfx::Canvas& dc)
{
    LogWindow& w = win();
    const int32_t start = w.startDepth;
    const bool wanted = w.drillingMode && !customTracksOn && accessoryBitmapCount >= 1 &&
                        w.currentDepth - start > 50 && SwitchOn(kSwitchLithology) &&
                        w.depthFacts.lastLithologyDepth > start + 50;
    if (!wanted)
        return;
    afterPaint.arrowCursor = true;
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
}

void LogPainter::RecordReleaseNotes()
{
    if (win().firstPaintPending) {
        afterPaint.focusWindow = true;
        afterPaint.showReleaseNotes = true;
        return;
    }
    // Notes the first page showed go with a later one; notes still to be shown stay for that.
    if (!afterPaint.showReleaseNotes)
        afterPaint.removeReleaseNotes = true;
}
