#pragma once

#include <cstddef>
#include <cstdint>

// One bit run of the well's ".bit" file: 2332 bytes, little-endian, no padding; the file is an
// array of them without header. Texts are zero-terminated within their fields. The bit record
// dialog writes the file; the morning report reads it.
#pragma pack(push, 1)
struct BITRECORD {
    int32_t number = 0;                   // bit number, the sort key; below 1 keeps its place
    int32_t depthIn = 0;                  // feet
    int32_t depthOut = 0;                 // feet; the current bit's follows the current depth
    int32_t feetDrilled = 0;
    float averageRop = 0;                 // feet per hour
    float hours = 0;                      // hours on bottom
    char size[10] = {};                   // e.g. "8.750\""
    char brand[30] = {};
    char type[30] = {};
    char jets[30] = {};
    char condition[80] = {};              // dull grading
    char serialNo[20] = {};
    char comments[2108] = {};             // lines end in CR LF
};
#pragma pack(pop)

static_assert(sizeof(BITRECORD) == 2332);
static_assert(offsetof(BITRECORD, depthIn) == 4);
static_assert(offsetof(BITRECORD, depthOut) == 8);
static_assert(offsetof(BITRECORD, feetDrilled) == 12);
static_assert(offsetof(BITRECORD, averageRop) == 16);
static_assert(offsetof(BITRECORD, hours) == 20);
static_assert(offsetof(BITRECORD, size) == 24);
static_assert(offsetof(BITRECORD, brand) == 34);
static_assert(offsetof(BITRECORD, type) == 64);
static_assert(offsetof(BITRECORD, jets) == 94);
static_assert(offsetof(BITRECORD, condition) == 124);
static_assert(offsetof(BITRECORD, serialNo) == 204);
static_assert(offsetof(BITRECORD, comments) == 224);
