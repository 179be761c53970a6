#pragma once

#include <cstdint>

#include "platform/sys/Clock.h"

// A time of the gas tests' one day, 1 December 2026.
inline sys::SystemTime At(uint16_t hour, uint16_t minute, uint16_t second)
{
    return {2026, 12, 1, 14, hour, minute, second, 0};
}
