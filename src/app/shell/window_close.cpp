// The close of the main window: every refusal first, then the fixed order of the shut-down.
#include "app/LogWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

#include "app/dialogs/QBTNDLG.h"
#include "common/WindowSurface.h"
#include "curves/custom/CUSTOMDATA.h"
#include "drilling/Driller.h"
#include "gasmon/outputs/LAGBYPASS.h"
#include "horizontal/HorzDlg.h"
#include "las/TextDlg.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Paths.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TimerHost.h"
#include "wellfile/records/FormatText.h"
#include "wits/Wits.h"
#include "wits/link/WorkerThreads.h"
#include "common/TimerIds.h"

namespace {

constexpr uint16_t kProfileConfirmingExit = 23;

} // namespace

void LogWindow::CmExit()
{
    if (surface)
        surface->RequestClose();
}

bool LogWindow::CanClose()
{
    // Every refusal is decided before anything is changed, so a refused close leaves all as it was.
    if (siteProfile == kProfileConfirmingExit && drillingMode && !developerSwitch &&
        ui::MessageBox("Are you sure you want to exit Drevano", "Exit Drevano", ui::MB_OKCANCEL) ==
            ui::IDCANCEL)
        return false;
    if (noteDialog && noteDialog->Window()->isVisible()) {
        ui::MessageBox(" Close note dialog before closing program", "ERROR");
        return false;
    }
    if (!WaitingFeetLetExit())
        return false;

    if (drillingMode) {
        transfer.AutoBackupWellFiles("Exit", false);
        transfer.PruneBackupFolder();
    }
    WriteExitMarker();
    if (drillingMode) {
        if (sys::LocalTime().day % 2 == 0)
            acquisition.DeleteOldWitsTextFiles();
        const bool onBackupDrive =
            transfer.secondCopyFolder.empty() ||
            (transfer.secondCopyFolder[0] != 'C' && transfer.secondCopyFolder[0] != 'c');
        transfer.PruneBackupCopies(onBackupDrive);
        if (QGuiApplication::clipboard())
            QGuiApplication::clipboard()->clear();
    }
    const std::string tempWells = sys::NativePath("C:\\Drevano\\DVtemp\\");
    transfer.ClearWellFilesInFolder(tempWells, false);
    (void)sys::RemoveFolder(tempWells);
    // The printouts stay: the program told the user it printed them there, and the next Send
    // File packs them and clears them once they are in its package.
    transfer.ClearSendFolder(false);
    runningCopies.Release();
    // Only the archives this run unpacked: a user's own ".dv_" files stay where they are.
    for (const std::string& archive : unpackedArchives)
        (void)sys::DeleteFile(archive);
    unpackedArchives.clear();

    if (quickViewBar) {
        quickViewBar->SavePosition();
        quickViewBar.reset();
    }
    CloseChartWindows();

    SaveWindowSettings();
    ClearCustomTrackState();
    screenCustomData.reset();
    extRecordBuffer.clear();
    acquisition.EndFileCopyThread(0);
    acquisition.EndFileCopyThread(1);
    if (!drillingMode)
        timers->KillTimer(kHousekeepingTimer);
    if (drillingMode)
        CloseDrillingAtExit();

    closing = true;
    SaveStartupIni(dvwPath, StartupIniPlacement());
    // The well's last write is done: another copy may take it now.
    wellLock.Release();

    las.dataTextWindow.reset();
    las.elogTextWindow.reset();
    curves.reset();
    if (horizontalView) {
        horizontalView->SaveStateAndRelease();
        horizontalView.reset();
    }
    horizontalScrollBar.reset();

    const sys::SystemTime now = sys::LocalTime();
    std::string timeText;
    FormatTimeOfDay(timeText, now.hour, now.minute, now.second);
    const std::string date = FormatText("%02d-%02d-%02d ", now.month, now.day, now.year - 2000);
    AppendJournal(FormatText(derivedWell ? "Exit TVD File  at %d  %s %s" : "Exit  at %d  %s %s",
                             currentDepth, timeText.c_str(), date.c_str()),
                  1);
    return true;
}

void LogWindow::CloseDrillingAtExit()
{
    StopAndJoin(acquisition.pumpStrokeThreads);
    if (!developerSwitch)
        StampVersionIntoFirstRecord();
    if (acquisition.relayInUse && acquisition.witsLink && acquisition.witsLink->relayPort > 0)
        acquisition.SetBypassRelay(acquisition.witsLink->relayPort, 1);
    acquisition.CloseLagBypass();
    CmDrilling();
}
