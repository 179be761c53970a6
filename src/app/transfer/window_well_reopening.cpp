// The window's side of reopening a well transfer replaced.
#include "app/transfer/WindowWellReopening.h"

#include "app/LogWindow.h"
#include "entry/DataEntry.h"
#include "las/TextDlg.h"
#include "platform/sys/FileOps.h"

void WindowWellReopening::ReopenWell(const std::string& path)
{
    LogWindow& w = window_;
    // Read before the well is opened, so the restart below depends on the mode as it was, whatever
    // the opening does to it.
    const bool drilling = w.drillingMode;
    (void)w.OpenWell(path);
    // A fit file of size zero is not loaded.
    if (w.features.massSpectrometer && sys::FileSize(w.fitPath))
        (void)w.LoadFitBuffer();
    if (drilling) {
        // Cleared first so that the command finds drilling mode off.
        w.drillingMode = false;
        w.CmDrilling();
    }
}

bool WindowWellReopening::NoteOrTextWindowOpen() const
{
    return window_.noteDialog || window_.las.dataTextWindow;
}

// Comes before OpenWell, with EnterOpenedWell after it: this writes the login line with true for
// the old well, and that one with false for the new.
void WindowWellReopening::LeaveOpenWell()
{
    LogWindow& w = window_;
    w.HideTooltip();
    if (w.gasAsPercent)
        w.CmGasAsPercent();
    w.ReleaseOpenWellObjects();
    w.CloseChartWindows();
    (void)w.WriteUserLoginLine(true);
    w.ClearCustomTrackState();
    // The options are copied, changed and handed back whole, so only the custom tracks setting
    // differs.
    paint::DisplayOptions options = w.Options();
    options.customTracksOn = false;
    w.TakeOptions(options);
}

void WindowWellReopening::OpenWell(const std::string& path)
{
    (void)window_.OpenWell(path);
}

void WindowWellReopening::EnterOpenedWell()
{
    (void)window_.WriteUserLoginLine(false);
    window_.RebuildMenu(-1);
}
