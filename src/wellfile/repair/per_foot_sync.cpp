// Keeping the mass-spectrometer and XRF files in step with the main record file: renumbering,
// growing and shrinking them, and shifting the per-foot depths.
#include <algorithm>
#include <new>
#include <vector>

#include "wellfile/WellStore.h"
#include "platform/sys/FileOps.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/companions/PerFootRecords.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/StoredNumber.h"
#include "wellfile/records/XRFRECORD.h"
#include "wellfile/records/extRecord.h"

namespace {

// Every whole record of a per-foot file, the allocation failure shown with the given text. The
// file's bytes fill the records: clearing them first would pass over the file once more.
template <class R>
std::optional<UnclearedRecords<R>> ReadPerFootFile(const std::string& path, const char* failure)
{
    try {
        return ReadUnclearedRecords<R>(path);
    } catch (const std::bad_alloc&) {
        ui::MessageBox(failure, "");
        return std::nullopt;
    }
}

// The number of records of a per-foot file when every depth is already first + its index and
// no partial record follows them; nothing when the file needs rewriting or can't be read. Read
// window by window: a file in step, the usual case, is never held whole.
template <class R>
std::optional<int64_t> RecordsInStep(const std::string& path, int32_t first)
{
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Read);
    if (!file)
        return std::nullopt;
    const int64_t bytes = file.SizeInBytes();
    const int64_t held = file.WholeRecords<R>();
    if (bytes != held * static_cast<int64_t>(sizeof(R)))
        return std::nullopt;
    bool inStep = true;
    const int64_t read = ReadInWindows<R>(file, held, [&](std::span<R> window, int64_t at) {
        if (RenumberPerFoot(window, first, at))
            inStep = false;
    });
    if (!inStep || read != held)
        return std::nullopt;
    return held;
}

// Rewrites the file when its records or its length changed.
template <class R>
sys::Result RewriteIfChanged(const std::string& path, std::span<const R> records, bool changed)
{
    const std::optional<uint64_t> size = sys::FileSize(path);
    if (changed || !size || *size != records.size() * sizeof(R))
        return ReplaceRecordFile(path, records);
    return sys::Result::Success();
}

// Moves the first depth by shift and renumbers the rest; the last depth, or nothing when the
// start would go below zero (shown), the file can't be read or can't be written (reported).
template <class R>
std::optional<int32_t> ShiftPerFootDepths(WellStore& store, const std::string& path, int32_t shift)
{
    std::optional<std::vector<R>> records = ReadAllRecords<R>(path);
    if (!records || records->empty())
        return std::nullopt;
    const int64_t first = int64_t{StoredWholeOr(records->front().depth, 0)} + shift;
    if (first < 0 || first > WellStore::kDeepestRecordDepth) {
        ui::MessageBox("Can not adjust start depth to less than zero", "");
        return std::nullopt;
    }
    RenumberPerFoot(std::span<R>(*records), static_cast<int32_t>(first));
    const sys::Result written = ReplaceRecordFile(path, std::span<const R>(*records));
    if (!written) {
        store.ReportWriteFailure(path, written);
        return std::nullopt;
    }
    return StoredWholeOr(records->back().depth, 0);
}

} // namespace

int WellStore::SyncFitFile()
{
    const int64_t span = std::max(currentDepth - startDepth + 1, 0);
    // Drilling writes a record for every foot it completes: those of the main file's depths
    // and an odd foot beyond its last depth record stay.
    std::optional<int64_t> kept = RecordsInStep<FITRECORD>(fitPath, startDepth);
    if (!kept || *kept > PerFootRecordsKept(span, *kept)) {
        std::optional<UnclearedRecords<FITRECORD>> held =
            ReadPerFootFile<FITRECORD>(fitPath, "FIT Memory Allocation Error In File Sync");
        if (!held)
            return 0;
        const auto count = static_cast<int64_t>(held->All().size());
        held->Keep(static_cast<std::size_t>(std::min(count, PerFootRecordsKept(span, count))));
        const std::span<FITRECORD> records = held->All();
        const bool changed = RenumberPerFoot(records, startDepth);
        const sys::Result written =
            RewriteIfChanged(fitPath, std::span<const FITRECORD>(records), changed);
        if (!written) {
            ReportWriteFailure(fitPath, written);
            return 0;
        }
        kept = static_cast<int64_t>(records.size());
    }
    fitStartDepth = startDepth;
    fitEndDepth = std::max(currentDepth, startDepth + static_cast<int32_t>(*kept) - 1);
    return 1;
}

int WellStore::SyncXrfFile()
{
    const std::optional<UnclearedRecords<XRFRECORD>> held =
        ReadPerFootFile<XRFRECORD>(xrfPath, "XRF Memory Allocation Error");
    if (!held)
        return 0;
    const std::span<XRFRECORD> records = held->All();
    bool changed = false;
    if (!records.empty()) {
        const int32_t start = startDepth;
        const int32_t first = start > 0 ? start : StoredWholeOr(records.front().depth, 0);
        changed = RenumberPerFoot(records, first);
    }
    const sys::Result written =
        RewriteIfChanged(xrfPath, std::span<const XRFRECORD>(records), changed);
    if (!written) {
        ReportWriteFailure(xrfPath, written);
        return 0;
    }
    if (records.empty())
        return 1;
    xrfStartDepth = StoredWholeOr(records.front().depth, 0);
    xrfEndDepth = StoredWholeOr(records.back().depth, 0);
    return 1;
}

int WellStore::ResizeFitFile(int32_t newEnd)
{
    if (!fitFileInUse || newEnd == fitEndDepth)
        return 0;
    const int32_t c = std::max(newEnd - fitEndDepth, -100);
    if (c < 0) {
        const sys::Result cut =
            KeepLeadingRecords<FITRECORD>(fitPath, newEnd - startDepth + 1);
        if (!cut) {
            ReportWriteFailure(fitPath, cut);
            return 0;
        }
        // The stored end is the depth the file really ends at now.
        const RecordFile file = RecordFile::Open(fitPath, RecordFile::Mode::Read);
        fitEndDepth = StoredWholeOr(ReadLastRecord<FITRECORD>(file).depth, 0);
        return 1;
    }
    const RecordFile file = RecordFile::Open(fitPath, RecordFile::Mode::Update);
    if (!file)
        return 0;
    const int32_t lastDepth = StoredWholeOr(ReadLastRecord<FITRECORD>(file).depth, 0);
    std::vector<FITRECORD> added(static_cast<std::size_t>(c));
    for (std::size_t i = 0; i < added.size(); ++i)
        added[i].depth = static_cast<float>(lastDepth + 1 + static_cast<int32_t>(i));
    const int32_t written =
        file.Write(std::span<const FITRECORD>(added), file.WholeRecords<FITRECORD>());
    // The stored end follows what reached the disk, also when it refused the rest.
    fitEndDepth = lastDepth + written;
    if (written < c) {
        ReportWriteFailure(fitPath, file.WriteFailure());
        return 0;
    }
    return 1;
}

int WellStore::ShiftExtDepths(int32_t shift)
{
    return ShiftPerFootDepths<extRecord>(*this, dvxPath, shift) ? 1 : 0;
}

int WellStore::ShiftFitDepths(int32_t shift)
{
    const std::optional<int32_t> last = ShiftPerFootDepths<FITRECORD>(*this, fitPath, shift);
    if (!last)
        return 0;
    fitEndDepth = *last;
    return 1;
}
