#pragma once

#include <cstdint>

// The live updates' switch the window keeps: while on, changed well files are copied to the
// live-update folder every so many feet. The installation answers whether they are on.
class LiveUpdateSwitch {
public:
    virtual void SwitchLiveUpdates(bool on) = 0;
    // Feet between the copies until the settings are next read.
    virtual void SetLiveUpdateStepFt(int32_t feet) = 0;

protected:
    ~LiveUpdateSwitch() = default;
};
