// A new curve file from a LAS file: filler records from depth 0, one record a foot from the
// LAS start, filler records to 20 ft below its deepest depth.
#include <algorithm>
#include <cmath>
#include <new>

#include "curvedata/ElogCurveData.h"
#include "las/LasHost.h"
#include "las/elog/ElogImport.h"
#include "las/elog/ShownCurveFile.h"
#include "las/reading/LASHEADER.h"
#include "las/reading/LasReading.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/WaitCursor.h"
#include "wellfile/WellStore.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace {

// A new file runs this many records past its deepest depth.
constexpr int32_t kRecordsPastDeepest = 21;

// The depth of a record that takes no line: a foot below the record above, 0 for the first.
float FillerDepth(const CurveRecords& records, std::size_t i)
{
    return i == 0 ? 0.0f : records[i - 1].values[0] + 1;
}

// Skips the lines of a TVD curve that has not begun, a record a line (more lines a record
// when the file steps finer than a foot). Answers the record the first TVD line goes into.
std::size_t SkipLinesBeforeTvd(CurveRecords& records, std::size_t i, std::size_t capacity,
                               DataLineCursor& cursor, float step)
{
    const std::size_t linesPerRecord = 1 + (step < 1 ? 1 : 0) + (step < 0.5f ? 1 : 0);
    while (cursor.AtLine() && cursor.Depth() <= 0 && i + 1 < capacity) {
        records[i].values[0] = FillerDepth(records, i);
        ++i;
        cursor.Advance(linesPerRecord);
    }
    return i;
}

} // namespace

int LasHost::ImportLasToCurveFile(const std::string& lasPath, const std::string& curvePath,
                                  const LASHEADER& header, std::span<const int32_t> columnMap)
{
    elogValuesOutOfRange = 0;
    if (RefuseLasInterval(header))
        return 0;
    const bool replacing = importOptions.replaceCurveFile;
    const int32_t tvdColumn = importOptions.tvdDepthColumn;
    (void)ImportPeers().curveFile.KeepOwnCurveFile(curvePath);

    const bool deepestFirst = ListedDeepestFirst(header);
    int32_t start = std::max(header.startDepth, 0);
    int32_t deepest = header.stopDepth;
    float step = header.depthStep;
    std::optional<std::string> text;
    std::string reversed;
    std::optional<std::vector<std::string_view>> lines;
    CurveRecords records;
    std::size_t capacity = 0;
    try {
        text = sys::ReadWholeFile(lasPath);
        if (!text)
            return 0;
        lines = ShallowestFirstLines(*text, deepestFirst, reversed);
        if (deepestFirst) {
            if (!lines) {
                ui::MessageBox("Reverse Depth Sequence Conversion Failed", "IMPORT ERROR");
                return 0;
            }
            // A negative step with the start above the stop still starts at the smaller depth.
            deepest = std::max(header.startDepth, header.stopDepth);
            start = std::min(header.startDepth, header.stopDepth);
            step = std::fabs(step);
        }
        capacity = static_cast<std::size_t>(deepest + kRecordsPastDeepest);
        records.resize(capacity + ElogCurveData::kSpareRecords);
    } catch (const std::bad_alloc&) {
        ui::MessageBox("Memory Error", "Import");
        return 0;
    }
    for (int32_t k = 0; k < start; ++k)
        records[static_cast<std::size_t>(k)].values[0] = static_cast<float>(k);

    const ui::WaitCursor wait;
    if (!lines) {
        ui::MessageBox("ERROR IN LAS HEADER, NO ~a DATA SECTION", "LAS FILE ERROR");
        return 0;
    }
    DropRepeatedDepthRows(lasPath, *lines, deepestFirst);
    DataLineCursor cursor(std::move(*lines), tvdColumn > 0 ? tvdColumn : 1, deepest);
    std::size_t i = static_cast<std::size_t>(start);
    if (tvdColumn > 0)
        i = SkipLinesBeforeTvd(records, i, capacity, cursor, step);
    records[i].values[0] = FillerDepth(records, i);
    if (cursor.AtLine() && WholeFeet(cursor.Depth()) != start &&
        ui::MessageBox("Start depth does not match start of data, click ok to continue, cancel to "
                       "return",
                       "Start Error", ui::MB_OKCANCEL) == ui::IDCANCEL)
        return 0;

    std::size_t filled = i;
    if (!cursor.AtLine()) {
        ui::MessageBox("File Read  Error", "File Error ");
    } else {
        const FilledRecords walked = FillDataRecords(records, i, capacity, cursor, columnMap,
                                                     {CurveFileWrite::NewFile, deepest, step});
        filled = walked.end;
        elogValuesOutOfRange = walked.valuesOutOfRange;
    }
    for (std::size_t k = filled; k < capacity; ++k)
        records[k].values[0] = FillerDepth(records, k);

    const std::span<CURVERECORD> file(records.data(), capacity);
    ScalePercentPorosities(file, columnMap);
    SetCrossplotPorosities(file);
    // The store's one way of replacing a whole file, which names the file and why it was
    // refused (another copy's well among the reasons).
    if (!Store().SaveRecordFile(curvePath, file.data(), file.size_bytes()))
        return 0;
    WELLSETTINGS settings;
    if (replacing && Store().LoadWellSettings(settings) == 1) {
        ResetCurveFileShifts(settings);
        (void)Store().SaveWellSettings(settings);
    }
    return 1;
}
