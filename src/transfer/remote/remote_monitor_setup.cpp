// The remote monitor set-up: what dialog 9 starts from and what its OK keeps, in the settings
// file, the window and the drilling state.
#include <algorithm>
#include <cstdlib>

#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/StandardIds.h"
#include "services/Installation.h"
#include "services/RedrawRequests.h"
#include "transfer/DrillingRun.h"
#include "transfer/RemoteMonitorSwitch.h"
#include "transfer/TransferFolders.h"
#include "transfer/WellTransfer.h"
#include "transfer/remote/dLoadDlg.h"
#include "wellfile/WellStore.h"
#include "wellfile/datafolder/REMOTEMONCFG.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr const char* kNoFolderChosen = "Not Selected";
// The shown defaults of numbers that are missing or too small.
constexpr int32_t kShownSeconds = 60;
constexpr int32_t kShownFeetInterval = 10;
constexpr int32_t kShownFeetToSend = 20;
// What OK stores in their place.
constexpr int32_t kLeastSeconds = 10;
constexpr int32_t kLeastFeetInterval = 2;
constexpr int32_t kStoredFeetToSend = 100;

// The dialog lets through only whole numbers in range.
int32_t SetupNumber(const std::string& text)
{
    return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

// A folder typed without its closing separator gets one: "/" for a path of this machine, "\"
// for a Windows path. "Not Selected" is stored as no folder, not as a folder of that name.
std::string WithFolderSeparator(std::string folder)
{
    if (transfer::NamesNoFolder(folder))
        return {};
    if (folder.back() == '/' || folder.back() == '\\')
        return folder;
    folder += folder.find('/') != std::string::npos ? '/' : '\\';
    return folder;
}

} // namespace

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

RemoteMonitorSetupData WellTransfer::RemoteMonitorSetupFor(const REMOTEMONCFG& settings) const
{
    RemoteMonitorSetupData data;
    data.startOnStartup = settings.startOnStartup != 0;
    if (Installed().RunsDrillingMode()) {
        data.copyToDestination = settings.sendInDrillingMode != 0;
        data.interval = FormatText("%d", settings.updateInterval < 2 ? kShownFeetInterval
                                                                    : settings.updateInterval);
        data.feetToSend =
            FormatText("%d", settings.feetToSend < 2 ? kShownFeetToSend : settings.feetToSend);
    } else {
        data.copyToDestination = settings.copyToDestination != 0;
        data.interval = FormatText("%d", settings.updateInterval < kLeastSeconds
                                             ? kShownSeconds
                                             : settings.updateInterval);
    }
    // Only an office's openings read the file into the window: elsewhere the file's own
    // folders are shown, so that OK does not replace them with the defaults.
    const auto shown = [](const std::string& window, std::string_view stored) {
        return transfer::NamesNoFolder(window) ? std::string(stored) : window;
    };
    data.receiveFolder = shown(receiveFolder, FixedText(settings.receiveFolder));
    data.destination = shown(destinationFolder, FixedText(settings.destinationFolder));
    if (transfer::NamesNoFolder(data.receiveFolder)) {
        data.receiveFolder = Store().dataFolder;
        data.startOnStartup = false;
    }
    if (transfer::NamesNoFolder(data.destination)) {
        data.destination = kNoFolderChosen;
        data.copyToDestination = false;
    }
    return data;
}

void WellTransfer::StoreRemoteMonitorSetup(const RemoteMonitorSetupData& data,
                                           REMOTEMONCFG& settings)
{
    settings.startOnStartup = data.startOnStartup ? 1 : 0;
    if (Installed().RunsDrillingMode()) {
        settings.sendInDrillingMode = data.copyToDestination ? 1 : 0;
        sendInDrillingMode = data.copyToDestination;
        int32_t interval = std::max(SetupNumber(data.interval), kLeastFeetInterval);
        // Packages go at even feet only: the records are 2 ft apart.
        interval -= interval % 2;
        settings.updateInterval = interval;
        const int32_t feet = SetupNumber(data.feetToSend);
        settings.feetToSend = feet < 2 ? kStoredFeetToSend : feet;
        Drilling().SetUpdatePackagePace({settings.updateInterval, settings.feetToSend});
    } else {
        settings.copyToDestination = data.copyToDestination ? 1 : 0;
        const int32_t seconds = SetupNumber(data.interval);
        settings.updateInterval = seconds < kLeastSeconds ? kShownSeconds : seconds;
    }

    receiveFolder = WithFolderSeparator(data.receiveFolder);
    destinationFolder = WithFolderSeparator(data.destination);
    SetFixedText(settings.receiveFolder, receiveFolder);
    SetFixedText(settings.destinationFolder, destinationFolder);
    if (transfer::NamesNoFolder(receiveFolder))
        settings.startOnStartup = 0;
    if (transfer::NamesNoFolder(destinationFolder)) {
        settings.copyToDestination = 0;
        // Sending with nowhere to send to would only hold back the packages received here.
        settings.sendInDrillingMode = 0;
        sendInDrillingMode = false;
    }

    StageTransferCopies();
    Redraws().Redraw(true);
    (void)Store().SaveTransferSettings(settings);
    if (remoteMonitorOn)
        RemoteMonitor().SetRemoteMonitorPeriod(RemoteMonitorTimerMs(settings.updateInterval));
    if (!transfer::NamesNoFolder(receiveFolder)) {
        // One level only: a mistyped path above it is not made on the way.
        const std::string made = transfer::FolderInDataFolder(Store().dataFolder, receiveFolder);
        if (!sys::IsFolder(made) && sys::IsFolder(transfer::EnclosingFolder(made)))
            (void)sys::CreateFolders(made);
    }
}
