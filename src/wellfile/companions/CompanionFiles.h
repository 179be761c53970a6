#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "wellfile/records/RecordFile.h"

// Companion files are arrays of whole fixed-size records without a header; a file shorter than
// one record counts as missing.

// Every whole record of the file plus spare zeroed ones; nothing when the file is missing or
// holds no whole record. The file's size in bytes goes to fileBytes.
template <class R>
std::optional<std::vector<R>> LoadCompanionRecords(const std::string& path, std::size_t spare,
                                                   int64_t& fileBytes)
{
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Read);
    if (!file)
        return std::nullopt;
    fileBytes = file.SizeInBytes();
    const int64_t count = file.WholeRecords<R>();
    if (count <= 0)
        return std::nullopt;
    std::vector<R> records(static_cast<std::size_t>(count) + spare);
    file.Read(std::span<R>(records.data(), static_cast<std::size_t>(count)), 0);
    return records;
}

// The last whole record of the file into record; false when the file can't be opened or holds
// no whole record (a zeroed record read as a report would pass for one).
template <class R>
bool ReadLastCompanionRecord(const std::string& path, R& record)
{
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Read);
    if (!file || file.WholeRecords<R>() <= 0)
        return false;
    record = ReadLastRecord<R>(file);
    return true;
}
