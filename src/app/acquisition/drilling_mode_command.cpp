// The Drilling command: the window's checks, the move to the data folder's copy of the well, and
// the window's layout, settings, menus and timers around acquisition's start and stop of the mode.
#include <initializer_list>

#include "app/LogWindow.h"
#include "common/MainMenuIds.h"
#include "common/OneOf.h"
#include "common/TimerIds.h"
#include "drilling/mode/DrillingSettings.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/NoCase.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/TimerHost.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr const char* kNotFirstCopy =
    "One or more copies of Drevano is already running.\nOnly the FIRST COPY OPENED will allow "
    "drilling to be \nenabled. Close all Drevano programs now running, then\nstart Drevano again "
    "and drilling mode will be available\n";
// Filled with the well path and the data folder as it is on this machine, in its own case.
constexpr const char* kOutsideDataFolder =
    " %s\n IS LOCATED OUTSIDE THE  %s FOLDER.\n\rDRILLING CAN NOT BE ENABLED FROM THIS "
    "FOLDER.\n\rTO SAVE THE FILE TO THE DREVANO FOLDER TO ALLOW\n\rDRILLING, CLICK OK. Click "
    "CANCEL TO RETURN.";

constexpr int kTenSecondsMs = 10000;

// Under these profiles the Hotwire display is the well's choice; elsewhere it is always on.
bool HotwireIsChosen(uint16_t profile)
{
    return profile == 1 || profile == 12 || profile == 80;
}

// The data folder's copy of the well: the base name up to its first "@", ".dvw".
std::string DataFolderWellPath(const LogWindow& w)
{
    const std::string& base = w.wellBaseName;
    return w.dataFolder + base.substr(0, base.find('@')) + ".dvw";
}

// Copies every file of the open well's set under the target's base name.
void CopyWellFileSet(const LogWindow& w, const std::string& targetDvw)
{
    const std::string targetBase = targetDvw.substr(0, targetDvw.size() - 4);
    for (const sys::FoundFile& file : sys::FindFiles(w.wellFolder + w.wellBaseName + ".*")) {
        if (file.isFolder)
            continue;
        const std::string extension = file.name.substr(w.wellBaseName.size());
        (void)sys::CopyFile(w.wellFolder + file.name, targetBase + extension, true);
    }
}

// True when the target has no last record or one shallower than the open well.
bool TargetNeedsCopy(LogWindow& w, const std::string& target)
{
    const std::optional<RECORD> last = w.ReadLastDepthRecord(target);
    return !last || last->depth < w.currentDepth;
}

// The window's own drilling values of the settings record: the Hotwire display, the remote
// monitor and the gas system.
void RestoreWindowDrillingSettings(LogWindow& w, const WELLSETTINGS& settings)
{
    w.hotWireTotal = HotwireIsChosen(w.siteProfile) ? settings.hotwireDisplay != 0 : true;
    // A monitor that ran when the mode was last left runs again; one the opening has just
    // started on the remote-monitor settings' word keeps running. Flag, timer and menu check
    // change together.
    if (settings.remoteMonitorOn != 0 && !w.transfer.remoteMonitorOn)
        w.SwitchRemoteMonitor(true);
    if (settings.gasSystem >= 0)
        w.gasSystem = settings.gasSystem;
}

void StoreWindowDrillingSettings(const LogWindow& w, WELLSETTINGS& settings)
{
    settings.remoteMonitorOn = w.transfer.remoteMonitorOn ? 1 : 0;
    settings.hotwireDisplay = HotwireIsChosen(w.siteProfile) ? (w.hotWireTotal ? 1 : 0) : 1;
}

} // namespace

void LogWindow::CmDrilling()
{
    if (!firstCopy) {
        ui::MessageBox(kNotFirstCopy, "");
        return;
    }
    if (!drillingMode && wellLock.HeldElsewhere()) {
        // With no lock there is no other copy to drill in: the user is told why it failed.
        ui::MessageBox(OpenElsewhereText() +
                           (wellLock.LockFailed()
                                ? ".\nDrilling can not be enabled until the well can be locked."
                                : ".\nDrilling can only be enabled in that copy."),
                       "");
        return;
    }
    // Drilling runs only on the data folder's copy, so only the start can have a well to move.
    if (!drillingMode && !MoveWellToDataFolder())
        return;
    acquisition.gamePortAbsent = false;
    // A value pop-up only shows facts; it gives way to the command instead of holding it back.
    if (popupOpen)
        HideTooltip();
    if (windowServices.WindowBusy()) {
        ui::Beep();
        return;
    }
    if (derivedWell) {
        ui::MessageBox("Drilling can not be enabled in a TVD file", "");
        drillingMode = false;
        return;
    }

    WELLSETTINGS settings;
    (void)LoadWellSettings(settings);
    if (settings.gasSystem >= 0)
        gasSystem = settings.gasSystem;
    const bool gamePortUsed = !OneOf(gasSystem, {6, 10, 11, 14}) && siteProfile != 141;
    if (!gamePortUsed)
        acquisition.gamePortAbsent = true;

    if (drillingMode) {
        charts.CloseGasChart();
        StoreWindowDrillingSettings(*this, settings);
        acquisition.EndDrilling(settings);
        // The mail program mails the drilling alarms: it is told to close with the mode.
        if (transfer.mailHelperRunning)
            transfer.CloseMailHelper();
        drillingMode = false;
        LoadMenuResource(windowServices.IsOfficeInstallation() ? kOfficeMenuId : kStandardMenuId);
        (void)RebuildMenu(-1);
        timers->SetTimer(kHousekeepingTimer, kTenSecondsMs);
    } else {
        if (openedSettings.profile25Variant != 0) {
            openedSettings.profile25Variant = 0;
            ApplyLogLayout(siteProfile, 0);
            BuildGridBitmaps();
            if (!curvePath.empty())
                (void)LoadCurveFile(curvePath);
            (void)ApplyScheme(currentScheme, false);
        }
        acquisition.BeginDrilling(settings, gamePortUsed);
        drillingMode = true;
        transfer.RestoreUpdatePackageSettings();
        RestoreWindowDrillingSettings(*this, settings);
        acquisition.RunDrilling(settings);
        if (!firstPaintPending) {
            LoadMenuResource(kDrillingMenuId);
            (void)RebuildMenu(-1);
        }
        timers->KillTimer(kHousekeepingTimer);
    }
    // The e-log curves are read again at each change of mode, so they follow the well that
    // drilling appends to (the start may have moved it to the data folder).
    if (!curvePath.empty() && sys::Exists(curvePath))
        (void)LoadCurveFile(curvePath);

    if (!firstPaintPending)
        InvalidateWindow(true);
    acquisition.KeepBackupSettings(settings);
    (void)SaveWellSettings(settings);
}

bool LogWindow::MoveWellToDataFolder()
{
    bool opened = false;
    if (!sys::EqualsNoCase(wellFolder, dataFolder)) {
        const std::string text = FormatText(kOutsideDataFolder, dvwPath.c_str(), dataFolder.c_str());
        if (ui::MessageBox(text, "Change File Location", ui::MB_OKCANCEL) != ui::IDOK)
            return false;
        const std::string target = DataFolderWellPath(*this);
        if (TargetNeedsCopy(*this, target))
            CopyWellFileSet(*this, target);
        (void)OpenWell(target);
        opened = true;
    }
    if (dvwPath.find('@') != std::string::npos) {
        const std::string target = DataFolderWellPath(*this);
        if (TargetNeedsCopy(*this, target)) {
            CopyWellFileSet(*this, target);
            ui::MessageBox("File name corrected and saved to Drevano folder", "");
            const std::string time = TimeOfDayNow();
            AppendJournal(FormatText("@ depth removed from File name %d  %s  ", currentDepth,
                                     time.c_str()),
                          0);
        }
        (void)OpenWell(target);
        opened = true;
    }
    // An opening that found the mode saved on has started it already.
    return !(opened && drillingMode);
}
