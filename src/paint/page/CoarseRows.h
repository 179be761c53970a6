#pragma once

#include <cstdint>

#include "wellfile/records/RECORD.h"

// Records that make one row of the log: one at the five-inch scales, 5 at mode 3, and at mode 4
// 3 after a record whose depth is off the 10-ft mark, else 2, so mode-4 rows alternate 6 and 4 ft.
inline int32_t RecordsInRowAfter(int scaleMode, int32_t depthBefore)
{
    if (scaleMode == 3)
        return 5;
    if (scaleMode == 4)
        return depthBefore % 10 != 0 ? 3 : 2;
    return 1;
}

inline int32_t RecordsInRow(int scaleMode, const RECORD& before)
{
    return RecordsInRowAfter(scaleMode, before.depth);
}

// The depth of the record before `record`: records lie 2 ft apart, so it is known also for the
// first record of a buffer, which has nothing before it in memory.
inline int32_t DepthBefore(const RECORD& record)
{
    return record.depth - 2;
}

// The depth a row is labelled with: the record's own at the five-inch scales, else the depth of
// the row's last record.
inline int32_t RowLabelDepth(const RECORD* row, int32_t inRow)
{
    return inRow == 1 ? row[0].depth : row[inRow].depth - 2;
}
