// The remote monitor: the link between a rig computer and an office computer, kept in the data
// folder's remote-monitor settings.
#include <algorithm>
#include <limits>

#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "services/Installation.h"
#include "transfer/DrillingRun.h"
#include "transfer/FollowedLog.h"
#include "transfer/PackageCopies.h"
#include "transfer/RemoteMonitorSwitch.h"
#include "transfer/TransferFolders.h"
#include "transfer/WellTransfer.h"
#include "wellfile/WellStore.h"
#include "wellfile/datafolder/REMOTEMONCFG.h"
#include "wellfile/records/FixedText.h"

namespace {

// Below this the feet to send mean the default.
constexpr int32_t kStartFeetToSendDefault = 100;
// A zeroed settings file holds 0 seconds, which would make timer 1 fire without pause.
constexpr int32_t kLeastMonitorSeconds = 10;
// Stands in for any period under 10 seconds, so a stored 9 gives 60 and not 10.
constexpr int32_t kDefaultMonitorSeconds = 60;

} // namespace

// The steps build on each other: the settings fill the window's folders and the sending flag, then
// the drilling pace and the copy folders are set, and the monitor is switched on last. The result
// is 1 whether or not it starts.
int WellTransfer::StartRemoteMonitor()
{
    REMOTEMONCFG settings;
    if (Store().LoadTransferSettings(settings) == 1) {
        receiveFolder = FixedText(settings.receiveFolder);
        destinationFolder = FixedText(settings.destinationFolder);
        sendInDrillingMode = settings.sendInDrillingMode != 0;
    } else {
        // The set-up and the received packages read the file: a zeroed one stands from now on.
        receiveFolder.clear();
        destinationFolder.clear();
        sendInDrillingMode = false;
        (void)Store().SaveTransferSettings(settings);
    }
    TakeUpdatePackageSettings(settings);
    // Reads destinationFolder, so it has to follow both branches above.
    StageTransferCopies();

    bool startNow = settings.startOnStartup != 0;
    if (!RemoteMonitor().FirstRunningCopy()) {
        startNow = false;
        if (!Log().BeforeFirstPaint())
            ui::MessageBox(kFirstCopyOnlyText, "ERROR 2");
    }
    // A monitor that is already on is left alone.
    if (startNow && !remoteMonitorOn)
        RemoteMonitor().SwitchRemoteMonitor(true);
    return 1;
}

// Applies in drilling mode only. Feet to send of 0 or 1 become 100, while 2 is kept.
void WellTransfer::TakeUpdatePackageSettings(const REMOTEMONCFG& settings)
{
    if (!Installed().RunsDrillingMode())
        return;
    Drilling().SetUpdatePackagePace(
        {settings.updateInterval,
         settings.feetToSend < 2 ? kStartFeetToSendDefault : settings.feetToSend});
}

// Takes back only the sending flag and the drilling pace. The window's folders stay, and a failed
// load changes nothing.
void WellTransfer::RestoreUpdatePackageSettings()
{
    REMOTEMONCFG settings;
    if (Store().LoadTransferSettings(settings) != 1)
        return;
    sendInDrillingMode = settings.sendInDrillingMode != 0;
    TakeUpdatePackageSettings(settings);
}

// 9 seconds give 60000 ms and 10 give 10000.
int WellTransfer::RemoteMonitorTimerMs(int32_t seconds)
{
    // Held in 64 bits because 2147484 seconds already pass the int range in milliseconds; the
    // result then stops at the largest int.
    const int64_t taken = seconds < kLeastMonitorSeconds ? kDefaultMonitorSeconds : seconds;
    return static_cast<int>(std::min<int64_t>(taken * 1000, std::numeric_limits<int>::max()));
}

// Must run again whenever destinationFolder changes. An empty second folder stands for no
// destination.
void WellTransfer::StageTransferCopies()
{
    const std::string& dataFolder = Store().dataFolder;
    const std::string send = transfer::SendFolder(dataFolder);
    Copies().AimPackageCopies(Installed().RunsDrillingMode() ? send + "remote/" : send,
                              transfer::NamesNoFolder(destinationFolder)
                                  ? std::string()
                                  : transfer::FolderInDataFolder(dataFolder, destinationFolder));
}

// Goes by the settings file, not by the window's destinationFolder. Empty means no copy: the load
// failed, copying is off or no folder is named.
std::string WellTransfer::TransferCopyFolder() const
{
    REMOTEMONCFG settings;
    if (Store().LoadTransferSettings(settings) != 1 ||
        settings.copyToDestination == 0)
        return {};
    const std::string_view destination = FixedText(settings.destinationFolder);
    if (transfer::NamesNoFolder(destination))
        return {};
    // The view can point into the local settings, so the text is handed out as its own string.
    return std::string(destination);
}
