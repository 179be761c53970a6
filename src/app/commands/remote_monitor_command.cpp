// The remote monitor switch: its timer polls the receive folder for packages from the rig.
#include "app/LogWindow.h"
#include "app/commands/CommandIds.h"
#include "app/shell/TimerIds.h"
#include "platform/sys/NoCase.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/TimerHost.h"

void LogWindow::CmRemoteMonitor()
{
    if (!remoteMonitorOn && firstCopy) {
        SwitchRemoteMonitor(true);
        return;
    }
    if (!firstCopy && !firstPaintPending)
        ui::MessageBox(kFirstCopyOnlyText, "ERROR");
    SwitchRemoteMonitor(false);
}

void LogWindow::SwitchRemoteMonitor(bool on)
{
    REMOTEMONCFG settings;
    LoadTransferSettings(settings);
    if (receiveFolder.empty() || sys::EqualsNoCase(receiveFolder, "Not Selected\\"))
        receiveFolder = dataFolder;

    remoteMonitorOn = on && firstCopy;
    CheckMenuItem(kCmRemoteMonitor, remoteMonitorOn);
    if (timers) {
        if (remoteMonitorOn)
            timers->SetTimer(kRemoteMonitorTimer, RemoteMonitorTimerMs(settings.updateInterval));
        else
            timers->KillTimer(kRemoteMonitorTimer);
    }
    // The heading draws the running notice itself; the whole window is painted again, as the
    // heading alone would cover the custom tracks' titles standing on it.
    InvalidateWindow(false);
}
