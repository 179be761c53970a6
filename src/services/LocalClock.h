#pragma once

#include <string>

#include "platform/sys/Clock.h"

// The time of this computer as the parts read it, and the date tag that names the day files and
// logs.
class LocalClock {
public:
    virtual sys::SystemTime Now() const = 0;
    // "@M-DD-YY" of today, or of the calendar day before with yesterday ("@2-29-24" on the first
    // of March 2024).
    virtual std::string DateTag(bool yesterday) const = 0;

protected:
    ~LocalClock() = default;
};
