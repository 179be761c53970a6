// The window's side of transfer's remote monitor and live update switches.
#include "app/transfer/WindowRemoteMonitor.h"

#include "app/LogWindow.h"
#include "common/TimerIds.h"
#include "platform/ui/TimerHost.h"

bool WindowRemoteMonitor::FirstRunningCopy() const
{
    return window_.firstCopy;
}

void WindowRemoteMonitor::SwitchRemoteMonitor(bool on)
{
    window_.SwitchRemoteMonitor(on);
}

void WindowRemoteMonitor::SetRemoteMonitorPeriod(int periodMs)
{
    // Without timers the period is dropped, not remembered, so it has no effect on timers made
    // later.
    if (window_.timers)
        window_.timers->SetTimer(kRemoteMonitorTimer, periodMs);
}

// Changes the flag alone. The step is stored separately, so switching off and on again keeps the
// last step.
void WindowRemoteMonitor::SwitchLiveUpdates(bool on)
{
    window_.liveUpdateOn = on;
}

void WindowRemoteMonitor::SetLiveUpdateStepFt(int32_t feet)
{
    window_.liveUpdateIntervalFt = feet;
}
