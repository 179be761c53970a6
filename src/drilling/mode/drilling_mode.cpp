// Drilling mode on and off: the checks of the command, the move to the data folder's copy of the
// well, and the objects, timers, links and menus of the mode.
#include <initializer_list>

#include "acquisition/AcquisitionFrame.h"
#include "app/LogWindow.h"
#include "common/MainMenuIds.h"
#include "drilling/mode/BackupButton.h"
#include "drilling/Driller.h"
#include "drilling/mode/DrillingServices.h"
#include "drilling/mode/DrillingSettings.h"
#include "drilling/alarms/LogAlarm.h"
#include "drilling/clock/LogTime.h"
#include "drilling/status/TOOLBAR.h"
#include "gasmon/AutoGas.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/NoCase.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/TimerHost.h"
#include "wellfile/records/FormatText.h"
#include "wits/custom/CUSTWITS.h"
#include "wits/analyser/TGAWITS.h"
#include "wits/Wits.h"
#include "common/TimerIds.h"
#include "common/OneOf.h"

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

constexpr int kDrillingTickMs = 200;
constexpr int kTenSecondsMs = 10000;
constexpr float kPumpsStoppedSpm = 11;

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

} // namespace

void DrillingHost::CmDrilling()
{
    LogWindow& w = win();
    if (!w.firstCopy) {
        ui::MessageBox(kNotFirstCopy, "");
        return;
    }
    if (!w.drillingMode && w.wellLock.HeldElsewhere()) {
        // With no lock there is no other copy to drill in: the user is told why it failed.
        ui::MessageBox(w.OpenElsewhereText() +
                           (w.wellLock.LockFailed()
                                ? ".\nDrilling can not be enabled until the well can be locked."
                                : ".\nDrilling can only be enabled in that copy."),
                       "");
        return;
    }
    // Drilling runs only on the data folder's copy, so only the start can have a well to move.
    if (!w.drillingMode && !MoveWellToDataFolder())
        return;
    gamePortAbsent = false;
    // A value pop-up only shows facts; it gives way to the command instead of holding it back.
    if (w.popupOpen)
        w.HideTooltip();
    if (w.windowServices.WindowBusy()) {
        ui::Beep();
        return;
    }
    if (w.derivedWell) {
        ui::MessageBox("Drilling can not be enabled in a TVD file", "");
        w.drillingMode = false;
        return;
    }

    WELLSETTINGS settings;
    (void)w.LoadWellSettings(settings);
    if (settings.gasSystem >= 0)
        w.gasSystem = settings.gasSystem;
    const bool gamePortUsed = !OneOf(w.gasSystem, {6, 10, 11, 14}) && w.siteProfile != 141;
    if (!gamePortUsed)
        gamePortAbsent = true;

    if (w.drillingMode)
        SwitchDrillingOff(settings);
    else
        SwitchDrillingOn(settings, gamePortUsed);
    // The e-log curves are read again at each change of mode, so they follow the well that
    // drilling appends to (the start may have moved it to the data folder).
    if (!w.curvePath.empty() && sys::Exists(w.curvePath))
        (void)w.LoadCurveFile(w.curvePath);

    if (!w.firstPaintPending)
        w.InvalidateWindow(true);
    lastBackupDepth = ClampToWell(w, lastBackupDepth);
    settings.lastBackupDepth = lastBackupDepth;
    settings.backupDriveSetting = backupDriveSetting;
    (void)w.SaveWellSettings(settings);
}

bool DrillingHost::MoveWellToDataFolder()
{
    LogWindow& w = win();
    bool opened = false;
    if (!sys::EqualsNoCase(w.wellFolder, w.dataFolder)) {
        const std::string text = FormatText(kOutsideDataFolder, w.dvwPath.c_str(),
                                             w.dataFolder.c_str());
        if (ui::MessageBox(text, "Change File Location", ui::MB_OKCANCEL) != ui::IDOK)
            return false;
        const std::string target = DataFolderWellPath(w);
        if (TargetNeedsCopy(w, target))
            CopyWellFileSet(w, target);
        (void)w.OpenWell(target);
        opened = true;
    }
    if (w.dvwPath.find('@') != std::string::npos) {
        const std::string target = DataFolderWellPath(w);
        if (TargetNeedsCopy(w, target)) {
            CopyWellFileSet(w, target);
            ui::MessageBox("File name corrected and saved to Drevano folder", "");
            const std::string time = w.TimeOfDayNow();
            w.AppendJournal(FormatText("@ depth removed from File name %d  %s  ", w.currentDepth,
                                       time.c_str()),
                            0);
        }
        (void)w.OpenWell(target);
        opened = true;
    }
    // An opening that found the mode saved on has started it already.
    return !(opened && w.drillingMode);
}

void DrillingHost::SwitchDrillingOn(WELLSETTINGS& settings, bool gamePortUsed)
{
    LogWindow& w = win();
    gamePortCaptured = false;
    if (gamePortUsed) {
        gamePortCaptured = CaptureGamePort();
        gamePortAbsent = !gamePortCaptured;
    }
    if (w.openedSettings.profile25Variant != 0) {
        w.openedSettings.profile25Variant = 0;
        w.ApplyLogLayout(w.siteProfile, 0);
        w.BuildGridBitmaps();
        if (!w.curvePath.empty())
            (void)w.LoadCurveFile(w.curvePath);
        (void)w.ApplyScheme(w.currentScheme, false);
    }
    if (!acq().driller)
        acq().driller = std::make_unique<Driller>(acq());
    (void)acq().driller->Init(settings);
    w.drillingMode = true;
    fieldMode = true;
    w.transfer.RestoreUpdatePackageSettings();

    RestoreDrillingSettings(w, settings);
    StartDeviceLinks(settings);

    if (!w.firstPaintPending) {
        w.LoadMenuResource(kDrillingMenuId);
        (void)acq().frame.RebuildMenu(-1);
    }
    w.timers->KillTimer(kHousekeepingTimer);
    w.timers->SetTimer(kDrillingTimer, kDrillingTickMs);
    w.timers->SetTimer(kHandOffTimer, kTenSecondsMs);
    if (useWitsDepth == 0)
        ApplyGamePortState(ReadGamePortButtons());
}

void DrillingHost::StartDeviceLinks(WELLSETTINGS& settings)
{
    LogWindow& w = win();
    bool gasMonitorOn = settings.gasMonitorOn != 0;
    if (OneOf(w.gasSystem, {10, 11})) {
        gasMonitorOn = false;
        settings.gasMonitorOn = 0;
    }
    chromatographWatch = acq().gasMonitor && acq().gasMonitor->ratioMode == 1 &&
                         OneOf(w.gasSystem, {8, 15}) && w.siteProfile != 136;
    // The mode writes its copy of the settings last: after each command it keeps what the
    // command saved, so a link that runs stays saved on and one that failed is saved off.
    if (gasMonitorOn && !OneOf(w.gasSystem, {6, 10, 11})) {
        // The command toggles the switch it reads from the file: saved off, it starts the
        // monitor instead of stopping it.
        settings.gasMonitorOn = 0;
        (void)w.SaveWellSettings(settings);
        services->StartGasMonitor(acq());
        settings.gasMonitorOn = acq().gasMonitor ? 1 : 0;
    }

    if (settings.witsLinkOn != 0) {
        settings.witsLinkOn = 0;
        toolbarOff = false;
        lagDataChanged = false;
        services->StartWitsLink(acq());
        if (acq().witsLink && acq().witsLink->relayPort >= 1)
            (void)SetBypassRelay(acq().witsLink->relayPort, 1);
        acq().relayInUse = false;
        settings.witsLinkOn = acq().witsLink ? 1 : 0;
    }
    if (settings.customWitsOn != 0) {
        services->StartCustomWits(acq());
        settings.customWitsOn = acq().customWits ? 1 : 0;
    }
}

void DrillingHost::SwitchDrillingOff(WELLSETTINGS& settings)
{
    LogWindow& w = win();
    // The flag may be on before the drilling state exists (a well's opening restores it).
    Driller* drilling = acq().driller.get();
    toolbarOff = true;
    w.timers->KillTimer(kDrillingTimer);
    w.timers->KillTimer(kHandOffTimer);
    // The port's device and thread go with the mode: no button message outlives it.
    ReleaseGamePort();
    if (lagDataChanged && drilling)
        (void)w.SaveLagTable(drilling->lagData);
    (void)BackupGasMonitorSettings();
    if (drilling)
        drilling->toolbar.reset();
    w.charts.CloseGasChart();
    if (acq().witsLink && drilling) {
        const WITSSAMPLE& wits = drilling->witsRecord;
        const float pumps =
            static_cast<float>(wits.pumpSpm[0]) + wits.pumpSpm[1] + wits.pumpSpm[2];
        if (pumps < kPumpsStoppedSpm)
            strokesFromWits = 0;
        settings.strokesFromWits = strokesFromWits;
    }
    StoreDrillingSettings(w, settings);

    if (drilling) {
        drilling->rigClock.reset();
        drilling->alarms.reset();
    }
    if (backupButton) {
        if (backupButton->Visible())
            backupButton->Hide();
        backupButton.reset();
    }
    StopDeviceLinks(settings);
    // The mail program mails the drilling alarms: it is told to close with the mode.
    if (w.transfer.mailHelperRunning)
        w.transfer.CloseMailHelper();

    acq().driller.reset();
    w.drillingMode = false;
    fieldMode = false;
    w.LoadMenuResource(w.windowServices.IsOfficeInstallation() ? kOfficeMenuId : kStandardMenuId);
    (void)acq().frame.RebuildMenu(-1);
    w.timers->SetTimer(kHousekeepingTimer, kTenSecondsMs);
}

void DrillingHost::StopDeviceLinks(const WELLSETTINGS& settings)
{
    LogWindow& w = win();
    // The valve goes first: it may switch its coil through the monitor's connection.
    acq().CloseLagBypass();
    if (acq().gasMonitor) {
        w.timers->KillTimer(kGasMonitorTimer);
        acq().gasMonitor->Close();
        acq().gasMonitor.reset();
    }
    if (acq().witsLink) {
        acq().witsLink->Close();
        acq().witsLink.reset();
        useWitsDepth = settings.useWitsDepth;
    }
    if (acq().customWits) {
        acq().customWits->Stop();
        acq().customWits.reset();
    }
    if (acq().tgaWits) {
        acq().tgaWits->Close();
        acq().tgaWits.reset();
    }
}
