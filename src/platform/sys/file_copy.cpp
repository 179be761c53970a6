/*
 * Copies, moves and deletes single files, on paths first resolved by ActualPath. A copy streams an
 * open descriptor into an AtomicWriter, so the target's name changes hands only when Commit
 * renames the finished temporary. A move is tried as a rename and falls back to a copy and a
 * delete when the two ends lie on different filesystems.
 */
#include "platform/sys/FileOps.h"

#include "platform/sys/CaseLookup.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"
#include "platform/sys/WellLock.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sys {

namespace {

// Uses lstat, so a symbolic link and the file it points to are two different entries. False when
// either path does not exist.
bool SameEntry(const std::string& a, const std::string& b)
{
    struct stat sa {}, sb {};
    return ::lstat(a.c_str(), &sa) == 0 && ::lstat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// The descriptor stays the caller's to close, whichever way this returns.
Result CopyOpenFile(int fd, const std::string& source, std::string_view to, bool overwrite)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return Result::FromErrno("cannot read", source, errno);
    if (S_ISDIR(st.st_mode))
        return Result::FromErrno("cannot copy", source, EISDIR);

    AtomicWriter writer(to);
    // An early answer that spares the copying; Commit tests again in the rename, for a target that
    // appears meanwhile.
    if (!overwrite && ::access(writer.Target().c_str(), F_OK) == 0)
        return Result::FromErrno("cannot copy to", writer.Target(), EEXIST);
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Result::FromErrno("cannot read", source, errno);
        if (n == 0)
            break;
        // The writer keeps the failure of a write, so leaving the loop is enough: Commit returns
        // it.
        if (!writer.Write(buffer, static_cast<std::size_t>(n)))
            break;
    }
    // Has to come before Commit, which applies the time after the last write.
    writer.SetModificationTime(st.st_mtim);
    return writer.Commit(overwrite);
}

} // namespace

Result CopyFile(std::string_view from, std::string_view to, bool overwrite)
{
    const std::string source = ActualPath(from);
    const int fd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Result::FromErrno("cannot open", source, errno);
    Result result = CopyOpenFile(fd, source, to, overwrite);
    ::close(fd);
    return result;
}

Result MoveFile(std::string_view from, std::string_view to, bool overwrite)
{
    const std::string source = ActualPath(from);
    std::string target = ActualPath(to);
    if (::access(source.c_str(), F_OK) != 0)
        return Result::FromErrno("cannot move", source, errno);
    // Both ends are tested, since a move takes the source's name away as well as writing the
    // target.
    for (const std::string& end : {source, target})
        if (Result refused = RefuseWriteToHeldWell(end); !refused)
            return refused;

    // Asked for in another case, the target resolves to the source itself: rename to the new
    // spelling.
    const bool caseOnly = SameEntry(source, target);
    if (caseOnly)
        target = JoinPath(FolderOf(target), NameOf(NativePath(to)));
    else if (Result refused = RefuseWriteOverUnreadable(target); !refused)
        return refused;

    // RENAME_NOREPLACE has the kernel refuse an existing target with EEXIST, leaving no gap
    // between a test and the rename.
    const int renamed = (overwrite || caseOnly)
        ? ::rename(source.c_str(), target.c_str())
        : ::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
    if (renamed == 0)
        return Result::Success();
    if (errno != EXDEV)
        return Result::FromErrno("cannot move " + source + " to", target, errno);

    if (Result copied = CopyFile(source, target, overwrite); !copied)
        return copied;
    // Reached only once the copy is committed. If the delete fails, both files exist and its error
    // is returned.
    return DeleteFile(source);
}

Result DeleteFile(std::string_view path)
{
    const std::string actual = ActualPath(path);
    if (Result refused = RefuseWriteToHeldWell(actual); !refused)
        return refused;
    if (::unlink(actual.c_str()) != 0)
        return Result::FromErrno("cannot delete", actual, errno);
    return Result::Success();
}

} // namespace sys
