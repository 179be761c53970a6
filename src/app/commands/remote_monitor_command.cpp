// The remote monitor switch: its timer polls the receive folder for packages from the rig.
#include "app/LogWindow.h"
#include "common/CommandIds.h"
#include "common/TimerIds.h"
#include "platform/sys/NoCase.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/TimerHost.h"

void LogWindow::CmRemoteMonitor()
{
    if (!transfer.remoteMonitorOn && firstCopy) {
        SwitchRemoteMonitor(true);
        return;
    }
    if (!firstCopy && !firstPaintPending)
        ui::MessageBox(transfer.kFirstCopyOnlyText, "ERROR");
    SwitchRemoteMonitor(false);
}

void LogWindow::SwitchRemoteMonitor(bool on)
{
    REMOTEMONCFG settings;
    LoadTransferSettings(settings);
    if (transfer.receiveFolder.empty() ||
        sys::EqualsNoCase(transfer.receiveFolder, "Not Selected\\"))
        transfer.receiveFolder = dataFolder;

    transfer.remoteMonitorOn = on && firstCopy;
    CheckMenuItem(kCmRemoteMonitor, transfer.remoteMonitorOn);
    if (timers) {
        if (transfer.remoteMonitorOn)
            timers->SetTimer(kRemoteMonitorTimer,
                             transfer.RemoteMonitorTimerMs(settings.updateInterval));
        else
            timers->KillTimer(kRemoteMonitorTimer);
    }
    // The heading draws the running notice itself; the whole window is painted again, as the
    // heading alone would cover the custom tracks' titles standing on it.
    InvalidateWindow(false);
}
