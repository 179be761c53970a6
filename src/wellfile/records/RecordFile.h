#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/sys/Result.h"

static_assert(std::endian::native == std::endian::little,
              "well files are little-endian and records are read whole into structs");

// One record file of the well (main, extended, per-foot), opened for one operation and closed
// when the object goes. Names match without regard to case, as wells come from Windows machines,
// and the read-only attribute is cleared before the file is opened for writing (a read leaves it
// as it is). Whole-record reads and writes only; the records' own layout is the caller's.
class RecordFile {
public:
    enum class Mode {
        Read,
        Update, // an existing file, read and written in place, never truncated
    };

    static RecordFile Open(const std::string& path, Mode mode);

    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&&) = delete;
    ~RecordFile();

    explicit operator bool() const { return fd_ >= 0; }

    int64_t SizeInBytes() const;

    template <class R>
    int64_t WholeRecords() const
    {
        return SizeInBytes() / static_cast<int64_t>(sizeof(R));
    }

    // Reads records from firstIndex into out; answers the number of whole records read.
    template <class R>
    int32_t Read(std::span<R> out, int64_t firstIndex) const
    {
        return ReadRaw(out.data(), sizeof(R), out.size(), firstIndex);
    }

    // Writes the records at firstIndex; answers the number of whole records written, which is
    // less than asked when the disk refused some (WriteFailure then says why).
    template <class R>
    [[nodiscard]] int32_t Write(std::span<const R> records, int64_t firstIndex) const
    {
        return WriteRaw(records.data(), sizeof(R), records.size(), firstIndex);
    }

    // Why the last write stopped short, for the user and the journal.
    sys::Result WriteFailure() const;

private:
    RecordFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}

    int32_t ReadRaw(void* out, std::size_t recordSize, std::size_t count, int64_t firstIndex) const;
    int32_t WriteRaw(const void* data, std::size_t recordSize, std::size_t count,
                     int64_t firstIndex) const;

    int fd_ = -1;
    std::string path_;
    mutable int writeErrno_ = 0;
};

// The last whole record of a file; a zeroed record when it holds none.
template <class R>
R ReadLastRecord(const RecordFile& file)
{
    R last{};
    const int64_t records = file.WholeRecords<R>();
    if (records > 0)
        file.Read(std::span<R>(&last, 1), records - 1);
    return last;
}

// Every whole record of a file, or nothing when it cannot be opened.
template <class R>
std::optional<std::vector<R>> ReadAllRecords(const std::string& path)
{
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Read);
    if (!file)
        return std::nullopt;
    std::vector<R> records(static_cast<std::size_t>(file.WholeRecords<R>()));
    records.resize(static_cast<std::size_t>(file.Read(std::span<R>(records), 0)));
    return records;
}

// Replaces the whole file with the given bytes so that a crash leaves either the old file or the
// new one. A failure (the old file untouched) says why.
sys::Result ReplaceFileBytes(const std::string& path, std::span<const std::byte> bytes);

template <class R>
sys::Result ReplaceRecordFile(const std::string& path, std::span<const R> records)
{
    return ReplaceFileBytes(path, std::as_bytes(records));
}

// Keeps at most the first count whole records of a file (a trailing partial record goes too),
// through the whole-file replace. Fails when the file can't be read or replaced.
template <class R>
sys::Result KeepLeadingRecords(const std::string& path, int64_t count)
{
    std::optional<std::vector<R>> records = ReadAllRecords<R>(path);
    if (!records)
        return sys::Result::Failure("cannot read " + path);
    const auto kept = static_cast<std::size_t>(std::max<int64_t>(count, 0));
    if (kept < records->size())
        records->resize(kept);
    return ReplaceRecordFile(path, std::span<const R>(*records));
}

// How many records a window write from firstIndex may take: never past record lastIndex, never
// more than the caller holds (room). A file of one record (lastIndex 0) takes exactly one.
inline int32_t WritableWindowCount(int32_t lastIndex, int32_t firstIndex, int32_t count,
                                   std::size_t room)
{
    if (lastIndex == 0) {
        lastIndex = 1;
        count = 1;
    }
    if (lastIndex < count)
        count = lastIndex + 1;
    if (lastIndex - firstIndex < count)
        count = lastIndex - firstIndex + 1;
    return std::min(count, static_cast<int32_t>(room));
}
