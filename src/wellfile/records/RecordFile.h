#pragma once

#include <algorithm>
#include <cerrno>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/sys/Result.h"

static_assert(std::endian::native == std::endian::little,
              "well files are little-endian and records are read whole into structs");

// One record file of the well (main, extended, per-foot), opened for one operation and closed
// when the object goes. Names match without regard to case, as wells come from Windows machines,
// and the read-only attribute is cleared before the file is opened for writing (a read leaves it
// as it is). A read that finds the file there and cannot open it tells so once
// (UnreadableFiles.h): such a file is never taken for a missing one. Whole-record reads and
// writes only; the records' own layout is the caller's.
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

    // Why the last write stopped short, or why the file did not open, for the user and the
    // journal.
    sys::Result WriteFailure() const;

    // Why the file did not open, or the last read stopped short: "cannot read <path>: <reason>".
    sys::Result ReadFailure() const;

    // Cuts the file to its first `bytes` bytes (it never grows here); a failure says why.
    [[nodiscard]] sys::Result CutTo(int64_t bytes) const;

private:
    // A file that did not open keeps the reason, which WriteFailure then tells.
    RecordFile(int fd, std::string path)
        : fd_(fd), path_(std::move(path)), writeErrno_(fd < 0 ? errno : 0),
          readErrno_(writeErrno_)
    {
    }

    int32_t ReadRaw(void* out, std::size_t recordSize, std::size_t count, int64_t firstIndex) const;
    int32_t WriteRaw(const void* data, std::size_t recordSize, std::size_t count,
                     int64_t firstIndex) const;

    int fd_ = -1;
    std::string path_;
    mutable int writeErrno_ = 0;
    mutable int readErrno_ = 0;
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

// Records in storage that nothing clears before the file's bytes fill it: inserting or deleting
// records rewrites files of tens of megabytes, where clearing first (as a vector's records do)
// would pass over every byte once more.
template <class R>
class UnclearedRecords {
    // Storage from malloc holds records of such a type without their member initialisers.
    static_assert(std::is_aggregate_v<R> && std::is_trivially_copyable_v<R>);

public:
    explicit UnclearedRecords(std::size_t count)
        : storage_(count > 0 ? static_cast<R*>(std::malloc(count * sizeof(R))) : nullptr),
          size_(count)
    {
        if (count > 0 && !storage_)
            throw std::bad_alloc();
    }

    std::span<R> All() const { return {storage_.get(), size_}; }

    // Keeps the first count records only.
    void Keep(std::size_t count) { size_ = std::min(size_, count); }

private:
    struct Free {
        void operator()(R* records) const { std::free(records); }
    };
    std::unique_ptr<R, Free> storage_;
    std::size_t size_ = 0;
};

// Every whole record of a file, as ReadAllRecords reads them, in uncleared storage.
template <class R>
std::optional<UnclearedRecords<R>> ReadUnclearedRecords(const std::string& path)
{
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Read);
    if (!file)
        return std::nullopt;
    UnclearedRecords<R> records(static_cast<std::size_t>(file.WholeRecords<R>()));
    records.Keep(static_cast<std::size_t>(file.Read(records.All(), 0)));
    return records;
}

// How many records of a type one pass of ReadInWindows holds: small enough to stay in the
// processor's cache, so checking a file in step costs little more than its bytes' copy.
template <class R>
constexpr std::size_t kReadWindowRecords = std::max<std::size_t>(1, (256 * 1024) / sizeof(R));

// Reads up to count records from the file's first, window after window through one buffer of
// kReadWindowRecords, and hands each window and the index of its first record to visit. Answers
// the number of whole records read, less than count when the file ends first.
template <class R, class Visit>
int64_t ReadInWindows(const RecordFile& file, int64_t count, Visit&& visit)
{
    const auto windowRecords = static_cast<int64_t>(kReadWindowRecords<R>);
    const UnclearedRecords<R> window(
        static_cast<std::size_t>(std::clamp<int64_t>(count, 0, windowRecords)));
    int64_t done = 0;
    while (done < count) {
        const std::span<R> room =
            window.All().first(static_cast<std::size_t>(std::min(count - done, windowRecords)));
        const int32_t read = file.Read(room, done);
        if (read <= 0)
            break;
        visit(room.first(static_cast<std::size_t>(read)), done);
        done += read;
        if (static_cast<std::size_t>(read) < room.size())
            break;
    }
    return done;
}

// Replaces the whole file with the pieces, one after another, so that a crash leaves either the
// old file or the new one. A failure (the old file untouched) says why.
sys::Result ReplaceFileBytes(const std::string& path,
                             std::span<const std::span<const std::byte>> pieces);

inline sys::Result ReplaceFileBytes(const std::string& path, std::span<const std::byte> bytes)
{
    return ReplaceFileBytes(path, std::span<const std::span<const std::byte>>(&bytes, 1));
}

template <class R>
sys::Result ReplaceRecordFile(const std::string& path, std::span<const R> records)
{
    return ReplaceFileBytes(path, std::as_bytes(records));
}

// The file becomes head, block and tail in that order, never joined in memory first.
template <class R>
sys::Result ReplaceRecordFile(const std::string& path, std::span<const R> head,
                              std::span<const R> block, std::span<const R> tail)
{
    const std::span<const std::byte> pieces[] = {std::as_bytes(head), std::as_bytes(block),
                                                 std::as_bytes(tail)};
    return ReplaceFileBytes(path, pieces);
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
