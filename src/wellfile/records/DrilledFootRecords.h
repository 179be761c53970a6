#pragma once

#include <cstdint>
#include <optional>

#include "wellfile/records/RECORD.h"
#include "wellfile/records/extRecord.h"

// What one drilled foot puts into the well's two record files, written all or none: the even
// foot's depth record (from the file start + 50 ft on) and the extended record every foot has.
// A lagged gas record the main file refused waits the same way, as a depth record alone.
struct DrilledFootRecords {
    std::optional<RECORD> depthRecord;
    std::optional<extRecord> extendedRecord;
    int32_t depth = 0;                    // the foot's, which the extended record is at

    // A drilled foot, as against a lagged gas record waiting to go back to its place.
    bool IsFoot() const { return extendedRecord.has_value(); }
};
