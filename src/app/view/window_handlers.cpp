// Handlers of the window's mouse messages whose work belongs to the mouse work on the log.
#include <algorithm>

#include "app/LogWindow.h"
#include "app/view/KeyboardState.h"
#include "app/view/LeftButtonSteps.h"
#include "app/view/PopupWindow.h"
#include "app/view/WindowSurface.h"
#include "curves/CUSTOMDATA.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/VirtualKeys.h"

void LogWindow::EvLButtonDown(uint32_t, const gfx::Point& point)
{
    using namespace left_button;
    if (memoEditBoxOpen || multiLineNoteEditor) {
        EndMouseDrag();
        InvalidateWindow(true);
        return;
    }
    if (inPlaceEditorOpen || descriptionEditor || rubberBandActive || dragGasMode ||
        noteDragActive || reportDragActive || memoDragActive || memoBoxDragActive) {
        EndMouseDrag();
        return;
    }
    if (pumpNoticeZone.left != 0 && RectContains(pumpNoticeZone, point))
        ExplainPumpNotice(point.x, point.y);

    Press press{.point = point,
                .depth = DepthFromY(point.y),
                .record = 0,
                .control = ControlKeyDown(),
                .bands = LogBands(*this, customTracksOn)};
    press.record = std::max(5, (press.depth - startDepth) / 2) + 1;
    if (AccessoryPaletteWork(*this, press) || MarkersAndSlides(*this, press) ||
        StartBoxDrag(*this, press) || StartElogDrag(*this, press))
        return;

    const gfx::Point& p = point;
    if (press.control && customTracksOn) {
        for (int32_t i = 0; i < hits.customTrackCount && i < HitRegistry::kCustomTrackHeaders; ++i) {
            gfx::Rect header = hits.customTrackHeaders[static_cast<std::size_t>(i)];
            header.left -= hits.customTrackScroll;
            header.right -= hits.customTrackScroll;
            if (!RectContains(header, p))
                continue;
            if (screenCustomData)
                screenCustomData->MoveTrack(i, p.x < (header.left + header.right) / 2 ? 1 : 2);
            return;
        }
    }
    if (zoomViewShown && RectContains(zoomBox, p) && zoomBox.bottom > 0) {
        const double share = static_cast<double>(p.y) / zoomBox.bottom;
        auto top = static_cast<int32_t>(startDepth + (currentDepth - startDepth) * share);
        top = std::max(startDepth, std::min(top, currentDepth - 100));
        windowTopDepth = top;
        InvalidateWindow(false);
        DrawOnClient([this](gfx::Canvas& dc) { DrawZoomImage(dc, nullptr); });
        return;
    }

    if (surface && !popupWindow)
        popupWindow = std::make_unique<PopupWindow>(surface->Widget());
    HideTooltip();

    if (!drillingMode && customTracksOn && (scaleMode == 1 || scaleMode == 2) &&
        press.depth < currentDepth - 1 && press.bands.InsideRows(p.y) && p.x > press.bands.gasRight) {
        ShowCustomTrackValues(press.depth, p.x, p.y);
        return;
    }
    if (MarkerReports(*this, press) || DowntimeNote(*this, press) ||
        StartGasBlockDrag(*this, press) || StartBandOrLineDrag(*this, press))
        return;

    if (p.y < logTopY) {
        messages->Post(WM_VSCROLL, ui::SB_PAGEUP);
        return;
    }
    if (p.y > press.bands.logBottom + rowHeight) {
        messages->Post(WM_VSCROLL, ui::SB_PAGEDOWN);
        return;
    }
    ShowBandPopup(*this, press);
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
