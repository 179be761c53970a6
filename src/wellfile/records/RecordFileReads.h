#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/ui/MessageHost.h"
#include "wellfile/records/RecordFile.h"

// What a read of a fixed-record file found: its whole records, and how many were read.
struct RecordFileRead {
    int records = 0;
    int read = 0;
};

// The reads the gas file and the chart day file share: count -1 only counts the file's whole
// records; otherwise min(count, records) records of the buffer are cleared and read from first
// (an empty file leaves one zeroed record). Nothing when the file cannot be opened, which is
// shown with the path as the text.
template <class R>
std::optional<RecordFileRead> ReadRecordsInto(const std::string& path, std::string_view caption,
                                              R* buffer, int first, int count)
{
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Read);
    if (!file) {
        ui::MessageBox(path, caption);
        return std::nullopt;
    }
    RecordFileRead result;
    result.records = static_cast<int>(
        std::min<int64_t>(file.WholeRecords<R>(), std::numeric_limits<int>::max()));
    if (count == -1 || buffer == nullptr || count < 1)
        return result;
    const int wanted = std::max(std::min(count, result.records), 1);
    std::fill_n(buffer, wanted, R{});
    if (result.records == 0 || first < 0)
        return result;
    result.read = file.Read(std::span<R>(buffer, static_cast<std::size_t>(wanted)), first);
    return result;
}
