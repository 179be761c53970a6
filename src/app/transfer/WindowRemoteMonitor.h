#pragma once

#include "transfer/RemoteMonitorSwitch.h"

class LogWindow;

// The window's remote monitor switch, as transfer asks it.
class WindowRemoteMonitor final : public RemoteMonitorSwitch {
public:
    explicit WindowRemoteMonitor(LogWindow& window) : window_(window) {}
    WindowRemoteMonitor(const WindowRemoteMonitor&) = delete;
    WindowRemoteMonitor& operator=(const WindowRemoteMonitor&) = delete;

    bool FirstRunningCopy() const override;
    bool BeforeFirstPaint() const override;
    void SwitchRemoteMonitor(bool on) override;
    void SetRemoteMonitorPeriod(int periodMs) override;

private:
    LogWindow& window_;
};
