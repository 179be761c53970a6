#include "transfer/WellTransfer.h"

#include "platform/sys/Clock.h"
#include "platform/sys/NoCase.h"
#include "services/Installation.h"
#include "services/RedrawRequests.h"
#include "transfer/FollowedLog.h"
#include "transfer/TransferFolders.h"
#include "wellfile/WellStore.h"

namespace {

constexpr int32_t kTransferTickCycle = 1000;
constexpr uint16_t kProfileMergingReceivedWits = 25;

} // namespace

int WellTransfer::TransferTimerTick()
{
    WellStore& w = Store();
    if (Log().MouseDragOnLog() || Log().DrawingImage())
        return 0;
    transferTickCount = (transferTickCount + 1) % kTransferTickCycle;
    if (Installed().LogsInSharedFolder() && !Installed().RunsDrillingMode()) {
        (void)DeleteConflictedCopies(w.wellFolder);
        if (sharedWellChartFolder.empty())
            SetRemoteChartFolder();
        (void)DeleteConflictedCopies(sharedWellChartFolder);
        if (transferTickCount % 5 == 0)
            (void)ClearOtherWellsInFolder(w.wellFolder);
    }
    // While drilling the program writes the well itself.
    if (Log().LasImportRunning() || Installed().RunsDrillingMode())
        return 0;
    HandOffPrintedPdfs();
    if (applyingPackages || Log().DrawingImage())
        return 0;
    Log().RescanLiveWells();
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
    // The rig's shared well, logged here from its synchronised folder or followed from an
    // office's live wells bar.
    if (Installed().LogsInSharedFolder() || Installed().ViewsSharedLiveWell())
        RefreshSharedWell(depthBefore);
    if (Installed().InstalledSiteProfile() == kProfileMergingReceivedWits)
        (void)MergeReceivedWitsFiles();
    if (!transfer::SameFolder(w.wellFolder, w.dataFolder) && !Installed().IsOfficeInstallation())
        return FollowWatchedWell(depthBefore);
    if (TakeInArrivedPictures())
        Redraws().Redraw(true);
    return 1;
}
