#include "transfer/WellTransfer.h"

#include <cstring>

#include "app/LogWindow.h"
#include "entry/EditorRefusals.h"
#include "platform/sys/Clock.h"
#include "platform/sys/NoCase.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/StandardIds.h"
#include "transfer/TransferFolders.h"
#include "transfer/live/DV_LIVEDLG.h"
#include "transfer/live/LUCFGDLG.h"
#include "transfer/remote/dLoadDlg.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace {

constexpr int32_t kTransferTickCycle = 1000;
constexpr uint16_t kProfileMergingReceivedWits = 25;

} // namespace

int WellTransfer::TransferTimerTick()
{
    LogWindow& w = win();
    if (MouseDragOnLog(w) || w.Request().ForImage())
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
    HandOffPrintedPdfs();
    if (applyingPackages || w.Request().ForImage())
        return 0;
    if (w.liveWellsBar)
        w.liveWellsBar->RescanSharedFolders();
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
    if (w.sharedFolderMode || w.sharedLiveWellView)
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
    LogWindow& w = win();
    WELLSETTINGS settings;
    // A record that could not be read is not written back: it would replace the well's settings
    // with zeros.
    const bool settingsRead = w.LoadWellSettings(settings) != 0;
    if (!settingsRead)
        settings = w.wellSettings;
    LUCFGDLG dialog(w, settings);
    (void)dialog.Execute();
    if (settingsRead)
        (void)w.SaveWellSettings(settings);
    // The window keeps its own copy of the 56-byte live-update block.
    constexpr std::size_t blockStart = offsetof(WELLSETTINGS, liveUpdateIntervalFt);
    constexpr std::size_t blockBytes = 56;
    std::memcpy(reinterpret_cast<uint8_t*>(&w.wellSettings) + blockStart,
                reinterpret_cast<const uint8_t*>(&settings) + blockStart, blockBytes);
    w.liveUpdateOn = settings.liveUpdate != 0;
    // The interval chosen takes effect when the settings are next read; until then every
    // second foot is copied.
    w.wellSettings.liveUpdateIntervalFt = LUCFGDLG::kLeastIntervalFt;
    w.liveUpdateIntervalFt = LUCFGDLG::kLeastIntervalFt;
}
