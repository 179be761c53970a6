// curves/perfoot: the per-foot mass-spectrometer (.fit) and XRF (.xrf) files and their export.
#pragma once

#include <algorithm>
#include <cstdint>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/MessageHost.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FITRECORD.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/XRFRECORD.h"

// What the mass-spectrometer (.fit) and XRF (.xrf) files share: one 622-byte record per foot,
// record i of depth first + i, the creators' marker at byte 172.

inline constexpr uint16_t kPerFootRecordMarker = 622;

inline void MarkPerFootRecord(FITRECORD& record) { record.marker = kPerFootRecordMarker; }
inline void MarkPerFootRecord(XRFRECORD& record) { record.reserveU = kPerFootRecordMarker; }

// Replaces the file with records of depths from to to - 1, each empty but its depth and the
// marker (the record of the end depth itself is not written: the per-foot writers append it).
// The write's result; nothing when memory ran out (shown with the text, caption "File error").
template <class R>
std::optional<sys::Result> WriteNewPerFootFile(const std::string& path, int32_t from, int32_t to,
                                               const char* noMemory)
{
    std::vector<R> records;
    try {
        records.resize(static_cast<std::size_t>(std::max<int64_t>(int64_t{to} - from, 0)));
    } catch (const std::bad_alloc&) {
        ui::MessageBox(noMemory, "File error");
        return std::nullopt;
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].depth = static_cast<float>(from + static_cast<int32_t>(i));
        MarkPerFootRecord(records[i]);
    }
    return ReplaceRecordFile(path, std::span<const R>(records));
}

// The number of feet from first to last, both included, held in 32 bits.
inline int32_t FeetBetween(int32_t first, int32_t last)
{
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{last} - first + 1, INT32_MIN,
                                                    INT32_MAX));
}

struct PerFootRead {
    int32_t records = 0;                  // whole records read
    bool partialRecord = false;           // the read ended in the part of a record
};

// Reads up to count records at firstIndex, at most `feet` of them (the stored depth span; 0 is
// taken as one record) and never more than the buffer holds beside the record after the last
// one read, which gets depth 0. The records asked for are cleared first.
template <class R>
PerFootRead ReadPerFootWindow(const RecordFile& file, std::span<R> records, int32_t firstIndex,
                              int32_t count, int32_t feet)
{
    if (records.empty())
        return {};
    if (feet == 0) {
        feet = 1;
        count = 1;
    }
    const auto room = static_cast<int32_t>(std::min<std::size_t>(records.size() - 1, INT32_MAX));
    count = std::clamp(std::min(count, feet), 0, room);
    std::fill_n(records.begin(), count, R{});
    PerFootRead read;
    if (firstIndex >= 0 && count > 0) {
        read.records = file.Read(records.first(static_cast<std::size_t>(count)), firstIndex);
        constexpr auto size = static_cast<int64_t>(sizeof(R));
        const int64_t there = file.SizeInBytes() - int64_t{firstIndex} * size;
        read.partialRecord = std::clamp<int64_t>(there, 0, int64_t{count} * size) % size != 0;
    }
    records[static_cast<std::size_t>(read.records)].depth = 0;
    return read;
}

// Writes up to count records at firstIndex, never past record lastIndex (see
// WritableWindowCount); a write the disk refused is reported. The number written.
template <class R>
int32_t WritePerFootWindow(WellStore& store, const RecordFile& file, const std::string& path,
                           std::span<const R> records, int32_t firstIndex, int32_t count,
                           int32_t lastIndex)
{
    count = WritableWindowCount(lastIndex, firstIndex, count, records.size());
    if (count <= 0 || firstIndex < 0)
        return 0;
    const int32_t written = file.Write(records.first(static_cast<std::size_t>(count)), firstIndex);
    if (written < count)
        store.ReportWriteFailure(path, file.WriteFailure());
    return written;
}

// The window's FIT buffer as records: whole 622-byte records of plain bytes, which a packed
// record of single bytes' alignment may be read and written through.
inline std::span<FITRECORD> FitBufferRecords(std::vector<uint8_t>& bytes)
{
    return {reinterpret_cast<FITRECORD*>(bytes.data()), bytes.size() / sizeof(FITRECORD)};
}
