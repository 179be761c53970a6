#include "transfer/WellTransfer.h"

#include "app/LogWindow.h"
#include "entry/EditorRefusals.h"
#include "platform/sys/Clock.h"
#include "platform/sys/NoCase.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/StandardIds.h"
#include "transfer/TransferFolders.h"
#include "transfer/remote/dLoadDlg.h"

namespace {

constexpr int32_t kTransferTickCycle = 1000;
constexpr uint16_t kProfileMergingReceivedWits = 25;

} // namespace

LogWindow& WellTransfer::win() { return static_cast<LogWindow&>(*this); }
const LogWindow& WellTransfer::win() const { return static_cast<const LogWindow&>(*this); }

int WellTransfer::TransferTimerTick()
{
    LogWindow& w = win();
    if (MouseDragOnLog(w) || w.imageComposition)
        return 0;
    transferTickCount = (transferTickCount + 1) % kTransferTickCycle;
    if (w.sharedFolderMode && !w.drillingMode) {
        (void)DeleteConflictedCopies(w.wellFolder);
        if (sharedWellChartFolder.empty())
            SetRemoteChartFolder();
        (void)DeleteConflictedCopies(sharedWellChartFolder);
        if (transferTickCount % 5 == 0)
            (void)ClearOtherWellsInFolder(w.wellFolder);
    }
    // While drilling the program writes the well itself.
    if (w.lasImportRunning || w.drillingMode)
        return 0;
    HandOffPrintedPdfs(true);
    if (applyingPackages || w.imageComposition)
        return 0;
    w.localTime = sys::LocalTime();
    // A base name with wildcards would make a pattern of the name. A package of the well that
    // waits in the running monitor's receive folder is not left over: the monitor applies it.
    const bool packagesArriveHere =
        remoteMonitorOn &&
        (transfer::NamesNoFolder(receiveFolder) || transfer::SameFolder(receiveFolder, w.dataFolder));
    if (!w.wellBaseName.empty() && !sys::HasWildcard(w.wellBaseName) && !packagesArriveHere)
        (void)DeleteFiles({}, w.dataFolder + w.wellBaseName + ".dv_", false);
    const int32_t depthBefore = w.currentDepth;
    LoadAppearedCurveFile();
    if (w.sharedFolderMode)
        RefreshSharedWell(depthBefore);
    if (w.siteProfile == kProfileMergingReceivedWits)
        (void)MergeReceivedWitsFiles();
    if (!transfer::SameFolder(w.wellFolder, w.dataFolder) && !w.officeInstallation)
        return FollowWatchedWell(depthBefore);
    if (TakeInArrivedPictures())
        w.InvalidateWindow(true);
    return 1;
}

void WellTransfer::CmRemoteMonitorSetup()
{
    LogWindow& w = win();
    REMOTEMONCFG settings;
    (void)w.LoadTransferSettings(settings);
    sendInDrillingMode = settings.sendInDrillingMode != 0;
    if (!w.firstCopy) {
        ui::MessageBox(kFirstCopyOnlyText, "ERROR");
        return;
    }
    RemoteMonitorSetupData data = RemoteMonitorSetupFor(settings);
    dLoadDlg dialog(w, data, w.drillingMode);
    if (dialog.Execute() == ui::IDOK)
        StoreRemoteMonitorSetup(data, settings);
}

void WellTransfer::CmLiveUpdateSetup()
{
    // Not yet built: runs the live update configuration.
}
