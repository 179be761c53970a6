/*
 * One object answers two of transfer's interfaces, so both switches act on the same window. It
 * keeps only a reference and no state of its own, so the window must outlive it.
 */
#pragma once

#include "transfer/LiveUpdateSwitch.h"
#include "transfer/RemoteMonitorSwitch.h"

class LogWindow;

// The window's remote monitor and live update switches, as transfer asks them.
class WindowRemoteMonitor final : public RemoteMonitorSwitch, public LiveUpdateSwitch {
public:
    explicit WindowRemoteMonitor(LogWindow& window) : window_(window) {}
    WindowRemoteMonitor(const WindowRemoteMonitor&) = delete;
    WindowRemoteMonitor& operator=(const WindowRemoteMonitor&) = delete;

    bool FirstRunningCopy() const override;
    void SwitchRemoteMonitor(bool on) override;
    // In milliseconds, unlike the live update step, which is a depth in feet.
    void SetRemoteMonitorPeriod(int periodMs) override;
    // LiveUpdateSwitch
    void SwitchLiveUpdates(bool on) override;
    void SetLiveUpdateStepFt(int32_t feet) override;

private:
    LogWindow& window_;
};
