// The extended record file (.dvx): one 222-byte record per foot beside the main record file.
// Windows of it, its creation, its extension while drilling and its depth range.
#include <algorithm>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "wellfile/WellStore.h"
#include "platform/sys/FileSearch.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/StoredNumber.h"
#include "wellfile/records/extRecord.h"

namespace {

// Copies the changed file to the live-update folder when the well is shared live while drilling.
void CopyLiveExtFile(const RunningFacts& running, WellStoreListener& listener)
{
    if (running.SharesLiveWell() && running.RunsDrillingMode() && running.CopiesLiveUpdates())
        listener.WellFileToCopy(".dvx", "");
}

} // namespace

int WellStore::ReadExtRecords(std::span<extRecord> records, const std::string& path,
                              int32_t firstIndex, int32_t count)
{
    // A missing file reads as no records: reading never creates one (an export of a well
    // without one would leave an empty file behind).
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Read);
    if (!file)
        return 0;
    recordFileBusy = true;
    int32_t span = currentDepth - startDepth + 1;
    if (span == 0) {
        span = 1;
        count = 1;
    }
    // The per-foot files stop one foot short of the main file.
    if (span < count)
        count = span - 1;
    count = std::clamp(count, 0, static_cast<int32_t>(records.size()));
    const int32_t read = file.Read(records.first(static_cast<std::size_t>(count)), firstIndex);
    // Only what the file did not fill is cleared: the read itself overwrites the rest.
    std::fill(records.begin() + read, records.begin() + count, extRecord{});
    recordFileBusy = false;
    return read;
}

int WellStore::WriteExtRecords(std::span<const extRecord> records, const std::string& path,
                               int32_t firstIndex, int32_t count)
{
    count = WritableWindowCount(extEndDepth - extStartDepth, firstIndex, count, records.size());
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Update);
    if (!file) {
        // One that cannot be read was told once, with its reason.
        if (!TellRefusedAsUnreadable(path))
            ui::MessageBox("DVX File Open Failed", "ERROR");
        return 0;
    }
    if (count <= 0)
        return 0;
    recordFileBusy = true;
    const int32_t written = file.Write(records.first(static_cast<std::size_t>(count)), firstIndex);
    recordFileBusy = false;
    if (written < count)
        ReportWriteFailure(path, file.WriteFailure());
    return written;
}

int WellStore::CreateExtFile(int32_t from, int32_t to)
{
    const int32_t start = std::min(from, startDepth);
    std::vector<extRecord> records;
    try {
        records.resize(static_cast<std::size_t>(std::max<int64_t>(int64_t{to} - start, 0)));
    } catch (const std::bad_alloc&) {
        ui::MessageBox("extRecord alloc failed", "File error");
        return 0;
    }
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i].depth = static_cast<float>(start + static_cast<int32_t>(i));
    const sys::Result written = ReplaceRecordFile(dvxPath, std::span<const extRecord>(records));
    if (written)
        return 1;
    ReportWriteFailure(dvxPath, written);
    return 0;
}

int WellStore::ExtendExtFile(int32_t newEnd)
{
    // A well without an extended record file has none to lengthen or cut.
    if (running_.BeforeFirstPaint() || !sys::Exists(dvxPath))
        return 0;
    const RecordFile file = RecordFile::Open(dvxPath, RecordFile::Mode::Update);
    if (!file || file.WholeRecords<extRecord>() == 0) {
        ui::MessageBox("Append DVX Read Error", " Read Error");
        return 0;
    }
    // The last depth comes from the file and sizes the records added: one beyond any well
    // (or no number at all) is damage, refused before it asks for gigabytes.
    const float storedLast = ReadLastRecord<extRecord>(file).depth;
    const std::optional<int32_t> last = StoredWhole(storedLast);
    std::string refusal;
    if (!last || *last < 0 || *last > kDeepestRecordDepth)
        refusal = FormatText("last depth %g is outside 0 to %d ft", double{storedLast},
                             kDeepestRecordDepth);
    else if (newEnd > kDeepestRecordDepth)
        refusal = FormatText("extending it to %d ft would pass %d ft", newEnd, kDeepestRecordDepth);
    if (!refusal.empty()) {
        ui::MessageBox("Append DVX Read Error\n" + dvxPath + ": " + refusal, " Read Error");
        return 0;
    }
    const int32_t lastDepth = *last;
    const int32_t d = newEnd - lastDepth;
    if (d < 0) {
        const sys::Result cut = KeepLeadingRecords<extRecord>(dvxPath, newEnd - startDepth + 1);
        if (!cut) {
            ReportWriteFailure(dvxPath, cut);
            return 0;
        }
        CopyLiveExtFile(running_, listener_);
        return 1;
    }
    std::vector<extRecord> added(static_cast<std::size_t>(d));
    for (std::size_t i = 0; i < added.size(); ++i)
        added[i].depth = static_cast<float>(lastDepth + 1 + static_cast<int32_t>(i));
    const int32_t written =
        file.Write(std::span<const extRecord>(added), file.WholeRecords<extRecord>());
    // The stored end follows what reached the disk, also when it refused the rest.
    extEndDepth = lastDepth + written;
    if (written < d) {
        ReportWriteFailure(dvxPath, file.WriteFailure());
        return 0;
    }
    CopyLiveExtFile(running_, listener_);
    if (fitFileInUse)
        ResizeFitFile(newEnd);
    listener_.RecordsRewritten();
    return 1;
}

int WellStore::ReadExtDepthRange(int32_t& start, int32_t& end)
{
    {
        const RecordFile file = RecordFile::Open(dvxPath, RecordFile::Mode::Read);
        extRecord first{};
        if (file)
            file.Read(std::span<extRecord>(&first, 1), 0);
        // A depth that is no whole number (NaN, 1e30) reads 0, as a missing file does.
        start = StoredWholeOr(first.depth, 0);
        end = file ? StoredWholeOr(ReadLastRecord<extRecord>(file).depth, 0) : 0;
    }
    if (end < start)
        LoadAndRepairExtFile();
    return 1;
}
