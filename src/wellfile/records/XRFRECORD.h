#pragma once

#include <cstddef>
#include <cstdint>

// One foot of the XRF file (.xrf): 622 bytes, little-endian, no padding. Record i holds the
// file's own start depth + i. The element values after the depth belong to the e-log and
// custom-track subsystem and are carried as bytes here.
#pragma pack(push, 1)
struct XRFRECORD {
    float depth = 0;                      // feet, a whole number stored as a float
    uint8_t elements[618] = {};
};
#pragma pack(pop)

static_assert(sizeof(XRFRECORD) == 622);
static_assert(offsetof(XRFRECORD, depth) == 0);
