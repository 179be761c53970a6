// Inserting blank depth records where footage was missed, deleting records logged twice, and
// checking the record file for depth breaks. Everything below the depth moves by the same feet,
// in the record file and in every companion indexed by depth.
#include <algorithm>
#include <optional>
#include <vector>

#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/companions/PerFootRecords.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/StoredNumber.h"
#include "wellfile/records/extRecord.h"
#include "wellfile/settings/DefaultRecords.h"

namespace {

constexpr int32_t kMargin = 10; // feet kept clear of the file start

// A failed read is reported here, so callers only have to stop on an empty result. The returned
// object holds the records and the callers' spans point into it, so it has to stay alive until the
// file is rewritten.
std::optional<UnclearedRecords<RECORD>> ReadWholeRecordFile(const std::string& path)
{
    std::optional<UnclearedRecords<RECORD>> records = ReadUnclearedRecords<RECORD>(path);
    if (!records)
        ui::MessageBox(path, "File Error In Read Records");
    return records;
}

// An inserted record keeps the last record's settings and scales but claims nothing was logged.
RECORD InsertedCopyOf(const RECORD& last)
{
    // The copy still carries the last record's depth; InsertDepthRecords replaces it through
    // RenumberDepthRecords. A field not reset below keeps the last record's value, so a new field
    // that holds logged data needs a reset here too.
    RECORD record = last;
    SetDefaultRates(record);
    SetDefaultLithology(record);
    SetFixedText(record.description, "");
    SetFixedText(record.description2, "");
    SetFixedText(record.note, "");
    record.notePosition = 0;
    record.rigEvent = 0;
    record.slideFlag = 0;
    record.outlineColumn1 = record.outlineColumn2 = 0;
    record.fluorQuality = record.porosityCode = record.fluorPercent = record.cutCode = 0;
    record.surveyAzimuth = record.surveyInclination = record.surveyTvd = 0;
    record.monitorDepth = 0;
    record.flareLength = 0;
    record.airPressure = 0;
    record.hdcaPercent = 0;
    record.totalGas = record.c1 = record.c2 = record.c3 = 0;
    record.ic4 = record.nc4 = record.ic5 = record.co2 = 0;
    record.mudWeightOut = 0;
    record.temperature = 0;
    record.nc5 = 0;
    record.fileFlagOrSandShale = -1;
    record.accessoryIndex = -1;
    record.accessoryOffset = 0;
    return record;
}

// Gives the records depths first, first + 2, ...
void RenumberDepthRecords(std::span<RECORD> records, int32_t first)
{
    // Only the records in memory change; the file keeps its old depths until ReplaceRecordFile
    // writes them.
    for (RECORD& record : records) {
        record.depth = first;
        first += kRecordSpacing;
    }
}

// Inserts feet zeroed per-foot records at depth; the new last depth, or nothing when the file
// has no record at or below depth or could not be written (reported).
template <class R>
std::optional<int32_t> InsertPerFootRecords(WellStore& store, const std::string& path,
                                            int32_t depth, int32_t feet)
{
    std::optional<UnclearedRecords<R>> records = ReadUnclearedRecords<R>(path);
    if (!records) {
        ui::MessageBox(path, "File Error In Read Records");
        return std::nullopt;
    }
    const std::span<R> all = records->All();
    if (all.empty())
        return std::nullopt;
    // These files hold one record per foot, so the distance from the first depth is the index.
    // With a first depth of 1000, depth 1022 gives index 22. The subtraction is done in 64 bits so
    // that it cannot overflow.
    const int64_t at = int64_t{depth} - StoredWholeOr(all.front().depth, 0);
    if (at < 0 || at >= static_cast<int64_t>(all.size()))
        return std::nullopt;
    std::vector<R> block(static_cast<std::size_t>(feet));
    // With depth 1022 and 6 feet, the block takes 1022 to 1027 and the old record at 1022 moves to
    // 1028, so the depths stay continuous.
    RenumberPerFoot(std::span<R>(block), depth);
    const std::span<R> tail = all.subspan(static_cast<std::size_t>(at));
    RenumberPerFoot(tail, depth + feet);
    const sys::Result written =
        ReplaceRecordFile<R>(path, all.first(static_cast<std::size_t>(at)), block, tail);
    if (!written) {
        store.ReportWriteFailure(path, written);
        return std::nullopt;
    }
    // The range check on the index guarantees at least one record in the tail, so back() is valid
    // here.
    return StoredWholeOr(tail.back().depth, 0);
}

// Deletes the feet per-foot records from depth on; the new last depth, or nothing.
template <class R>
std::optional<int32_t> DeletePerFootRecords(WellStore& store, const std::string& path,
                                            int32_t depth, int32_t feet)
{
    std::optional<UnclearedRecords<R>> records = ReadUnclearedRecords<R>(path);
    if (!records || feet <= 0 || records->All().size() <= 9)
        return std::nullopt;
    const std::span<R> all = records->All();
    const int64_t first = StoredWholeOr(all.front().depth, 0);
    // Index of the first record kept below the block. With a first depth of 1000, deleting 6 feet
    // at 1022 gives 28, the record at 1028, which then moves up to 1022. It must lie inside the
    // file, because the last record of the tail supplies the returned depth.
    const int64_t after = int64_t{depth} + feet - first;
    if (after <= 0 || after >= static_cast<int64_t>(all.size()))
        return std::nullopt;
    const int64_t at = std::max<int64_t>(int64_t{depth} - first, 0);
    const std::span<R> tail = all.subspan(static_cast<std::size_t>(after));
    RenumberPerFoot(tail, static_cast<int32_t>(first + at));
    const sys::Result written =
        ReplaceRecordFile<R>(path, all.first(static_cast<std::size_t>(at)), {}, tail);
    if (!written) {
        store.ReportWriteFailure(path, written);
        return std::nullopt;
    }
    return StoredWholeOr(tail.back().depth, 0);
}

} // namespace

// Returns 1 when the record file was rewritten and 0 when nothing was inserted. The blank records
// start at depth itself, and the record that stood there moves down with all that follow.
int LogWindow::InsertDepthRecords(int32_t depth, int32_t count)
{
    LogWindow& w = *this;
    if (depth < w.startDepth + kMargin || depth > w.currentDepth - 4) {
        ui::MessageBox("Invalid Starting Depth", "Range Error");
        return 0;
    }
    std::optional<UnclearedRecords<RECORD>> records = ReadWholeRecordFile(dvwPath);
    // The empty test has to come before all.back(), which supplies the pattern for the blank
    // records, and a count of zero or less would not make a valid vector size.
    if (!records || records->All().empty() || count <= 0)
        return 0;
    const std::span<RECORD> all = records->All();
    // Records lie kRecordSpacing feet apart, so with a start depth of 1000, depth 1022 is index
    // 11. The margin check above keeps the difference positive, which makes the cast to an
    // unsigned index valid.
    const auto at = static_cast<std::size_t>((depth - w.startDepth) / kRecordSpacing);
    if (at >= all.size())
        return 0;
    std::vector<RECORD> added(static_cast<std::size_t>(count), InsertedCopyOf(all.back()));
    RenumberDepthRecords(added, depth);
    const std::span<RECORD> tail = all.subspan(at);
    // Inserting 3 records at 1022 numbers them 1022, 1024 and 1026, and the old record at 1022
    // becomes 1028.
    RenumberDepthRecords(tail, depth + count * kRecordSpacing);
    return ReplaceShiftedRecords(all.first(at), added, tail, depth, count * kRecordSpacing);
}

// Removes count records beginning with the one at depth and closes the gap by moving the later
// ones up. Returns 1 once the record file is rewritten, otherwise 0.
int LogWindow::DeleteDepthRecords(int32_t depth, int32_t count)
{
    LogWindow& w = *this;
    if (depth < w.startDepth + kMargin || depth > w.currentDepth - kRecordSpacing || count <= 0)
        return 0;
    std::optional<UnclearedRecords<RECORD>> records = ReadWholeRecordFile(dvwPath);
    if (!records)
        return 0;
    const std::span<RECORD> all = records->All();
    const auto at = static_cast<std::size_t>((depth - w.startDepth) / kRecordSpacing);
    // A block reaching past the last record would leave no tail to move up.
    if (at + static_cast<std::size_t>(count) >= all.size()) {
        ui::MessageBox("Depth out of Range", "Range Error");
        return 0;
    }
    const std::span<RECORD> tail = all.subspan(at + static_cast<std::size_t>(count));
    const int32_t firstTailDepth = tail.front().depth;
    // Deleting 3 records at 1022 leaves a tail that starts at 1028; 1028 less 6 feet puts it at
    // 1022, right after the untouched head.
    RenumberDepthRecords(tail, firstTailDepth - count * kRecordSpacing);
    return ReplaceShiftedRecords(all.first(at), {}, tail, depth, -count * kRecordSpacing);
}

// Common last step of inserting and deleting. The spans arrive already renumbered, and feet is
// positive for an insertion and negative for a deletion. The tail must not be empty, since its
// last record becomes the current depth; both callers check this.
int LogWindow::ReplaceShiftedRecords(std::span<const RECORD> head, std::span<const RECORD> added,
                                     std::span<const RECORD> tail, int32_t depth, int32_t feet)
{
    LogWindow& w = *this;
    // The flag is raised just for the rewrite and lowered before the result is looked at, so a
    // failed write does not leave it set.
    recordFileBusy = true;
    const sys::Result written = ReplaceRecordFile<RECORD>(dvwPath, head, added, tail);
    recordFileBusy = false;
    // Leaving here keeps the current depth and the companions as they were, in step with a record
    // file that was not replaced.
    if (!written) {
        ReportWriteFailure(dvwPath, written);
        return 0;
    }
    w.currentDepth = tail.back().depth;
    // The lag tables are rebuilt only in drilling mode, when more than one record's worth of feet
    // moved and the lag depth lies below the change.
    if (w.drillingMode && w.acquisition.driller && std::abs(feet) > kRecordSpacing &&
        w.acquisition.driller->lagDepth > depth)
        w.acquisition.driller->RebuildLagTables(0);
    const int32_t feetPerFoot = feet; // the per-foot files hold one record per foot
    if (!dvxPath.empty() && FileExists(dvxPath)) {
        // The sign of feet picks the operation, and the deletion gets the amount as a positive
        // number. When no new last depth comes back, the stored end depth stays as it was.
        const std::optional<int32_t> end =
            feet > 0 ? InsertPerFootRecords<extRecord>(*this, dvxPath, depth, feetPerFoot)
                     : DeletePerFootRecords<extRecord>(*this, dvxPath, depth, -feetPerFoot);
        if (end)
            extEndDepth = *end;
    }
    if (!fitPath.empty() && FileExists(fitPath)) {
        const std::optional<int32_t> end =
            feet > 0 ? InsertPerFootRecords<FITRECORD>(*this, fitPath, depth, feetPerFoot)
                     : DeletePerFootRecords<FITRECORD>(*this, fitPath, depth, -feetPerFoot);
        if (end)
            fitEndDepth = *end;
    }
    ShiftDepthCompanions(feet, depth, DepthShift::RecordBlock);
    w.renderPending = true;
    w.InvalidateWindow(true);
    return 1;
}

int LogWindow::CheckFileDepths(const std::function<void(const std::string&)>& status)
{
    const std::optional<UnclearedRecords<RECORD>> records = ReadWholeRecordFile(dvwPath);
    if (!records)
        return 0;
    const std::span<const RECORD> all = records->All();
    // Starting at the second record lets each one be compared with its predecessor; a file with no
    // record or a single one passes.
    for (std::size_t i = 1; i < all.size(); ++i) {
        const int32_t previous = all[i - 1].depth;
        if (all[i].depth != previous + kRecordSpacing) {
            ui::MessageBox(FormatText("File error corrected at %d ", previous), "File Error");
            // The check ends at the first break and leaves the rest to the repair, so 0 means
            // either a break or an unreadable file.
            LoadAndRepairDepthFile();
            return 0;
        }
        status(FormatText("Checking file at %d ", all[i].depth));
    }
    status("No Errors Found");
    return 1;
}
