// The mud-log import's file work: the interval, the record windows, both passes over the LAS
// rows, the write-back and what the window rereads afterwards.
#include <algorithm>
#include <new>
#include <optional>

#include "app/LogWindow.h"
#include "app/dialogs/QBTNDLG.h"
#include "las/import/MudlogImport.h"
#include "las/reading/LASHEADER.h"
#include "las/reading/LasReading.h"
#include "platform/sys/FileOps.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/WaitCursor.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RecordFile.h"

namespace mudlog_import {

// An import never starts in the first 50 ft of the well, nor covers more than 30000 ft.
constexpr int32_t kShallowestImportFeet = 50;
constexpr int32_t kMaxImportFeet = 30000;
// Finer steps than this cannot be paired into two-foot records.
constexpr float kFinestStep = 0.5f;

// The interval the import covers, or nothing when it is refused (shown).
std::optional<MudlogRows> ImportInterval(const LogWindow& w, const LASHEADER& header)
{
    if (header.depthStep > 0 && header.depthStep < kFinestStep) {
        ui::MessageBox("Step value out of range", "Import Error");
        return std::nullopt;
    }
    MudlogRows rows{{}, header.startDepth, std::min(header.stopDepth, w.currentDepth),
                    header.depthStep};
    rows.end -= rows.end % 2;
    rows.start = std::max(rows.start, w.startDepth + kShallowestImportFeet);
    if (rows.end < rows.start) {
        ui::MessageBox(FormatText("Value out of range start %d  > end %d ", rows.start, rows.end),
                       "Import Range Error");
        return std::nullopt;
    }
    if (int64_t{rows.end} > int64_t{rows.start} + kMaxImportFeet) {
        rows.end = std::min(rows.start + kMaxImportFeet, w.currentDepth);
        ui::MessageBox(FormatText("Maximum interval for import is %d feet\n Importing from %d to %d",
                                  kMaxImportFeet, rows.start, rows.end),
                       "Import Range Info");
    }
    return rows;
}

// The record windows of the interval, read from the well's files. The reads fill them, so
// they are not cleared first: a long import would pass over each window once more.
struct RecordWindows {
    int32_t firstRecord = 0;
    int32_t firstFoot = 0;
    UnclearedRecords<RECORD> depth{0};
    UnclearedRecords<extRecord> extended{0};
    UnclearedRecords<FITRECORD> massSpec{0};
    int depthRead = 0;
    int extendedRead = 0;
    int massSpecRead = 0;
};

void ReadWindows(LogWindow& w, const MudlogRows& rows, RecordWindows& windows)
{
    windows.firstRecord = (rows.start - w.startDepth) / kRecordSpacing;
    const int32_t firstRecordDepth = w.startDepth + windows.firstRecord * kRecordSpacing;
    const int32_t records = (rows.end - firstRecordDepth) / kRecordSpacing + 1;
    // The readers put a record of depth 0 after the last one read.
    windows.depth = UnclearedRecords<RECORD>(static_cast<std::size_t>(records) + 1);
    windows.depthRead = std::max(
        0, w.ReadDepthRecords(windows.depth.All(), w.dvwPath, windows.firstRecord, records));

    if (!w.FileExists(w.dvxPath))
        (void)w.CreateExtFile(w.startDepth, w.currentDepth);
    (void)w.ReadExtDepthRange(w.extStartDepth, w.extEndDepth);
    windows.firstFoot = std::max(0, rows.start - w.extStartDepth);
    const int32_t feet = rows.end - rows.start + 1;
    windows.extended = UnclearedRecords<extRecord>(static_cast<std::size_t>(feet) + 1);
    windows.extendedRead = std::max(
        0, w.ReadExtRecords(windows.extended.All(), w.dvxPath, windows.firstFoot, feet));

    if (!w.features.massSpectrometer)
        return;
    if (w.FileExists(w.fitPath))
        (void)w.ResizeFitFile(w.currentDepth);
    else
        (void)w.CreateFitFile(w.startDepth, w.currentDepth);
    windows.massSpec = UnclearedRecords<FITRECORD>(static_cast<std::size_t>(feet) + 1);
    windows.massSpecRead = std::max(
        0, w.ReadFitRecords(windows.massSpec.All(), w.fitPath, windows.firstFoot, feet));
}

// Writes back what was read; false when a file took less (reported by its writer).
bool WriteWindows(LogWindow& w, const RecordWindows& windows)
{
    bool whole = w.WriteDepthRecords(windows.depth.All(), w.dvwPath, windows.firstRecord,
                                     windows.depthRead) == windows.depthRead;
    whole = w.WriteExtRecords(windows.extended.All(), w.dvxPath, windows.firstFoot,
                              windows.extendedRead) == windows.extendedRead &&
            whole;
    if (w.features.massSpectrometer && windows.massSpecRead > 0)
        whole = w.WriteFitRecords(windows.massSpec.All(), w.fitPath, windows.firstFoot,
                                  windows.massSpecRead) == windows.massSpecRead &&
                whole;
    return whole;
}

// The survey summary the accepted stations change at once; the scan afterwards redoes it whole.
void NoteSurveys(LogWindow& w, std::span<const AcceptedSurvey> surveys)
{
    for (const AcceptedSurvey& survey : surveys) {
        w.wellHasSurveys = true;
        if (survey.tvd > w.surveys.deepestSurveyTvd) {
            w.surveys.deepestSurveyTvd = survey.tvd;
            w.depthFacts.maxSurveyDepth = std::max(w.depthFacts.maxSurveyDepth, survey.depth);
        }
        if (w.surveys.firstStationDepth == 0 || survey.depth < w.surveys.firstStationDepth)
            w.surveys.firstStationDepth = survey.depth;
    }
}

// A depth has one reading in the records: the first row of it. The rows repeating it would
// shift the rows below them from the feet they belong to, so they are left out, and told.
void TellRepeatedDepthRows(const std::string& lasPath, std::size_t count)
{
    if (count == 0)
        return;
    ui::MessageBox(FormatText("%s\n%zu rows repeat the depth of the row above them.\nOnly the "
                              "first row of each depth is imported; the repeated rows are left "
                              "out.",
                              lasPath.c_str(), count),
                   "Import");
}

} // namespace mudlog_import

int LasHost::ImportLasToDepthRecords(const std::string& lasPath, const LASHEADER& header,
                                     const IMPORTMAP& map)
{
    using namespace mudlog_import;
    LogWindow& w = win();
    if (importOptions.importXrf) {
        (void)ImportLasToXrfFile(lasPath, header, map);
        return 1;
    }
    std::optional<MudlogRows> rows = ImportInterval(w, header);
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
        TellRepeatedDepthRows(lasPath, DropRepeatedDepths(*lines));
        const ui::WaitCursor wait;
        ReadWindows(w, *rows, windows);
        rows->lines = *lines;

        std::vector<int32_t> columns;
        for (const int32_t column : map.columns)
            if (column > 0)
                columns.push_back(column);
        const LasColumnNumbers numbers(rows->lines, columns);
        LasRowCells checked(header);
        std::vector<AcceptedSurvey> surveys;
        (void)ImportDepthPass(*rows, header, map,
                              windows.depth.All().first(
                                  static_cast<std::size_t>(windows.depthRead)),
                              {numbers, checked}, surveys);
        (void)ImportFootPass(*rows, map, w.features.massSpectrometer,
                             windows.extended.All().first(
                                 static_cast<std::size_t>(windows.extendedRead)),
                             windows.massSpec.All().first(
                                 static_cast<std::size_t>(windows.massSpecRead)),
                             {numbers, checked});
        (void)WriteWindows(w, windows);
        NoteSurveys(w, surveys);
        ReportUnusableCells(checked.unusable);
    } catch (const std::bad_alloc&) {
        ui::MessageBox("Memory Error", "Import");
        return 0;
    }

    if (MappedColumn(map, kTvdSlot) > 0) {
        (void)w.ScanSurveys();
        if (w.quickViewBar)
            w.quickViewBar->UpdateCaptions(0);
    }
    w.reloadWellData = true;
    (void)w.RebuildMenu(-1);
    return 1;
}
