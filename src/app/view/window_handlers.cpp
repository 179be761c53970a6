// Handlers of the window's mouse messages on the log: the left button, the double click and the
// right button.
#include <algorithm>

#include "app/LogWindow.h"
#include "app/clicks/LogClicks.h"
#include "platform/ui/KeyboardState.h"
#include "app/view/LeftButtonSteps.h"
#include "app/view/PopupWindow.h"
#include "common/WindowSurface.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/MessageQueue.h"
#include "entry/memos/MemoEdit.h"
#include "platform/ui/VirtualKeys.h"

namespace {

// The descriptions track is always on under this profile, whatever the scheme says.
constexpr uint16_t kProfileDescriptionsAlwaysShown = 62;

} // namespace

// A press first ends whatever editor or drag is open and does nothing more. Otherwise it is
// offered to one step after another, and the first that returns true keeps it, so the order of the
// steps decides who wins where their areas overlap.
void LogWindow::EvLButtonDown(uint32_t, const gfx::Point& point)
{
    using namespace left_button;
    if (memoEditBoxOpen && memoEditor) {
        memoEditor->ClickedAway();
        return;
    }
    // Tested before the in-place editors below because a multi-line note can be open with
    // inPlaceEditorOpen set, and only this branch repaints the whole window.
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
    // A left edge of 0 means there is no notice zone. The press goes on to the steps below even
    // after the notice is explained.
    if (acquisition.pumpNoticeZone.left != 0 && RectContains(acquisition.pumpNoticeZone, point))
        acquisition.ExplainPumpNotice(point.x, point.y);

    const int32_t depth = DepthFromY(point.y);
    // A record spans two feet, and the number never falls below 6: with startDepth 1000, depth
    // 1100 gives 51, while depth 1004 gives 2, raised to 5, and so 6.
    const Press press{.point = point,
                      .depth = depth,
                      .record = std::max(5, (depth - startDepth) / 2) + 1,
                      .control = ControlKeyDown(),
                      .bands = LogBands(*this, Options().customTracksOn)};
    if (AccessoryPaletteWork(*this, press) || MarkersAndSlides(*this, press) ||
        StartBoxDrag(*this, press) || StartElogDrag(*this, press) ||
        MoveCustomTrackAtHeader(*this, press) || JumpThroughZoomBox(*this, press))
        return;

    // Made at the first press that gets this far, since the popup needs the surface's widget as
    // its parent, and kept for later presses.
    if (surface && !popupWindow)
        popupWindow = std::make_unique<PopupWindow>(surface->Widget());
    HideTooltip();

    if (!drillingMode && Options().customTracksOn && (scaleMode == 1 || scaleMode == 2) &&
        press.depth < currentDepth - 1 && press.bands.InsideRows(point.y) &&
        point.x > press.bands.gasRight) {
        ShowCustomTrackValues(press.depth, point.x, point.y);
        return;
    }
    if (MarkerReports(*this, press) || DowntimeNote(*this, press) ||
        StartGasBlockDrag(*this, press) || StartBandOrLineDrag(*this, press))
        return;

    // Posted rather than called, so the scroll runs after this handler has returned.
    if (point.y < logTopY) {
        messages->Post(WM_VSCROLL, ui::SB_PAGEUP);
        return;
    }
    // A press up to one row below the log's bottom does not scroll and still reaches
    // ShowBandPopup.
    if (point.y > press.bands.logBottom + rowHeight) {
        messages->Post(WM_VSCROLL, ui::SB_PAGEDOWN);
        return;
    }
    ShowBandPopup(*this, press);
}

void LogWindow::OnLogDoubleClick(uint32_t, const gfx::Point& point)
{
    using namespace log_clicks;
    if (RefusedWhileLinksWarmUp(*this) || DoubleClickRefused(*this))
        return;
    // Records are drawn two pixels a foot at the finest: the click is taken on an even pixel.
    const Click click = ClickAt(*this, {point.x, point.y - point.y % 2}, ControlKeyDown());
    // Switched on before the click is handed out, so the steps below already see the descriptions
    // track as shown.
    if (siteProfile == kProfileDescriptionsAlwaysShown)
        TakeOptions(Options().WithSwitch(kSwitchDescriptions, 1));
    if (EditMemoAtClick(*this, click))
        return;
    // The gamma step does not end the click: it runs even when an editor then refuses the rest
    // with a beep.
    StepGammaScale(*this, click);
    if (EditorHoldsWindow(true)) {
        ui::Beep();
        return;
    }
    if (drillingMode)
        OpenEntryAtClick(*this, click);
    else
        OpenDescriptionsAtClick(*this, click);
}

void LogWindow::OnLogRightButton(uint32_t, const gfx::Point& point)
{
    using namespace log_clicks;
    if (RefusedWhileLinksWarmUp(*this) || RightButtonRefused(*this))
        return;
    const Click click = ClickAt(*this, point, ControlKeyDown());
    // The first of these to return true ends the click, so scrolling is left for a click that none
    // of them took.
    if (OpenMemoDialogAtClick(*this, click) || OpenShortReportAtClick(*this, click) ||
        CustomTrackAtClick(*this, click) || LabelGasAtClick(*this, click) ||
        ToggleCasingPoint(*this, click))
        return;
    ScrollPastLog(*this, click);
}
