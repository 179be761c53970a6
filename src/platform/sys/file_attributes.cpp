/*
 * Reads files whole, tells their size, time, kind and digest, and changes their write permission,
 * with each path first turned by ActualPath into the spelling on disk. Queries about a file's data
 * answer nullopt when it cannot be had; WhyUnreadable turns this round and gives a text only when
 * there is a reason. ClearReadOnly and MarkReadOnly ask RefuseWriteToHeldWell before they touch a
 * file. Links are followed, except by IsPlainFile and LinkedPath, which look at the link itself.
 */
#include "platform/sys/FileOps.h"

#include "platform/sys/CaseLookup.h"
#include "platform/sys/Paths.h"
#include "platform/sys/WellLock.h"

#include <QCryptographicHash>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sys {

namespace {

// stat follows links, so a link whose target is gone gives nullopt, like a missing file.
std::optional<struct stat> Status(std::string_view path)
{
    struct stat st {};
    if (::stat(ActualPath(path).c_str(), &st) != 0)
        return std::nullopt;
    return st;
}

} // namespace

std::optional<std::string> ReadWholeFile(std::string_view path)
{
    const std::string actual = ActualPath(path);
    const int fd = ::open(actual.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    // Read straight into room for what the file holds now and one byte more, so that its end is
    // seen without growing the text; a file that grows meanwhile gets more room as it is read.
    constexpr std::size_t kMoreRoom = 65536;
    struct stat st {};
    const std::size_t size =
        ::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
    // For a file of 10 bytes the room is 11: the first read can bring all 10, and the next finds
    // the end in the spare byte. A size given as 0 starts with one byte and grows from there.
    std::string bytes(size + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(filled + kMoreRoom);
        const ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (n < 0 && errno == EINTR)
            continue;
        // 0 is the end of the file. An error drops what was read so far, so a caller never gets
        // part of a file as the whole; a folder, which opens but cannot be read, ends here too.
        if (n <= 0) {
            ::close(fd);
            if (n < 0)
                return std::nullopt;
            bytes.resize(filled);
            return bytes;
        }
        filled += static_cast<std::size_t>(n);
    }
}

std::optional<std::string> WhyUnreadable(std::string_view path)
{
    const std::string actual = ActualPath(path);
    // Not blocking: a pipe in the file's place must not hold the write that asks.
    int fd = -1;
    do {
        fd = ::open(actual.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0) {
        ::close(fd);
        return std::nullopt;
    }
    // No file by that name: none there, a file where a folder should be, a name longer than a
    // folder takes, links that go round. Nothing there is lost by a write.
    if (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG || errno == ELOOP)
        return std::nullopt;
    // errno is still that of the failed open, as no call came between.
    return std::string(std::strerror(errno));
}

// A missing file passes. Success says only that no unreadable file is in the way, not that the
// write will be permitted.
Result RefuseWriteOverUnreadable(std::string_view path)
{
    const std::optional<std::string> why = WhyUnreadable(path);
    if (!why)
        return Result::Success();
    return Result::Failure("cannot write " + ActualPath(path) + ": it cannot be read (" + *why +
                           ")");
}

Result ClearReadOnly(std::string_view path)
{
    const std::string actual = ActualPath(path);
    if (Result refused = RefuseWriteToHeldWell(actual); !refused)
        return refused;
    struct stat st {};
    if (::stat(actual.c_str(), &st) != 0)
        return Result::FromErrno("cannot read the attributes of", actual, errno);
    // Returning early matters for another user's file, where chmod would fail. Only the owner's
    // bit is looked at.
    if ((st.st_mode & S_IWUSR) != 0)
        return Result::Success();
    // The mask drops the file type and keeps the other mode bits: 0444 becomes 0644.
    if (::chmod(actual.c_str(), (st.st_mode & 07777) | S_IWUSR) != 0)
        return Result::FromErrno("cannot make writable", actual, errno);
    return Result::Success();
}

Result MarkReadOnly(std::string_view path)
{
    const std::string actual = ActualPath(path);
    if (Result refused = RefuseWriteToHeldWell(actual); !refused)
        return refused;
    struct stat st {};
    if (::stat(actual.c_str(), &st) != 0)
        return Result::FromErrno("cannot read the attributes of", actual, errno);
    // Takes the write bit from owner, group and others: 0664 becomes 0444. ClearReadOnly gives
    // back only the owner's, so the pair does not restore the group's.
    if (::chmod(actual.c_str(), (st.st_mode & 07777) & ~(S_IWUSR | S_IWGRP | S_IWOTH)) != 0)
        return Result::FromErrno("cannot make read-only", actual, errno);
    return Result::Success();
}

bool IsPlainFile(std::string_view path)
{
    struct stat st {};
    return ::lstat(ActualPath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> LinkedPath(std::string_view path)
{
    // As many links as the system itself follows before it gives up (ELOOP).
    constexpr int kMostLinks = 40;
    std::string at = ActualPath(path);
    // A chain of 40 links still reaches its end on the last look; a longer one, or links that go
    // round, falls out of the loop to nullopt.
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat st {};
        // A name that is not there is an answer too: a dangling link gives the path it points to.
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return at;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(at.c_str(), target.data(), target.size());
        // readlink cuts a long target without an error, so a full buffer is taken as cut.
        if (length < 0 || static_cast<std::size_t>(length) >= target.size())
            return std::nullopt;
        target.resize(static_cast<std::size_t>(length));
        // A relative target counts from the link's own folder: "/a/b/x" linking to "../c/y" leads
        // to "/a/b/../c/y".
        at = ActualPath(target.starts_with('/') ? target : FolderOf(at) + target);
    }
    return std::nullopt;
}

std::optional<std::string> FileDigest(std::string_view path)
{
    QFile file(QFile::decodeName(QByteArray::fromStdString(ActualPath(path))));
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // The hash reads from the open file itself, so the file is not first held whole in memory.
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return std::nullopt;
    return hash.result().toHex().toStdString();
}

std::optional<std::uint64_t> FileSize(std::string_view path)
{
    const auto st = Status(path);
    if (!st || S_ISDIR(st->st_mode))
        return std::nullopt;
    return static_cast<std::uint64_t>(st->st_size);
}

std::optional<std::int64_t> ModificationTime(std::string_view path)
{
    const auto st = Status(path);
    if (!st)
        return std::nullopt;
    return static_cast<std::int64_t>(st->st_mtim.tv_sec);
}

std::optional<FileStamp> StampOf(std::string_view path)
{
    const auto st = Status(path);
    if (!st)
        return std::nullopt;
    // Whole nanoseconds: 2 s and 5 ns become 2000000005. The size beside it tells apart two writes
    // with the same time but different lengths.
    return FileStamp{static_cast<std::int64_t>(st->st_mtim.tv_sec) * 1'000'000'000 + st->st_mtim.tv_nsec,
                     static_cast<std::int64_t>(st->st_size)};
}

bool IsFolder(std::string_view path)
{
    const auto st = Status(path);
    return st && S_ISDIR(st->st_mode);
}

} // namespace sys
