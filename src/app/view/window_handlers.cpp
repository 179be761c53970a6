// Handlers of the window's mouse messages whose work belongs to the mouse work on the log.
#include <algorithm>

#include "app/LogWindow.h"
#include "app/view/KeyboardState.h"
#include "app/view/LeftButtonSteps.h"
#include "app/view/PopupWindow.h"
#include "app/view/WindowSurface.h"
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

    const int32_t depth = DepthFromY(point.y);
    const Press press{.point = point,
                      .depth = depth,
                      .record = std::max(5, (depth - startDepth) / 2) + 1,
                      .control = ControlKeyDown(),
                      .bands = LogBands(*this, customTracksOn)};
    if (AccessoryPaletteWork(*this, press) || MarkersAndSlides(*this, press) ||
        StartBoxDrag(*this, press) || StartElogDrag(*this, press) ||
        MoveCustomTrackAtHeader(*this, press) || JumpThroughZoomBox(*this, press))
        return;

    if (surface && !popupWindow)
        popupWindow = std::make_unique<PopupWindow>(surface->Widget());
    HideTooltip();

    if (!drillingMode && customTracksOn && (scaleMode == 1 || scaleMode == 2) &&
        press.depth < currentDepth - 1 && press.bands.InsideRows(point.y) &&
        point.x > press.bands.gasRight) {
        ShowCustomTrackValues(press.depth, point.x, point.y);
        return;
    }
    if (MarkerReports(*this, press) || DowntimeNote(*this, press) ||
        StartGasBlockDrag(*this, press) || StartBandOrLineDrag(*this, press))
        return;

    if (point.y < logTopY) {
        messages->Post(WM_VSCROLL, ui::SB_PAGEUP);
        return;
    }
    if (point.y > press.bands.logBottom + rowHeight) {
        messages->Post(WM_VSCROLL, ui::SB_PAGEDOWN);
        return;
    }
    ShowBandPopup(*this, press);
}

void LogWindow::OnLogDoubleClick(uint32_t, const gfx::Point&)
{
    // Not yet built: opens the editor of the item under the pointer.
}

void LogWindow::OnLogRightButton(uint32_t, const gfx::Point&)
{
    // Not yet built: runs the right-button actions on the log.
}
