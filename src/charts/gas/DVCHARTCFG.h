#pragma once

#include <cstddef>
#include <cstdint>

// The gas chart window's settings, kept in the data folder's "DVCHART.cfg": exactly 1024 bytes,
// written whole. The reserved bytes are carried over from the file read before each write.
#pragma pack(push, 1)
struct DVCHARTCFG {
    int32_t scaleIndex = 0;               // 0 .. 6 into the full-scale steps 100 .. 10000
    int32_t top = 0;                      // window place on the screen, pixels
    int32_t left = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t logarithmic = 0;              // non-zero: the logarithmic scale
    uint8_t reserved[1000] = {};
};
#pragma pack(pop)

static_assert(sizeof(DVCHARTCFG) == 1024);
static_assert(offsetof(DVCHARTCFG, logarithmic) == 20);
static_assert(offsetof(DVCHARTCFG, reserved) == 24);
