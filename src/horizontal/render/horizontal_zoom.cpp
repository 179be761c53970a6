// ZOOM IN and ZOOM OUT: the draw-from depth moved down or up the section plot, stored in the
// state file, and the view built again from it.
#include <memory>

#include "platform/ui/KeyboardState.h"
#include "horizontal/HorzDlg.h"
#include "platform/ui/MessageHost.h"

namespace {

constexpr int32_t kFineZoomStep = 20;
constexpr int32_t kZoomStep = 100;
// Zooming in stops this far above the plot's bottom.
constexpr int32_t kLeastPlotBelow = 20;
// Zooming out this far above the bottom fixes the draw-from depth against the growing well.
constexpr int32_t kFixedAboveBottom = 500;

int32_t ZoomStep(int32_t drawFrom, int32_t bottom)
{
    return drawFrom > bottom - kZoomStep || ControlKeyDown() ? kFineZoomStep : kZoomStep;
}

} // namespace

void HorzDlg::CmZoomIn()
{
    int32_t drawFrom = drawFromDepth;
    // The deepest station of the last build, not the plot's bottom drawn below it: a draw-from
    // depth past every station leaves the view nothing to draw, now and at its next opening.
    const int32_t bottom = buildTvdBottom;
    if (drawFrom >= bottom)
        return;
    auto state = std::make_unique<HORZSTATE>();
    if (!ReadStateForUpdate(*state))
        return;
    const int32_t storedDrawFrom = state->drawFrom;
    const int32_t viewDrawFrom = settings.drawFrom;
    drawFrom += ZoomStep(drawFrom, bottom);
    if (drawFrom > bottom - kLeastPlotBelow) {
        drawFrom = bottom - kLeastPlotBelow;
        ui::Beep();
        Enable(kZoomIn, false);
    }
    if (drawFrom < tvdTop)
        drawFrom = tvdTop;
    state->drawFrom = drawFrom;
    settings.drawFrom = drawFrom;
    (void)WriteState(*state);
    if (Recompute(false) == 0) {
        // The stations below the new depth are too few or too gentle for a view: the depth is
        // refused and the view drawn as it was.
        state->drawFrom = storedDrawFrom;
        settings.drawFrom = viewDrawFrom;
        (void)WriteState(*state);
        (void)Recompute(false);
        if (IsEnabled(kZoomIn)) {
            ui::Beep();
            Enable(kZoomIn, false);
        }
    }
    if (drawFromDepth > 0)
        Enable(kZoomOut, true);
    SetFocus();
}

void HorzDlg::CmZoomOut()
{
    int32_t drawFrom = drawFromDepth;
    const int32_t bottom = buildTvdBottom;
    auto state = std::make_unique<HORZSTATE>();
    if (!ReadStateForUpdate(*state))
        return;
    drawFrom -= ZoomStep(drawFrom, bottom);
    if (drawFrom <= 0) {
        drawFrom = 0;
        Enable(kZoomOut, false);
        ui::Beep();
    }
    state->drawFrom = drawFrom;
    state->drawFromFixed = drawFrom < bottom - kFixedAboveBottom ? 1 : 0;
    settings.drawFrom = drawFrom;
    settings.drawFromFixed = state->drawFromFixed;
    (void)WriteState(*state);
    (void)Recompute(false);
    Enable(kZoomIn, true);
    SetFocus();
}
