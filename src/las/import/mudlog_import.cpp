// The mud-log import's file work: the interval, the record windows, both passes over the LAS
// rows, the write-back and what the window rereads afterwards.
#include <algorithm>
#include <new>
#include <optional>

#include "las/LasHost.h"
#include "las/import/ImportFollowUps.h"
#include "las/import/MudlogImport.h"
#include "las/import/PerFootFiles.h"
#include "las/reading/LASHEADER.h"
#include "las/reading/LasReading.h"
#include "platform/sys/FileOps.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/WaitCursor.h"
#include "services/InstalledInstruments.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RecordFile.h"

namespace mudlog_import {

// An import never starts in the first 50 ft of the well, nor covers more than 30000 ft.
constexpr int32_t kShallowestImportFeet = 50;
constexpr int32_t kMaxImportFeet = 30000;
// Finer steps than this cannot be paired into two-foot records.
constexpr float kFinestStep = 0.5f;

// The interval the import covers, or nothing when it is refused (shown).
std::optional<MudlogRows> ImportInterval(const WellStore& well, const LASHEADER& header)
{
    // A step of 0 or less passes, because it marks irregular rows, which the depth pass pairs by
    // their own depths.
    if (header.depthStep > 0 && header.depthStep < kFinestStep) {
        ui::MessageBox("Step value out of range", "Import Error");
        return std::nullopt;
    }
    // The rows themselves are filled in later; only the interval and step are settled here. A stop
    // depth below the well's current depth is cut back to it.
    MudlogRows rows{{}, header.startDepth, std::min(header.stopDepth, well.currentDepth),
                    header.depthStep};
    // The end drops to an even foot, so 10001 becomes 10000.
    rows.end -= rows.end % 2;
    rows.start = std::max(rows.start, well.startDepth + kShallowestImportFeet);
    // Equal ends are allowed and import a single foot.
    if (rows.end < rows.start) {
        ui::MessageBox(FormatText("Value out of range start %d  > end %d ", rows.start, rows.end),
                       "Import Range Error");
        return std::nullopt;
    }
    // The sum is taken in 64 bits because a header's start depth could overflow 32. Once the test
    // holds, the sum is below rows.end and fits. A start of 1000 with an end of 40000 is cut to
    // 31000.
    if (int64_t{rows.end} > int64_t{rows.start} + kMaxImportFeet) {
        rows.end = std::min(rows.start + kMaxImportFeet, well.currentDepth);
        ui::MessageBox(FormatText("Maximum interval for import is %d feet\n Importing from %d to %d",
                                  kMaxImportFeet, rows.start, rows.end),
                       "Import Range Info");
    }
    return rows;
}

// The record windows of the interval, read from the well's files. The reads fill them, so
// they are not cleared first: a long import would pass over each window once more.
struct RecordWindows {
    // Only the first depthRead, extendedRead and massSpecRead records of the windows hold data
    // from the files; what lies past them is uncleared memory. Both the passes and the write-back
    // are therefore limited to these counts.
    int32_t firstRecord = 0;
    int32_t firstFoot = 0;
    UnclearedRecords<RECORD> depth{0};
    UnclearedRecords<extRecord> extended{0};
    UnclearedRecords<FITRECORD> massSpec{0};
    int depthRead = 0;
    int extendedRead = 0;
    int massSpecRead = 0;
};

void ReadWindows(WellStore& well, PerFootFiles& footFiles, bool massSpectrometer,
                 const MudlogRows& rows, RecordWindows& windows)
{
    // The start lies at least 50 ft into the well, so the index is never negative. With two-foot
    // records, a well from 1000 and an interval of 1051 to 1100 give first record 25 at depth
    // 1050, and 26 records.
    windows.firstRecord = (rows.start - well.startDepth) / kRecordSpacing;
    const int32_t firstRecordDepth = well.startDepth + windows.firstRecord * kRecordSpacing;
    const int32_t records = (rows.end - firstRecordDepth) / kRecordSpacing + 1;
    // The readers put a record of depth 0 after the last one read.
    windows.depth = UnclearedRecords<RECORD>(static_cast<std::size_t>(records) + 1);
    // A negative result from the reader is taken as nothing read, as the count later sizes a span.
    windows.depthRead = std::max(
        0, well.ReadDepthRecords(windows.depth.All(), well.dvwPath, windows.firstRecord, records));

    // The file must exist before its depth range is read, because the first foot is counted from
    // extStartDepth.
    if (!well.FileExists(well.dvxPath))
        (void)well.CreateExtFile(well.startDepth, well.currentDepth);
    (void)well.ReadExtDepthRange(well.extStartDepth, well.extEndDepth);
    windows.firstFoot = std::max(0, rows.start - well.extStartDepth);
    // Both end feet are included, so 1051 to 1100 is 50 feet.
    const int32_t feet = rows.end - rows.start + 1;
    windows.extended = UnclearedRecords<extRecord>(static_cast<std::size_t>(feet) + 1);
    windows.extendedRead = std::max(
        0, well.ReadExtRecords(windows.extended.All(), well.dvxPath, windows.firstFoot, feet));

    // The mass-spectrometer window then stays empty with a count of 0, and the foot pass and the
    // write-back skip it.
    if (!massSpectrometer)
        return;
    if (well.FileExists(well.fitPath))
        (void)well.ResizeFitFile(well.currentDepth);
    else
        (void)footFiles.CreateFitFile(well.startDepth, well.currentDepth);
    // This window uses the same first foot and length as the extended one, since the foot pass
    // indexes both with a single counter.
    windows.massSpec = UnclearedRecords<FITRECORD>(static_cast<std::size_t>(feet) + 1);
    windows.massSpecRead = std::max(
        0, footFiles.ReadFitRecords(windows.massSpec.All(), well.fitPath, windows.firstFoot, feet));
}

// Writes back what was read; false when a file took less (reported by its writer).
bool WriteWindows(WellStore& well, PerFootFiles& footFiles, bool massSpectrometer,
                  const RecordWindows& windows)
{
    // Each write comes before `whole` in its expression, so a short write to one file does not
    // stop the next from being tried.
    bool whole = well.WriteDepthRecords(windows.depth.All(), well.dvwPath, windows.firstRecord,
                                     windows.depthRead) == windows.depthRead;
    whole = well.WriteExtRecords(windows.extended.All(), well.dvxPath, windows.firstFoot,
                              windows.extendedRead) == windows.extendedRead &&
            whole;
    if (massSpectrometer && windows.massSpecRead > 0)
        whole = footFiles.WriteFitRecords(windows.massSpec.All(), well.fitPath, windows.firstFoot,
                                          windows.massSpecRead) == windows.massSpecRead &&
                whole;
    return whole;
}

} // namespace mudlog_import

// Returns 0 when the import is refused, the file cannot be used or memory runs out, and 1
// otherwise. The passes change only the windows in memory; the well's records are written once
// both have run.
int LasHost::ImportLasToDepthRecords(const std::string& lasPath, const LASHEADER& header,
                                     const IMPORTMAP& map)
{
    using namespace mudlog_import;
    WellStore& well = Store();
    PerFootFiles& footFiles = ImportPeers().footFiles;
    ImportFollowUps& followUps = ImportPeers().followUps;
    const bool massSpectrometer = Instruments().HasMassSpectrometer();
    // An XRF import takes the place of the mud-log import: neither pass runs.
    if (importOptions.importXrf) {
        (void)ImportLasToXrfFile(lasPath, header, map);
        return 1;
    }
    // Settled before the LAS file is opened, so a refused interval leaves the well's files alone.
    std::optional<MudlogRows> rows = ImportInterval(well, header);
    if (!rows)
        return 0;

    std::optional<std::string> text;
    RecordWindows windows;
    try {
        text = sys::ReadWholeFile(lasPath);
        if (!text)
            return 0;
        if (!HasLasLines(*text)) {
            ui::MessageBox("Memory Error", "Import");
            return 0;
        }
        std::optional<std::vector<std::string_view>> lines = LasDataSection(*text);
        if (!lines) {
            ui::MessageBox("ERROR IN LAS HEADER, NO ~a ASCII DATA SECTION", "LAS FILE ERROR");
            return 0;
        }
        // Must come before the number table is built, which finds its numbers by row position.
        DropRepeatedDepthRows(lasPath, *lines);
        const ui::WaitCursor wait;
        ReadWindows(well, footFiles, massSpectrometer, *rows, windows);
        rows->lines = *lines;

        // A column of 0 marks a slot with no curve paired to it, so only paired columns are
        // parsed.
        std::vector<int32_t> columns;
        for (const int32_t column : map.columns)
            if (column > 0)
                columns.push_back(column);
        const LasColumnNumbers numbers(rows->lines, columns);
        // One checker serves both passes, so its count covers the whole import and is shown in one
        // message.
        LasRowCells checked(header);
        std::vector<AcceptedSurvey> surveys;
        (void)ImportDepthPass(*rows, header, map,
                              windows.depth.All().first(
                                  static_cast<std::size_t>(windows.depthRead)),
                              {numbers, checked}, surveys);
        (void)ImportFootPass(*rows, map, massSpectrometer,
                             windows.extended.All().first(
                                 static_cast<std::size_t>(windows.extendedRead)),
                             windows.massSpec.All().first(
                                 static_cast<std::size_t>(windows.massSpecRead)),
                             {numbers, checked});
        (void)WriteWindows(well, footFiles, massSpectrometer, windows);
        // The survey summary takes the accepted stations at once; a scan afterwards redoes it.
        for (const AcceptedSurvey& survey : surveys)
            followUps.NoteImportedSurvey(survey.depth, survey.tvd);
        ReportUnusableCells(checked.unusable);
    } catch (const std::bad_alloc&) {
        // Memory running out during the passes ends the import before WriteWindows, so the
        // imported values are not stored.
        ui::MessageBox("Memory Error", "Import");
        return 0;
    }

    // Runs after the write-back, so the scan can find the new stations in the file, and only when
    // a TVD column was paired.
    if (MappedColumn(map, kTvdSlot) > 0)
        followUps.RescanSurveys();
    followUps.ReloadWellData();
    followUps.RebuildMenu();
    return 1;
}
