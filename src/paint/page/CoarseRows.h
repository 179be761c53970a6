#pragma once

#include <algorithm>
#include <cstdint>

#include "calc/GroupRates.h"
#include "wellfile/records/RECORD.h"

// Records that make one row of the log: one at the five-inch scales, 5 at mode 3, and at mode 4
// 3 after a record whose depth is off the 10-ft mark, else 2, so mode-4 rows alternate 6 and 4 ft.
inline int32_t RecordsInRowAfter(int scaleMode, int32_t depthBefore)
{
    if (scaleMode == 3)
        return 5;
    if (scaleMode == 4)
        return FiveFootGroupRecords(depthBefore);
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

// Records from the one at a compressed page's top depth to its first row's first: mode 3 rows
// begin with the record after the window top, mode 4 rows with it.
inline int32_t FirstRowLead(int scaleMode)
{
    return scaleMode == 3 ? 1 : 0;
}

// Where a compressed page's first row starts in a window holding `lead` records before the one at
// the page's top depth. The rows' painters read one record before the first row (two at mode 4):
// a window that cannot hold them starts its rows later.
inline int32_t CoarseRowStart(int scaleMode, int32_t lead)
{
    const int32_t readBefore = scaleMode == 3 ? 1 : 2;
    return std::max(lead + FirstRowLead(scaleMode), readBefore);
}

// Where the log's rows put a depth, in sixtieths of a row from depth 0: half a row a foot at the
// five-inch scales and a tenth at mode 3; at mode 4 a row for the 4 ft below each 10-ft mark
// and a row for the 6 ft after them, as the rows' record groups fall.
inline int64_t RowSixtieths(int scaleMode, int32_t depth)
{
    if (scaleMode == 3)
        return int64_t{depth} * 6;
    if (scaleMode != 4)
        return int64_t{depth} * 30;
    const int64_t tens = depth / 10;
    const int32_t rest = depth % 10;
    return tens * 120 + (rest <= 4 ? rest * 15 : 60 + (rest - 4) * 10);
}

// The depth whose place on the log's rows is at or above `sixtieths` (RowSixtieths' inverse): the
// foot a point on the rows falls in.
inline int32_t DepthAtRowSixtieths(int scaleMode, int64_t sixtieths)
{
    if (scaleMode == 3)
        return static_cast<int32_t>(sixtieths / 6);
    if (scaleMode != 4)
        return static_cast<int32_t>(sixtieths / 30);
    const int64_t tens = sixtieths / 120;
    const int64_t rest = sixtieths % 120;
    return static_cast<int32_t>(tens * 10 + (rest < 60 ? rest / 15 : 4 + (rest - 60) / 10));
}

// The y of depth `to` on the rows whose y is y at depth `from`: each foot placed from its depth,
// so a row of any height holds its feet without a rounded step adding up down the page.
inline int32_t FootY(int scaleMode, int32_t y, int32_t from, int32_t to, int32_t rowHeight)
{
    const int64_t sixtieths = RowSixtieths(scaleMode, to) - RowSixtieths(scaleMode, from);
    return y + static_cast<int32_t>(sixtieths * rowHeight / 60);
}

// The depth a row is labelled with: the record's own at the five-inch scales, else the depth of
// the row's last record.
inline int32_t RowLabelDepth(const RECORD* row, int32_t inRow)
{
    return inRow == 1 ? row[0].depth : row[inRow].depth - 2;
}
