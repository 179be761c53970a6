// The horizontal view command (51916, the quick-view bar's "View Horz"): opens the view, or
// closes the open one with its state stored.
#include <QWidget>

#include "app/LogWindow.h"
#include "common/CommandIds.h"
#include "app/dialogs/QBTNDLG.h"
#include "app/dialogs/STATUSDLG.h"
#include "common/WindowSurface.h"
#include "app/shell/InstallationSettings.h"
#include "drilling/Driller.h"
#include "horizontal/BuildingStatus.h"
#include "horizontal/HorzDlg.h"
#include "horizontal/HorzSetupDlg.h"
#include "platform/sys/RegistryFile.h"
#include "platform/ui/MessageHost.h"

namespace {

constexpr const char* kNoHorizontalData =
    "No Horizontal data available.There must be 4 or more surveys with INCL GREATER THAN 10 deg\n"
    "And TVD greater than the file start depth + 50 ft, AND greater than the DRAW FROM DEPTH.\n"
    "Go to Setup..Horizontal Options, and Set DRAW FROM DEPTH to zero.";

// Screens at least this wide but less than this high give the view more of their height.
constexpr int32_t kWideShortWidth = 1280;
constexpr int32_t kWideShortHeight = 1024;
constexpr int32_t kViewLeft = 20;

// The view spans the screen's width less 20 pixels a side, below the main window's top.
void PlaceView(const LogWindow& w, HorzDlg& view)
{
    const int32_t row = view.geometry.RowHeight();
    const bool wideShort = w.screenWidth >= kWideShortWidth && w.screenHeight < kWideShortHeight;
    const int32_t top = w.windowTop + (wideShort ? 4 : 5) * row;
    const int32_t height = w.screenHeight - (wideShort ? 8 : 12) * row;
    // The window's frame, title bar included, stands at the place: clear of the quick-view bar.
    view.Window()->resize(w.screenWidth - 2 * kViewLeft, height);
    view.Window()->move(kViewLeft, top);
    // The first image is built for the placed size, not the resource's: the hidden window gets
    // its size event only when it is shown.
    view.EvSize();
}


std::string NoHorizontalDataText()
{
    const InstallationSettings installation = ReadInstallationSettings(sys::RegistryFile::User());
    return std::string(kNoHorizontalData) + "\nFor help, call " + installation.supportContact +
           ".";
}

} // namespace

void HorizontalHost::CmViewHorizontal()
{
    LogWindow& w = win();
    if (w.windowServices.EditorHoldsWindow(false)) {
        ui::MessageBox("Can not view horizontal in data entry mode", "ERROR");
        return;
    }
    if (!horizontalView) {
        OpenHorizontalView();
        return;
    }
    HorzDlg& view = *horizontalView;
    if (view.setupDialog) {
        view.setupDialog->Destroy(ui::IDCANCEL);
        return;
    }
    if (view.MemoDialogHoldsView())
        return;
    view.SaveStateAndRelease();
    horizontalView.reset();
    w.CheckMenuItem(kCmViewHorizontal, false);
    if (w.quickViewBar)
        w.quickViewBar->UpdateCaptions(0);
    if (w.surface)
        w.surface->Widget().setFocus();
    if (w.drillingMode)
        w.JournalCommand("Close Horz at  %d  %s  %s", w.RigActivityName());
}

void HorizontalHost::OpenHorizontalView()
{
    LogWindow& w = win();
    ShowBuildingStatus(w);
    if (w.drillingMode && w.acquisition.driller && w.acquisition.driller->rigClock)
        w.JournalCommand("View Horz at  %d  %s  %s", w.RigActivityName());
    horizontalView = std::make_unique<HorzDlg>(w, w.PageGeometry(), HorzDlg::kResourceId,
                                               horizontalViewScaleMode);
    HorzDlg& view = *horizontalView;
    view.Create(false);
    PlaceView(w, view);
    if (view.Recompute(true)) {
        w.statusWindow.reset();
        view.Window()->show();
        w.CheckMenuItem(kCmViewHorizontal, true);
        view.SetFocus();
        return;
    }
    // The build is over: its status window goes before the logger is told why.
    w.statusWindow.reset();
    ui::MessageBox(NoHorizontalDataText(), "INFO");
    horizontalView.reset();
    w.windowServices.SetBusyEditing(false);
}
