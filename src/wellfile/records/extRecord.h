#pragma once

#include <cstddef>
#include <cstdint>

// One foot of the extended record file (.dvx): 222 bytes, little-endian, no padding. Record i
// holds extended-file start + i. The drilling-data channels not named here are carried as bytes
// until their owners name them.
#pragma pack(push, 1)
struct extRecord {
    float depth = 0;                      // feet, a whole number stored as a float
    uint8_t channels[24] = {};
    float wob = 0;                        // weight on bit, klb
    uint8_t channelsAfterWob[20] = {};
    float bitSize = 0;                    // inches, as the rig reports the bit in the hole
    uint8_t channelsAfterBitSize[4] = {};
    float pumpStrokesPerMinute = 0;       // of all pumps on the hole
    uint8_t channelsAfterStrokes[118] = {};
    float pumpOutput = 0;                 // barrels per stroke
    uint8_t laterChannels[36] = {};
};
#pragma pack(pop)

static_assert(sizeof(extRecord) == 222);
static_assert(offsetof(extRecord, depth) == 0);
static_assert(offsetof(extRecord, wob) == 28);
static_assert(offsetof(extRecord, bitSize) == 52);
static_assert(offsetof(extRecord, pumpStrokesPerMinute) == 60);
static_assert(offsetof(extRecord, pumpOutput) == 182);
