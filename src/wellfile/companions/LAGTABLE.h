#pragma once

#include <cstdint>

// The lag calculator's settings and results: the 256 bytes of the well's ".lag" file in the data
// folder. Its fields belong to the drilling monitor.
#pragma pack(push, 1)
struct LAGTABLE {
    uint8_t bytes[256] = {};
};
#pragma pack(pop)

static_assert(sizeof(LAGTABLE) == 256);
