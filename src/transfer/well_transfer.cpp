#include "transfer/WellTransfer.h"

#include <cstring>

#include "platform/sys/Clock.h"
#include "platform/sys/NoCase.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/StandardIds.h"
#include "services/Installation.h"
#include "services/RedrawRequests.h"
#include "transfer/FollowedLog.h"
#include "transfer/LiveUpdateSwitch.h"
#include "transfer/RemoteMonitorSwitch.h"
#include "transfer/TransferFolders.h"
#include "transfer/live/LUCFGDLG.h"
#include "transfer/remote/dLoadDlg.h"
#include "wellfile/WellStore.h"
#include "wellfile/settings/WELLSETTINGS.h"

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

void WellTransfer::CmRemoteMonitorSetup()
{
    WellStore& w = Store();
    REMOTEMONCFG settings;
    (void)w.LoadTransferSettings(settings);
    sendInDrillingMode = settings.sendInDrillingMode != 0;
    if (!RemoteMonitor().FirstRunningCopy()) {
        ui::MessageBox(kFirstCopyOnlyText, "ERROR");
        return;
    }
    RemoteMonitorSetupData data = RemoteMonitorSetupFor(settings);
    dLoadDlg dialog(*this, data, Installed().RunsDrillingMode());
    if (dialog.Execute() == ui::IDOK)
        StoreRemoteMonitorSetup(data, settings);
}

void WellTransfer::CmLiveUpdateSetup()
{
    WellStore& w = Store();
    WELLSETTINGS settings;
    // A record that could not be read is not written back: it would replace the well's settings
    // with zeros.
    const bool settingsRead = w.LoadWellSettings(settings) != 0;
    if (!settingsRead)
        settings = w.wellSettings;
    LUCFGDLG dialog(*this, settings);
    (void)dialog.Execute();
    if (settingsRead)
        (void)w.SaveWellSettings(settings);
    // The window keeps its own copy of the 56-byte live-update block.
    constexpr std::size_t blockStart = offsetof(WELLSETTINGS, liveUpdateIntervalFt);
    constexpr std::size_t blockBytes = 56;
    std::memcpy(reinterpret_cast<uint8_t*>(&w.wellSettings) + blockStart,
                reinterpret_cast<const uint8_t*>(&settings) + blockStart, blockBytes);
    LiveUpdates().SwitchLiveUpdates(settings.liveUpdate != 0);
    // The interval chosen takes effect when the settings are next read; until then every
    // second foot is copied.
    w.wellSettings.liveUpdateIntervalFt = LUCFGDLG::kLeastIntervalFt;
    LiveUpdates().SetLiveUpdateStepFt(LUCFGDLG::kLeastIntervalFt);
}
