#pragma once

#include <cstdint>

// The hours the open well's clock runs from this computer's, from its header; -1 unknown.
class WellClockZone {
public:
    virtual int32_t WellTimeZone() const = 0;
    // Drilling runs on the rig's own clock: the charts set the zone to 0 while it runs.
    virtual void SetWellTimeZone(int32_t hours) = 0;

protected:
    ~WellClockZone() = default;
};
