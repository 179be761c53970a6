#pragma once

#include <cstdint>

// Feet of well in one row of the log at a scale mode: two on the five-inch logs, ten on the
// one-inch log and five on the two-inch log.
inline int32_t FeetPerRow(int scaleMode)
{
    if (scaleMode == 3)
        return 10;
    if (scaleMode == 4)
        return 5;
    return 2;
}
