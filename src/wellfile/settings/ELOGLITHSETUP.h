#pragma once

#include <cstddef>
#include <cstdint>

// The e-log lithology windows: 220 bytes at byte 4781 of the well settings record, little-endian
// single-precision values. Six 32-byte groups, one per rock, then a reserved float, the saved
// flag and reserved bytes. A block that was never saved is all zero and is used as it is.
#pragma pack(push, 1)
// The windows (minimum and maximum, both ends included) of one rock. The six values stand in the
// order of the setup dialog's columns.
struct ElogLithologyLimits {
    float reserved0 = 0;
    float peMin = 0;                      // photoelectric factor
    float peMax = 0;
    float gammaMin = 0;                   // API
    float gammaMax = 0;
    float separationMin = 0;              // neutron minus density porosity, porosity units
    float separationMax = 0;
    float reserved28 = 0;
};

struct ELOGLITHSETUP {
    ElogLithologyLimits lime;
    ElogLithologyLimits dolomite;
    ElogLithologyLimits sand;
    ElogLithologyLimits shale;
    ElogLithologyLimits anhydrite;
    ElogLithologyLimits chert;
    float reserved192 = 0;
    uint8_t saved = 0;                    // 1 once the setup dialog has saved the block
    uint8_t reserved197[23] = {};
};
#pragma pack(pop)

static_assert(sizeof(ElogLithologyLimits) == 32);
static_assert(offsetof(ElogLithologyLimits, peMin) == 4);
static_assert(offsetof(ElogLithologyLimits, peMax) == 8);
static_assert(offsetof(ElogLithologyLimits, gammaMin) == 12);
static_assert(offsetof(ElogLithologyLimits, gammaMax) == 16);
static_assert(offsetof(ElogLithologyLimits, separationMin) == 20);
static_assert(offsetof(ElogLithologyLimits, separationMax) == 24);
static_assert(sizeof(ELOGLITHSETUP) == 220);
static_assert(offsetof(ELOGLITHSETUP, lime) == 0);
static_assert(offsetof(ELOGLITHSETUP, dolomite) == 32);
static_assert(offsetof(ELOGLITHSETUP, sand) == 64);
static_assert(offsetof(ELOGLITHSETUP, shale) == 96);
static_assert(offsetof(ELOGLITHSETUP, anhydrite) == 128);
static_assert(offsetof(ELOGLITHSETUP, chert) == 160);
static_assert(offsetof(ELOGLITHSETUP, reserved192) == 192);
static_assert(offsetof(ELOGLITHSETUP, saved) == 196);
