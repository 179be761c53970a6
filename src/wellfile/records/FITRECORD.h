#pragma once

#include <cstddef>
#include <cstdint>

// One foot of the mass-spectrometer file (.fit): 622 bytes, little-endian, no padding. Record i
// holds the file's own start depth + i. The analysis values after the depth belong to the e-log
// and custom-track subsystem and are carried as bytes here.
#pragma pack(push, 1)
struct FITRECORD {
    float depth = 0;                      // feet, a whole number stored as a float
    uint8_t analysis[618] = {};
};
#pragma pack(pop)

static_assert(sizeof(FITRECORD) == 622);
static_assert(offsetof(FITRECORD, depth) == 0);
