#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/sys/Clock.h"

// The per-user profile, user name + ".usr" in the shared profiles folder (the user's documents
// folder without one): 14456 bytes, written whole by the live-wells code.
#pragma pack(push, 1)
struct USERPROFILE {
    uint8_t reserved0[56] = {};
    char clientName[56] = {};             // the client whose wells the user follows
    int32_t timesLoggedIn = 0;
    char recentWells[50][260] = {};       // the followed wells of the live wells bar
    char lastWell[260] = {};              // the last well this user opened
    uint8_t reserved13376[52] = {};
    int32_t recentCount = 0;              // entries of recentWells in use
    uint8_t reserved13432[64] = {};
    uint8_t userOption = 0;               // the user may view the gas chart
    uint8_t reserved13497 = 0;
    sys::SystemTime lastStart{};
    uint8_t reserved13514[942] = {};
};
#pragma pack(pop)

static_assert(sizeof(USERPROFILE) == 14456);
static_assert(offsetof(USERPROFILE, clientName) == 56);
static_assert(offsetof(USERPROFILE, timesLoggedIn) == 112);
static_assert(offsetof(USERPROFILE, recentWells) == 116);
static_assert(offsetof(USERPROFILE, lastWell) == 13116);
static_assert(offsetof(USERPROFILE, recentCount) == 13428);
static_assert(offsetof(USERPROFILE, userOption) == 13496);
static_assert(offsetof(USERPROFILE, lastStart) == 13498);
