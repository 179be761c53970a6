#pragma once

// The row geometry the custom-track painters share: how many records make a row, which record
// covers a foot and which pen weights a row line. Feet are placed on the log's rows by FootY.
#include <cstdint>
#include <new>
#include <vector>

#include "paint/page/CoarseRows.h"
#include "platform/gfx/Pen.h"
#include "wellfile/records/RECORD.h"

namespace custom_rows {

inline bool CoarseScale(int scaleMode) { return scaleMode == 3 || scaleMode == 4; }

// The record of the band's top foot, from the record a page hands the custom tracks: the
// compressed pages hand their first row's, which at mode 3 is the one after it.
inline const RECORD* TopFootRecord(const RECORD* records, int scaleMode)
{
    return CoarseScale(scaleMode) ? records - FirstRowLead(scaleMode) : records;
}

// The records one row spans, from the cursor the row painters keep (at the compressed scales the
// record before the row, whose depth decides how long a mode-4 row is).
inline int32_t RowRecords(int scaleMode, const RECORD& cursor)
{
    return RecordsInRow(scaleMode, cursor);
}

// The record that covers a curve point's foot, from the records of the band's top: point 2k is
// the foot at record k's depth, point 2k + 1 the odd foot below it, which the next record covers.
// The odd foot below the last record (or above a gap) has none.
inline const RECORD* CoveringRecord(const RECORD* records, int32_t point)
{
    const RECORD& above = records[point / 2];
    if (point % 2 == 0)
        return &above;
    const RECORD& below = records[point / 2 + 1];
    return int64_t{below.depth} == int64_t{above.depth} + kRecordSpacing ? &below : nullptr;
}

// Heavy and medium row-line intervals in feet.
struct RowWeights {
    int32_t heavy = 50;
    int32_t medium = 10;
};

inline RowWeights RowWeightsOf(int scaleMode)
{
    if (scaleMode == 3)
        return {100, 100};
    if (scaleMode == 4)
        return {100, 50};
    return {50, 10};
}

inline bool PositiveMultiple(int32_t depth, int32_t interval)
{
    return depth > 0 && interval > 0 && depth % interval == 0;
}

// The pen of a row line at the deciding record's depth.
inline const gfx::Pen& RowPen(int32_t depth, RowWeights weights, const gfx::Pen& thin,
                              const gfx::Pen& medium, const gfx::Pen& heavy)
{
    if (PositiveMultiple(depth, weights.heavy))
        return heavy;
    if (PositiveMultiple(depth, weights.medium))
        return medium;
    return thin;
}

// Sizes a working list from the actual point count; false when the memory cannot be had.
template <class T>
bool TryWorkingList(std::vector<T>& list, std::size_t size)
{
    try {
        list.assign(size, T{});
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// Calls shade(first, last) for every run of consecutive points below count that are inside.
template <class Inside, class Shade>
void ForEachRun(int32_t count, Inside inside, Shade shade)
{
    for (int32_t k = 0; k < count;) {
        if (!inside(k)) {
            ++k;
            continue;
        }
        int32_t end = k;
        while (end + 1 < count && inside(end + 1))
            ++end;
        shade(k, end);
        k = end + 1;
    }
}

} // namespace custom_rows
