// An update of the existing curve file from a LAS file: the mapped channels of the records the
// LAS interval covers change; the records above it and beyond it keep their values.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "curvedata/ElogCurveData.h"
#include "las/elog/ElogImport.h"
#include "las/reading/LASHEADER.h"
#include "las/reading/LasReading.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/WaitCursor.h"
#include "wellfile/WellStore.h"

namespace {

// An update writes this many records past its limit, the last of them left as it was.
constexpr int32_t kUpdateRecordsPastLimit = 21;
// The update stops this far above the LAS stop made even, where the last data may be partial.
constexpr int32_t kUpdateStopsAboveEnd = 2;

} // namespace

int LasHost::AppendLasToCurveFile(const std::string& lasPath, const std::string& curvePath,
                                  const LASHEADER& header, std::span<const int32_t> columnMap)
{
    elogValuesOutOfRange = 0;
    if (RefuseLasInterval(header))
        return 0;
    const bool deepestFirst = ListedDeepestFirst(header);
    int32_t start = header.startDepth;
    int32_t limit = header.stopDepth / 2 * 2 - kUpdateStopsAboveEnd;
    float step = header.depthStep;
    if (deepestFirst) {
        limit = std::max(header.startDepth, header.stopDepth);
        start = std::min(header.startDepth, header.stopDepth);
        step = std::fabs(step);
    }
    start = std::max(start, 1);

    std::optional<std::string> text;
    try {
        text = sys::ReadWholeFile(lasPath);
    } catch (const std::bad_alloc&) {
        ui::MessageBox("Memory Allocation Failed", "");
        return 0;
    }
    if (!text) {
        ui::MessageBox("Open failed", "Import las ");
        return 0;
    }
    std::optional<std::string> existing;
    std::string reversed;
    std::optional<std::vector<std::string_view>> lines;
    CurveRecords records;
    const std::size_t capacity = static_cast<std::size_t>(std::max(limit, 0)) +
                                 kUpdateRecordsPastLimit;
    std::size_t stored = 0;
    try {
        existing = sys::ReadWholeFile(curvePath);
        if (!existing) {
            ui::MessageBox("Open failed", "Import las ");
            return 0;
        }
        if (existing->size() % sizeof(CURVERECORD) != 0) {
            ui::MessageBox("LAS file appears to be corrupted\nImport failed", "In Append");
            return 0;
        }
        stored = existing->size() / sizeof(CURVERECORD);
        records.resize(std::max(stored, capacity) + ElogCurveData::kSpareRecords);
        std::memcpy(records.data(), existing->data(), existing->size());
        existing.reset();
        lines = ShallowestFirstLines(*text, deepestFirst, reversed);
    } catch (const std::bad_alloc&) {
        ui::MessageBox("Memory Error", "Import");
        return 0;
    }
    const auto first = static_cast<std::size_t>(std::min<int64_t>(start, capacity - 1));
    for (std::size_t k = 1; k < first; ++k)
        if (records[k].values[0] == 0)
            records[k].values[0] = records[k - 1].values[0] + 1;

    const ui::WaitCursor wait;
    if (!lines) {
        if (deepestFirst)
            ui::MessageBox("Reverse Depth Sequence Conversion Failed", "IMPORT ERROR");
        else
            ui::MessageBox("Ascii data section missing", "Import Error");
        return 0;
    }
    DropRepeatedDepthRows(lasPath, *lines, deepestFirst);
    DataLineCursor cursor(std::move(*lines), 1, limit);
    std::size_t filled = first;
    if (!cursor.AtLine()) {
        ui::MessageBox("File Error", "Import");
    } else {
        if (cursor.Depth() == 0 && cursor.HasNextLine())
            cursor.Advance();
        // Lines above the records being updated are not imported.
        while (cursor.HasNextLine() && WholeFeet(cursor.Depth()) < records[first].values[0])
            cursor.Advance();
        const FilledRecords walked =
            FillDataRecords(records, first, capacity, cursor, columnMap,
                            {CurveFileWrite::Update, limit, step});
        filled = walked.end;
        elogValuesOutOfRange = walked.valuesOutOfRange;
    }
    for (std::size_t k = filled; k < capacity; ++k)
        records[k].values[0] = records[k - 1].values[0] + 1;

    // Only the records this import wrote are judged and scaled: older ones already were.
    ScalePercentPorosities(std::span(records).subspan(first, filled - first), columnMap);
    const std::size_t written = capacity - 1;
    SetCrossplotPorosities(std::span(records).first(written));
    const std::size_t fileRecords = std::max(stored, written);
    const sys::Result saved =
        sys::ReplaceFile(curvePath, records.data(), fileRecords * sizeof(CURVERECORD));
    if (!saved) {
        Store().ReportWriteFailure(curvePath, saved);
        return 0;
    }
    return 1;
}
