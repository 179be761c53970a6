#include "wellfile/records/RecordFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/sys/CaseLookup.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"
#include "platform/sys/WellLock.h"
#include "wellfile/records/UnreadableFiles.h"

namespace {

// Moves whole records between memory and the file at a byte offset; short transfers are
// continued, and the answer counts only records moved completely. A refused transfer leaves its
// errno in failure.
template <class Transfer, class Buffer>
int32_t MoveRecords(Transfer transfer, int fd, Buffer* data, std::size_t recordSize,
                    std::size_t count, int64_t firstIndex, int& failure)
{
    if (fd < 0 || firstIndex < 0 || count == 0)
        return 0;
    const std::size_t total = recordSize * count;
    const off_t base = static_cast<off_t>(firstIndex) * static_cast<off_t>(recordSize);
    std::size_t done = 0;
    while (done < total) {
        const ssize_t n = transfer(fd, data + done, total - done, base + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            failure = n < 0 ? errno : ENOSPC;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return static_cast<int32_t>(done / recordSize);
}

} // namespace

namespace {

int OpenRetrying(const std::string& path, int flags)
{
    int fd = -1;
    do {
        fd = ::open(path.c_str(), flags);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// A read that finds the file there and cannot open it is told (once) and never taken for a
// missing file; errno is kept for the caller.
int OpenForReading(const std::string& path, int flags)
{
    const int fd = OpenRetrying(path, flags);
    if (fd >= 0 || errno == ENOENT)
        return fd;
    const int failure = errno;
    if (const std::optional<std::string> why = sys::WhyUnreadable(path))
        unreadable_files::Note(path, *why);
    errno = failure;
    return fd;
}

} // namespace

RecordFile RecordFile::Open(const std::string& path, Mode mode)
{
    const int flags = (mode == Mode::Read ? O_RDONLY : O_RDWR) | O_CLOEXEC;
    // A read tries the name as spelled first: only a name the folder spells otherwise needs the
    // folder searched, and a paint reads a window of records many times a second.
    if (mode == Mode::Read) {
        std::string native = sys::NativePath(path);
        const int fd = OpenForReading(native, flags);
        if (fd >= 0 || errno != ENOENT)
            return RecordFile(fd, std::move(native));
    }
    std::string actual = sys::ActualPath(path);
    // A well another copy holds is open read-only here: its files are not opened for writing,
    // and the caller's report of the failed open says so.
    if (mode == Mode::Update && !sys::RefuseWriteToHeldWell(actual)) {
        errno = EROFS;
        return RecordFile(-1, std::move(actual));
    }
    // A missing file has no attribute to clear; the open below reports it. A read changes
    // nothing of the file, not even its attribute.
    if (mode == Mode::Update)
        (void)sys::ClearReadOnly(actual);
    const int fd = mode == Mode::Read ? OpenForReading(actual, flags) : OpenRetrying(actual, flags);
    return RecordFile(fd, std::move(actual));
}

RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(other.fd_), path_(std::move(other.path_)), writeErrno_(other.writeErrno_),
      readErrno_(other.readErrno_)
{
    other.fd_ = -1;
}

RecordFile::~RecordFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

int64_t RecordFile::SizeInBytes() const
{
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0)
        return 0;
    return static_cast<int64_t>(info.st_size);
}

int32_t RecordFile::ReadRaw(void* out, std::size_t recordSize, std::size_t count,
                            int64_t firstIndex) const
{
    int failure = 0;
    const int32_t read = MoveRecords(::pread, fd_, static_cast<char*>(out), recordSize, count,
                                     firstIndex, failure);
    // The file's end is no failure of a read; an error the system gave is.
    if (fd_ >= 0)
        readErrno_ = failure == ENOSPC ? 0 : failure;
    return read;
}

int32_t RecordFile::WriteRaw(const void* data, std::size_t recordSize, std::size_t count,
                             int64_t firstIndex) const
{
    writeErrno_ = fd_ < 0 ? EBADF : 0;
    return MoveRecords(::pwrite, fd_, static_cast<const char*>(data), recordSize, count,
                       firstIndex, writeErrno_);
}

sys::Result RecordFile::WriteFailure() const
{
    return sys::Result::FromErrno("cannot write", path_, writeErrno_ != 0 ? writeErrno_ : EIO);
}

sys::Result RecordFile::ReadFailure() const
{
    return sys::Result::FromErrno("cannot read", path_, readErrno_ != 0 ? readErrno_ : EIO);
}

sys::Result RecordFile::CutTo(int64_t bytes) const
{
    if (fd_ < 0 || bytes < 0 || bytes > SizeInBytes())
        return sys::Result::FromErrno("cannot cut", path_, EINVAL);
    int result = 0;
    do {
        result = ::ftruncate(fd_, static_cast<off_t>(bytes));
    } while (result != 0 && errno == EINTR);
    return result == 0 ? sys::Result::Success() : sys::Result::FromErrno("cannot cut", path_, errno);
}

sys::Result ReplaceFileBytes(const std::string& path,
                             std::span<const std::span<const std::byte>> pieces)
{
    sys::AtomicWriter writer(path);
    // A failed write is kept for Commit, which reports it.
    for (const std::span<const std::byte> piece : pieces)
        if (!writer.Write(piece.data(), piece.size()))
            break;
    return writer.Commit();
}
