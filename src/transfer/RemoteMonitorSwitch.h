#pragma once

// The remote monitor's switch as transfer meets it: the window keeps the monitor's timer and its
// menu check, and only the program's first running copy may run it.
class RemoteMonitorSwitch {
public:
    virtual bool FirstRunningCopy() const = 0;
    // The monitor on, its timer running at the stored interval and its menu item checked; or off.
    virtual void SwitchRemoteMonitor(bool on) = 0;
    // The running monitor's timer looks again every periodMs.
    virtual void SetRemoteMonitorPeriod(int periodMs) = 0;

protected:
    ~RemoteMonitorSwitch() = default;
};
