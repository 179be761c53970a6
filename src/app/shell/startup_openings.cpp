// The start-up initialisation: the first well, the housekeeping timer and the folders.
#include "app/LogWindow.h"

#include <cstdio>
#include <optional>

#include "app/shell/StartupOpenings.h"
#include "app/shell/CommandLine.h"
#include "common/CommandIds.h"
#include "platform/sys/AsciiCase.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/TimerHost.h"
#include "transfer/LiveWellSettings.h"
#include "common/TimerIds.h"
#include "app/shell/Contains.h"

namespace {

constexpr int kHousekeepingPeriodMs = 10000;

constexpr const char* kCloseCopiesText =
    "Please Close all copies of Drevano before opening the dv_ file";
constexpr const char* kDesktopText =
    "FILES ON THE DESKTOP CAN NOT BE OPENDED BY DREVANO.\n\rTHIS FILE IS NOT COMPLETE TO TD, AND "
    "IS LIKELY DISCONNECTED FROM\n\rSUPPORT FILES. DO NOT OPEN, AND DO NOT COPY TO THE "
    "DREVANO\n\rFOLDER OR YOU WILL LOSE A LARGE PORTION OF YOU DATA\n\rTHIS FILE SHOULD BE "
    "DELETED FROM THE DESKTOP\n\r\n\rDREVANO FILES SHOULD NEVER BE PLACED ON THE DESKTOP\n\r";

// Clears the command-line well, in the window and for the process, after it is used or refused.
void ForgetCommandLine(std::string& windowCopy)
{
    windowCopy.clear();
    ProcessCommandLine().path.clear();
}

} // namespace

StartupOpenings LogWindow::PlanStartupOpenings()
{
    StartupOpenings plan;
    if (ProcessCommandLine().openCount > 0)
        ForgetCommandLine(commandLinePath);
    // Only the first copy consumes the marker: a later copy must not take the first one's.
    // Every run writes the start-up file, so without one no earlier run can have crashed (the
    // start script's first start, which names the demo well, is asked nothing).
    const bool startupFileMissing = !sys::Exists(sys::JoinPath(dataFolder, "startup.ini"));
    reopenLast = firstCopy && !ConsumeExitMarker() && !startupFileMissing;

    if (!firstCopy && !developerSwitch && Contains(commandLinePath, "dv_")) {
        ui::MessageBox(kCloseCopiesText, commandLinePath);
        ForgetCommandLine(commandLinePath);
    }
    const std::string upper = sys::UpperAscii(commandLinePath);
    if (!officeInstallation && Contains(upper, "DESKTOP") && Contains(upper, ".DVW")) {
        ui::MessageBox(kDesktopText, commandLinePath);
        ForgetCommandLine(commandLinePath);
    }
    plan.commandLineWell = commandLinePath;

    if (!plan.commandLineWell.empty() && !reopenLast)
        return plan;
    // A privileged user follows every shared well: when the last one has gone from its folder,
    // the newest well there opens in its place.
    if (const std::optional<std::string> last =
            startupFileMissing ? std::nullopt : StartupIniWell();
        last && !sys::Exists(*last) && IsPrivilegedLiveUser(transfer.liveWells, userName)) {
        if (std::string newest; transfer.FindNewestWellFile(*last, newest) == 1) {
            plan.lastWell = newest;
            return plan;
        }
    }
    // Without a start-up file the reading itself has opened the sample well or run the Open
    // command; a second opening would ask the user again.
    const bool named = LoadStartupIni() && !dvwPath.empty();
    if (startupFileMissing)
        return plan;
    if (named)
        plan.lastWell = dvwPath;
    else
        plan.openCommand = true;
    return plan;
}

int LogWindow::Initialize()
{
    localTime = sys::LocalTime();
    const StartupOpenings plan = PlanStartupOpenings();

    if (!plan.commandLineWell.empty()) {
        ++ProcessCommandLine().openCount;
        OpenFileOrArchive(plan.commandLineWell);
        windowTopDepth = currentDepth - windowTopOffset;
        ForgetCommandLine(commandLinePath);
        if (drillingMode)
            CmDrilling();
        if (sys::Exists(sys::JoinPath(sys::CurrentFolder(), "*.5??")))
            transfer.ApplyPartialUpdates(sys::JoinPath(sys::CurrentFolder(), "*.5??"));
        if (!drillingMode)
            CopyWellToConfiguredFolder();
    }
    if (!plan.lastWell.empty())
        OpenWell(plan.lastWell);
    if (plan.openCommand)
        EvCommand(kCmFileOpen);
    // The Open dialog cancelled, or a refused choice: the start shows the sample well.
    OpenSampleWellWhenNoneOpen();
    // Two copies drilling into one well would both append to its files.
    if (!firstCopy && drillingMode)
        CmDrilling();

    RefreshMenu();
    if (!drillingMode)
        timers->SetTimer(kHousekeepingTimer, kHousekeepingPeriodMs);
    if (!transfer.remoteMonitorOn)
        transfer.RenameReceivedPicture();
    else
        transfer.CheckReceivedPackages(transfer.receiveFolder);

    if (drillingMode && !transfer.CopyDriveTestFile(transfer.secondCopyFolder)) {
        transfer.secondCopyFolder = "C:\\";
        WELLSETTINGS settings;
        if (LoadWellSettings(settings)) {
            std::snprintf(settings.backupDrive, sizeof settings.backupDrive, "%s", "C:\\");
            SaveWellSettings(settings);
        }
    }
    CreateFolders();

    if (developerSwitch) {
        AppendJournal("Developer switch on", 1);
        std::string tag;
        transfer.MakeDateTag(tag, false);
        const std::string dated = wellBaseName + tag;
        transfer.MoveToDatedChartFile(dataFolder + dated + ".cht");
        transfer.MoveToDatedWitsFile(dataFolder + dated + ".wit");
    }
    return 1;
}
