#pragma once

#include <cstddef>
#include <cstdint>

// The remote-monitor settings, "dvdlcfg.cfg" in the data folder: 782 bytes, little-endian, read
// and written whole; a file of any other size counts as missing. They join a rig computer and an
// office computer: where packages for this computer arrive, where its own go, and how often.
#pragma pack(push, 1)
struct REMOTEMONCFG {
    int32_t startOnStartup = 0;           // "Start Remote Monitor On Startup"
    char receiveFolder[260] = {};         // ends with "\"; empty when none
    int32_t copyToDestination = 0;        // "Copy Files To Destination" outside drilling mode
    char destinationFolder[250] = {};     // ends with "\"; "Not Selected" when none was chosen
    // Seconds outside drilling mode (below 10 shown as 60); feet in drilling mode (below 2
    // shown as 10; stored even, at least 2).
    int32_t updateInterval = 0;
    int32_t feetToSend = 0;               // in drilling mode; below 2 means 100
    int32_t sendInDrillingMode = 0;       // update packages every update interval
    uint8_t reserved530[252] = {};
};
#pragma pack(pop)

static_assert(sizeof(REMOTEMONCFG) == 782);
static_assert(offsetof(REMOTEMONCFG, receiveFolder) == 4);
static_assert(offsetof(REMOTEMONCFG, copyToDestination) == 264);
static_assert(offsetof(REMOTEMONCFG, destinationFolder) == 268);
static_assert(offsetof(REMOTEMONCFG, updateInterval) == 518);
static_assert(offsetof(REMOTEMONCFG, feetToSend) == 522);
static_assert(offsetof(REMOTEMONCFG, sendInDrillingMode) == 526);
static_assert(offsetof(REMOTEMONCFG, reserved530) == 530);
