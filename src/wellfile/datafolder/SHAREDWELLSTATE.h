#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/sys/Clock.h"

// The per-well state of the shared live well view, base name + ".dbc" in the data folder: 14456
// bytes. The well's files are read from a folder shared with other computers; a flag of 1 says
// that this computer keeps its own copy of that file kind in the data folder.
#pragma pack(push, 1)
struct SHAREDWELLSTATE {
    uint8_t reserved0[13376] = {};
    int32_t firstKindInDataFolder = 0;
    int32_t settingsInDataFolder = 0;     // ".cfg"; "Use Field Settings" of the setup dialog
    int32_t horizontalInDataFolder = 0;   // ".hor"
    int32_t schemesInDataFolder = 0;      // ".sch"
    int32_t topsInDataFolder = 0;         // ".topx"
    int32_t customLayoutInDataFolder = 0; // ".grdx"
    int32_t furtherKindsInDataFolder[3] = {};
    uint8_t reserved13412[12] = {};
    int32_t timeZone = 0;                 // -1 in a fresh state
    uint8_t reserved13428[70] = {};
    sys::SystemTime created{};
    uint8_t reserved13514[942] = {};
};
#pragma pack(pop)

static_assert(sizeof(SHAREDWELLSTATE) == 14456);
static_assert(offsetof(SHAREDWELLSTATE, firstKindInDataFolder) == 13376);
static_assert(offsetof(SHAREDWELLSTATE, settingsInDataFolder) == 13380);
static_assert(offsetof(SHAREDWELLSTATE, horizontalInDataFolder) == 13384);
static_assert(offsetof(SHAREDWELLSTATE, schemesInDataFolder) == 13388);
static_assert(offsetof(SHAREDWELLSTATE, topsInDataFolder) == 13392);
static_assert(offsetof(SHAREDWELLSTATE, customLayoutInDataFolder) == 13396);
static_assert(offsetof(SHAREDWELLSTATE, furtherKindsInDataFolder) == 13400);
static_assert(offsetof(SHAREDWELLSTATE, timeZone) == 13424);
static_assert(offsetof(SHAREDWELLSTATE, created) == 13498);
