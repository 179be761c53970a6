#pragma once

#include <cstddef>
#include <cstdint>

// One stretch of the well between two survey stations, as the TVD build walks it: 277 bytes,
// little-endian, no padding. The TVD well's bookmark file (".tvd") holds one of them, the last
// interval built, with its start moved to where the next interval would begin.
#pragma pack(push, 1)
struct TVDINTERVAL {
    int32_t mdStart = 0;                  // feet
    int32_t mdEnd = 0;                    // record depth of the station that ends the interval
    float tvdStart = 0;                   // feet
    float tvdEnd = 0;                     // that station's TVD
    int32_t olderFormValue = 0;           // carried over from the 40-byte form; 0 otherwise
    uint8_t flag = 0;                     // always written 0
    float inclination = 0;                // INCL of the end station, degrees
    uint8_t reserved25[252] = {};
};
#pragma pack(pop)

static_assert(sizeof(TVDINTERVAL) == 277);
static_assert(offsetof(TVDINTERVAL, mdEnd) == 4);
static_assert(offsetof(TVDINTERVAL, tvdStart) == 8);
static_assert(offsetof(TVDINTERVAL, tvdEnd) == 12);
static_assert(offsetof(TVDINTERVAL, olderFormValue) == 16);
static_assert(offsetof(TVDINTERVAL, flag) == 20);
static_assert(offsetof(TVDINTERVAL, inclination) == 21);
static_assert(offsetof(TVDINTERVAL, reserved25) == 25);

// The bookmark as older programs wrote it: exactly 40 bytes, five unsigned 16-bit values and 30
// bytes nobody reads.
#pragma pack(push, 1)
struct OLDTVDINTERVAL {
    uint16_t mdStart = 0;
    uint16_t mdEnd = 0;
    uint16_t tvdStart = 0;
    uint16_t tvdEnd = 0;
    uint16_t olderFormValue = 0;
    uint8_t unread[30] = {};
};
#pragma pack(pop)

static_assert(sizeof(OLDTVDINTERVAL) == 40);
static_assert(offsetof(OLDTVDINTERVAL, olderFormValue) == 8);
