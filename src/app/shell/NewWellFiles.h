#pragma once

#include <cstdint>
#include <vector>

#include "wellfile/records/RECORD.h"
#include "wellfile/settings/WELLSETTINGS.h"

struct NEWFILEPARAMS;

// Under this site profile a new well or a plug-back leaves the previous well unarchived.
inline constexpr uint16_t kNoArchiveProfile = 21;

// What a new well starts with, built in memory before anything is written.
struct NewWellTraits {
    uint16_t siteProfile = 0;
    int32_t windowGasSystem = 0;          // the window's gas system
    bool ratesInFeetPerHour = false;
    uint32_t hdcaColour = 0;              // the window's current HD/CA colour; 0 not set
    int month = 0;                        // creation date
    int day = 0;
    int year = 0;
};

// The first depth of a new well: 50 ft above the start depth, at least 10 and on a multiple of 10.
int32_t NewWellFirstDepth(int32_t startDepth);
// The blank records of a new well, every 2 ft from the first depth to the start depth. Throws
// std::bad_alloc when they cannot be held.
std::vector<RECORD> BuildNewWellRecords(const NEWFILEPARAMS& params, const WELLSETTINGS& templ,
                                        const NewWellTraits& traits);

// Which creator a settings change belongs to.
enum class NewWellKind { NewWell, PlugBack };
// The template settings with the changes of a new well or of a plug-back.
void ApplyNewWellSettings(WELLSETTINGS& settings, NewWellKind kind, uint16_t siteProfile,
                          bool dualGasGrid);
