#pragma once

#include <cstddef>
#include <cstdint>

// The alarm of one WITS channel, entry i of file "wits.alm" (50 entries) belonging to channel i.
// A limit of 0 is no limit; time 0 makes the alarm fire once and clear the entry.
#pragma pack(push, 1)
struct WITSALARM {
    float value;                      // written by the WITS intake
    float low;
    float high;
    float minutes;                    // out of range this long before the alarm
    float minutesOut;                 // written by the WITS intake
    float outSince;                   // program clock, ms, when the value left the range; 0 in range
    uint8_t unused24[8];
    uint8_t enabled;                  // 1 when the low or the high limit is above 0
    uint8_t unused33[8];
    float minimumSpm;                 // the GPM channel is checked only above this total SPM
    uint8_t unused45[119];
};
#pragma pack(pop)

static_assert(sizeof(WITSALARM) == 164);
static_assert(offsetof(WITSALARM, outSince) == 20);
static_assert(offsetof(WITSALARM, enabled) == 32);
static_assert(offsetof(WITSALARM, minimumSpm) == 41);
