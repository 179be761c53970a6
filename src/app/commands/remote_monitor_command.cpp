// The remote monitor switch: timer 1 polls the receive folder for packages from the rig.
#include "app/LogWindow.h"
#include "app/commands/CommandIds.h"
#include "platform/sys/NoCase.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/TimerHost.h"

namespace {

constexpr int kRemoteMonitorTimer = 1;

} // namespace

void LogWindow::CmRemoteMonitor()
{
    REMOTEMONCFG settings;
    LoadTransferSettings(settings);
    if (receiveFolder.empty() || sys::EqualsNoCase(receiveFolder, "Not Selected\\"))
        receiveFolder = dataFolder;

    if (!remoteMonitorOn && firstCopy) {
        CheckMenuItem(kCmRemoteMonitor, true);
        remoteMonitorOn = true;
        if (timers)
            timers->SetTimer(kRemoteMonitorTimer, RemoteMonitorTimerMs(settings.updateInterval));
        // The heading draws the running notice itself; drawing it here as well left two
        // copies at different places.
        DrawOnClient([this](gfx::Canvas& dc) { PaintLogHeading(dc); });
        return;
    }
    if (!firstCopy && !firstPaintPending)
        ui::MessageBox(kFirstCopyOnlyText, "ERROR");
    CheckMenuItem(kCmRemoteMonitor, false);
    remoteMonitorOn = false;
    if (timers)
        timers->KillTimer(kRemoteMonitorTimer);
    DrawOnClient([this](gfx::Canvas& dc) { PaintLogHeading(dc); });
}
