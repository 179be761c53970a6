#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "paint/page/CoarseRows.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/companions/TOPSEX.h"

// How the note and top painters walk their rows: each row's records, notes and tops.

inline std::string_view NoteOf(const RECORD& record)
{
    return {record.note, strnlen(record.note, sizeof record.note)};
}

// Notes meant for the compressed logs carry '>' or '<' in their first two characters.
inline bool MarkedForCoarseRows(std::string_view note)
{
    return note.substr(0, 2).find_first_of("<>") != std::string_view::npos;
}

// Records a row spans from rec; only mode 4 looks at the depth before it.
inline int32_t RowGroup(int scaleMode, const RECORD* rec)
{
    return RecordsInRowAfter(scaleMode, DepthBefore(*rec));
}

// Whether a top belongs to the row of rec: at the five-inch scales the record 1 or 2 ft below
// it; compressed, a top from `below` ft above the record to `above` ft below it, at mode 4 only
// on rows that follow a 10-ft mark.
inline bool TopInRow(const TOPSEX& top, int scaleMode, const RECORD* rec, int32_t below,
                     int32_t above)
{
    const int32_t d = rec->depth;
    if (scaleMode < 3)
        return top.depth + 2 == d || top.depth + 1 == d;
    if (scaleMode == 4 && DepthBefore(*rec) % 10 != 0)
        return false;
    return top.depth >= d - below && top.depth <= d + above;
}

// Calls paint(record, row, y) for the rows of a run from first, the first at y and each next
// a row height h lower: lastRow + 1 rows at most, ending at a blank record or at the row of
// endDepth.
template <class Paint>
void ForEachTextRow(int scaleMode, int32_t endDepth, const RECORD* first, int32_t lastRow,
                    int32_t y, int32_t h, Paint&& paint)
{
    const RECORD* record = first;
    for (int32_t row = 0; row <= lastRow; ++row) {
        paint(*record, row, y);
        y += h;
        if (record->depth == 0 || record->depth >= endDepth)
            break;
        record += RowGroup(scaleMode, record);
    }
}
