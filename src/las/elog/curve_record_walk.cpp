// The walk of the data lines into curve records that a new curve file and an update share.
#include "las/elog/ElogImport.h"

namespace {

// At this step each data line taken fills two records, the second a copy of the first.
constexpr float kRecordPairStep = 2.0f;

} // namespace

// The cursor must already be at a line. An update also needs first to be at least 1, because its
// first record is compared with the one above it; a new file's first record keeps the depth the
// caller gave it.
FilledRecords FillDataRecords(CurveRecords& records, std::size_t first, std::size_t capacity,
                              DataLineCursor& cursor, std::span<const int32_t> columnMap,
                              const DataRecordWalk& walk)
{
    const bool update = walk.kind == CurveFileWrite::Update;
    std::size_t i = first;
    FilledRecords filled{first, 0};
    for (bool firstRecord = true;; firstRecord = false) {
        CURVERECORD& record = records[i];
        if (update || !firstRecord) {
            if (!firstRecord)
                cursor.Advance();
            const float previous = records[i - 1].values[0];
            float depth = cursor.Depth();
            while (cursor.HasNextLine() && PassesOverLine(depth, previous, walk.deepest)) {
                cursor.Advance();
                depth = cursor.Depth();
            }
            // The skip loop also ends on the last line, which may itself be one to pass over; its
            // record then stays out of filled.end.
            if (PassesOverLine(depth, previous, walk.deepest))
                break;
            record.values[0] = update ? static_cast<float>(WholeFeet(depth)) : depth;
        }
        filled.valuesOutOfRange +=
            FillCurveChannels(record, cursor.Fields(), columnMap, walk.kind);
        filled.end = i + 1;
        if (!cursor.HasNextLine() || filled.end >= capacity)
            break;
        ++i;
        // The line that filled record 100 is copied into 101, so the next line goes into 102.
        if (walk.step == kRecordPairStep) {
            records[i] = records[i - 1];
            filled.end = ++i;
        }
        // With deepest at 100, an update ends once a record reads 100, while a new file goes on
        // until one reads deeper.
        const float last = records[i - 1].values[0];
        if (i >= capacity || (update ? static_cast<float>(walk.deepest) <= last
                                     : static_cast<float>(walk.deepest) < last))
            break;
    }
    return filled;
}
