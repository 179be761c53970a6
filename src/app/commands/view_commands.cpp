// The main window's view switches: gas as percent, Offset ROP, the lithology legend, the zoom
// view, the three scales of the quick-view bar and the jump to a formation top.
#include <chrono>
#include <thread>

#include <QWidget>

#include "app/LogWindow.h"
#include "common/CommandIds.h"
#include "common/OneOf.h"
#include "common/WindowSurface.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/menus/MenuBar.h"

// These commands set view state on the window, mirror the on/off switches as menu check marks and
// invalidate the window so that it is painted anew. Gas as percent and Offset ROP beep and refuse
// while an editor holds the window, whereas zoom and the scales return silently while the
// description editor is open. The three scale commands share SetScaleFromBar, and the scale mode
// it stores also decides how far above a formation top CmJumpToTop places the window.
void LogWindow::CheckMenuItem(int id, bool checked)
{
    if (menu)
        menu->Check(id, checked);
}

bool LogWindow::GasAsPercentPossible() const
{
    // Profiles 4, 64 and 11 never have the plot, and 17, 88 and 136 have it only with the
    // alternate format. Any other profile, like those three once allowed, needs the gas switch and
    // at least one of the two description switches.
    if (OneOf(siteProfile, {4, 64, 11}))
        return false;
    if (OneOf(siteProfile, {17, 88, 136}) && !Options().alternateFormat)
        return false;
    return SwitchOn(kSwitchGas) &&
           (SwitchOn(kSwitchDescriptions) || SwitchOn(kSwitchMemoDescriptions));
}

void LogWindow::CmGasAsPercent()
{
    if (EditorHoldsWindow(false)) {
        ui::Beep();
        return;
    }
    // Tested before the flip, so a switch left on from a time when the plot was possible ends up
    // off with its check mark cleared.
    if (!GasAsPercentPossible()) {
        ui::MessageBox("Ratio Plot Not Available", "Info");
        gasAsPercent = false;
        CheckMenuItem(kCmGasAsPercent, false);
        return;
    }
    gasAsPercent = !gasAsPercent;
    CheckMenuItem(kCmGasAsPercent, gasAsPercent);
    InvalidateWindow(true);
}

void LogWindow::CmOffsetRop()
{
    if (EditorHoldsWindow(false)) {
        ui::Beep();
        return;
    }
    if (offsetRopOn) {
        offsetRopOn = false;
        CheckMenuItem(kCmOffsetRop, false);
    } else {
        // A stored choice may since have been replaced by another file.
        if (!offsetWellPath.empty() && las.OffsetWellRefused(offsetWellPath))
            offsetWellPath.clear();
        if (offsetWellPath.empty())
            las.ChooseOffsetWell();
        // Still empty after the choice means no well was picked: the switch stays off and nothing
        // is repainted.
        if (offsetWellPath.empty())
            return;
        offsetRopOn = true;
        CheckMenuItem(kCmOffsetRop, true);
        LoadOffsetWellRecords();
    }
    InvalidateWindow(true);
}

void LogWindow::CmLithLegend()
{
    lithLegendShown = !lithLegendShown;
    CheckMenuItem(kCmLithLegend, lithLegendShown);
    InvalidateWindow(true);
}

void LogWindow::CmToggleZoom()
{
    if (recordFileBusy)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    if (descriptionEditorOpen)
        return;
    zoomViewShown = !zoomViewShown;
    // The curves follow the track layout, which the zoom view narrows or widens.
    if (curves) {
        curves.reset();
        LoadCurveFile(curvePath);
    }
    ApplyLogLayout(siteProfile, 0);
    BuildGridBitmaps();
    RebuildMenu(-1);
    // Leaving the zoom view frees its image. Entering it builds one only if none is held and the
    // request is not for an image.
    if (!zoomViewShown)
        zoomImage.reset();
    else if (!zoomImage && !Request().ForImage())
        BuildZoomImage();
    InvalidateWindow(true);
    if (surface)
        surface->Widget().setFocus();
}

void LogWindow::SetScaleFromBar(int mode, const char* journalFormat)
{
    if (descriptionEditorOpen)
        return;
    // The mode numbers do not follow the scale: 1 is five inch, 3 one inch and 4 two inch.
    // CmJumpToTop counts on 3 and above being the one- and two-inch scales.
    scaleMode = mode;
    InvalidateWindow(true);
    JournalCommand(journalFormat);
}

void LogWindow::CmScaleOneInch() { SetScaleFromBar(3, "Cm 1 Inch at  %d  %s  "); }

void LogWindow::CmScaleTwoInch() { SetScaleFromBar(4, "Cm 2 Inch at  %d  %s  "); }

void LogWindow::CmScaleFiveInch() { SetScaleFromBar(1, "Cm 5 Inch at  %d  %s  "); }

void LogWindow::CmJumpToTop(int commandId)
{
    // An id below kFirstTopId wraps to a huge index, which the size test then rejects.
    const auto index = static_cast<std::size_t>(commandId - kFirstTopId);
    if (tops.empty() || index >= tops.size())
        return;
    const int32_t depth = tops[index].depth;
    if (depth < startDepth) {
        ui::MessageBox("Top depth is less than minimum file depth", "Error");
        return;
    }
    if (depth > currentDepth) {
        ui::MessageBox("Top depth is greater than maximum file depth", "Error");
        return;
    }
    // Leaves some log visible above the top: one at 5000 puts the window at 4950 in modes 3 and
    // up, and at 4990 in the others.
    windowTopDepth = depth - (scaleMode >= 3 ? 50 : 10);
    renderPending = true;
    InvalidateWindow(true);
}
