#pragma once

#include <cstdint>
#include <span>

#include "wellfile/repair/DepthFileFacts.h"
#include "wellfile/records/RECORD.h"

// The field rules the repair on open applies to a whole main record file in memory.
struct RecordRepairRules {
    uint16_t siteProfile = 0;
    bool convertOldAccessories = false;   // the file was made by a version before 24.9.25
    bool combineShales = false;           // the shale kinds count as shale in the kinds present
};

struct RecordRepairOutcome {
    DepthFileFacts facts;
    int32_t maxGasDepth = 0;
    bool descriptionSpacers = false;      // a description line reads "space"
    bool changed = false;                 // some record's bytes differ from what was read
    // Records whose stored depth was not the depth of their place, and the first of them: its
    // index, the depth it held and the one it was given.
    int64_t renumbered = 0;
    int64_t firstRenumberedIndex = 0;
    int32_t firstRenumberedFrom = 0;
    int32_t firstRenumberedTo = 0;
};

// True when a file whose identification text carries this version still has accessory offsets
// of the old layout.
bool NeedsAccessoryConversion(int major, int minor, int patch, const RECORD& first);

// Repairs every record in place: renumbers the depths from record 0's, clamps fields to their
// ranges, cuts texts, and derives the facts of the well. Record 0 keeps its file-level fields.
RecordRepairOutcome RepairDepthRecords(std::span<RECORD> records, const RecordRepairRules& rules);
