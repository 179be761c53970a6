/*
 * Replaces files whole, by filling a hidden temporary beside the target and renaming it into
 * place. An AtomicWriter is used in a fixed order: the constructor resolves the path and creates
 * the temporary, Write and SeekTo fill it, and Commit sets the time, flushes, closes, renames and
 * flushes the folder. A failure is kept in state_, stops the steps after it and is what Commit
 * returns. Temporary folders share the same naming, by which later runs recognise and remove what
 * was left behind. Appending is the exception and writes in place.
 */
#include "platform/sys/FileWrite.h"

#include "platform/sys/CaseLookup.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"
#include "platform/sys/RunningCopiesLock.h"
#include "platform/sys/WellLock.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <time.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace sys {

namespace {

// Counts the copy's mark and the random letters together.
constexpr std::size_t kTemporarySuffix = 6;
// The longest name a folder takes (NAME_MAX): a temporary keeps as much of its target's name as
// fits beside the "." and the "~" suffix, so that a file of any name can be written.
constexpr std::size_t kLongestName = 255;
// 255 - 1 - 1 - 6 = 247 bytes of the target's name, so the longest temporary name is again exactly
// 255.
constexpr std::size_t kLongestKeptName = kLongestName - 1 - 1 - kTemporarySuffix;
// IsTemporaryName accepts nothing else in the last six places, so a copy's mark must be made of
// these characters too.
constexpr char kTemporaryLetters[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// Taken before main: temporary files older than this belong to no write of this process.
const timespec kProcessStart = [] {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now;
}();

// Strict: of two equal times neither is older.
bool Older(const timespec& a, const timespec& b)
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// Returns 0 or the errno of the write that failed.
int WriteAll(int fd, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        // write may take fewer bytes than it was given, so the loop moves on by what was taken
        // until nothing is left.
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}

// A hidden name ending in this copy's mark and random letters, so that no pattern the program
// searches for with an extension ("*.dvw", "*.5??") takes a temporary file for one of its own,
// and another copy on the same folder sees whose write it is.
std::string TemporaryName(const std::string& target)
{
    // For "data/log.txt" this gives "data/.log.txt~" and six more characters. Staying in the
    // target's folder keeps the later rename within one folder.
    return JoinPath(FolderOf(target), "." + NameOf(target).substr(0, kLongestKeptName) + "~" +
                                          ThisCopyMark() +
                                          TemporaryLetters(kTemporarySuffix - kCopyMarkLength));
}

// The mark of the copy whose write left a temporary of that name.
std::string_view CopyMarkOf(std::string_view temporaryName)
{
    // The name must have passed IsTemporaryName: with fewer than six characters the subtraction
    // would wrap round and substr would throw.
    return temporaryName.substr(temporaryName.size() - kTemporarySuffix, kCopyMarkLength);
}

// Removes a temporary folder's entries below it, then the folder itself; links are removed
// as links. True when the folder went.
bool RemoveTree(int parentFd, const char* name)
{
    // O_NOFOLLOW makes the open fail on a symbolic link, so the removal never walks into a folder
    // outside the tree.
    const int fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    // On success the stream owns fd and closedir closes it; only when this fails is fd closed by
    // hand.
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return false;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view inner = entry->d_name;
        if (inner == "." || inner == "..")
            continue;
        struct stat info {};
        if (::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        // Failures below are ignored here, because an entry that stays makes the final removal of
        // the folder fail, and that gives false.
        if (S_ISDIR(info.st_mode))
            (void)RemoveTree(fd, entry->d_name);
        else
            (void)::unlinkat(fd, entry->d_name, 0);
    }
    ::closedir(dir);
    return ::unlinkat(parentFd, name, AT_REMOVEDIR) == 0;
}

// A rename changes the folder, not the file, so the folder needs its own flush for the new name to
// last through a crash.
Result FlushFolder(const std::string& target)
{
    const std::string folder = FolderOf(target).empty() ? "." : FolderOf(target);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return Result::FromErrno("cannot open folder", folder, errno);
    const int failed = ::fsync(fd) != 0 ? errno : 0;
    ::close(fd);
    // EINVAL comes from filesystems that cannot flush a folder, and is no failure of the write.
    if (failed != 0 && failed != EINVAL)
        return Result::FromErrno("cannot flush folder", folder, failed);
    return Result::Success();
}

// The file a chain of symbolic links ends at (which may not exist yet); the path itself when it
// is no link. A loop is left to the write, which reports it.
std::string LinkedFile(const std::string& path)
{
    constexpr int kMostLinks = 40;
    std::string file = path;
    for (int i = 0; i < kMostLinks; ++i) {
        struct stat info {};
        if (::lstat(file.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return file;
        std::string named(PATH_MAX, '\0');
        const ssize_t size = ::readlink(file.c_str(), named.data(), named.size());
        if (size <= 0)
            return file;
        // readlink writes no terminating zero; its return value is the only length there is.
        named.resize(static_cast<std::size_t>(size));
        // A relative link counts from the folder that holds it, not from the current folder: "a/b"
        // naming "c" leads to "a/c".
        file = named.front() == '/' ? named : JoinPath(FolderOf(file), named);
    }
    return file;
}

} // namespace

// Each thread has its own generator, so no lock is needed.
std::string TemporaryLetters(std::size_t count)
{
    thread_local std::mt19937 noise{std::random_device{}()};
    // The array's size includes the terminating zero: 63 bytes hold 62 characters, with indices 0
    // to 61, and both bounds of the distribution are inclusive.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kTemporaryLetters - 2);
    std::string letters;
    for (std::size_t i = 0; i < count; ++i)
        letters += kTemporaryLetters[pick(noise)];
    return letters;
}

// written_ is worked out from target_, so target_ must stay declared before it in the class.
// Nothing is thrown for a refusal: it waits in state_, where Write and Commit find it.
AtomicWriter::AtomicWriter(std::string_view path)
    : target_(ActualPath(path)), written_(LinkedFile(target_))
{
    // With a symbolic link the two names differ, and either may be refused.
    for (const std::string* file : {&target_, &written_}) {
        if (Result refused = RefuseWriteToHeldWell(*file); !refused) {
            state_ = std::move(refused);
            return;
        }
    }
    if (Result refused = RefuseWriteOverUnreadable(written_); !refused) {
        state_ = std::move(refused);
        return;
    }
    struct stat old {};
    const bool replacing = ::stat(written_.c_str(), &old) == 0;
    // O_EXCL fails with EEXIST when the name is taken, and then another name is drawn, up to 100
    // times. Any other error would only repeat, so it ends the loop.
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        temp_ = TemporaryName(written_);
        fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST)
            break;
    }
    if (fd_ < 0) {
        state_ = Result::FromErrno("cannot create a temporary file for", target_, errno);
        // After EEXIST this name belongs to someone else's file; cleared, it cannot be unlinked by
        // Abandon.
        temp_.clear();
        return;
    }
    // The temporary was made with 0666 less the umask. The mask 07777 carries over the set-id and
    // sticky bits besides the nine permission bits.
    if (replacing && ::fchmod(fd_, old.st_mode & 07777) != 0)
        state_ = Result::FromErrno("cannot set the permissions of", target_, errno);
}

// A writer dropped without Commit leaves the target as it was and takes its temporary away.
AtomicWriter::~AtomicWriter()
{
    Abandon();
}

bool AtomicWriter::Write(const void* data, std::size_t size)
{
    if (!state_)
        return false;
    if (const int err = WriteAll(fd_, data, size); err != 0)
        state_ = Result::FromErrno("cannot write", target_, err);
    return state_.ok;
}

// Counts from the start of the file. Writing after a seek past the end leaves zeros in between.
bool AtomicWriter::SeekTo(std::uint64_t offset)
{
    if (!state_)
        return false;
    if (::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0)
        state_ = Result::FromErrno("cannot write", target_, errno);
    return state_.ok;
}

// 0 is also the answer when no temporary is open.
std::uint64_t AtomicWriter::Offset() const
{
    const off_t at = fd_ < 0 ? -1 : ::lseek(fd_, 0, SEEK_CUR);
    return at < 0 ? 0 : static_cast<std::uint64_t>(at);
}

// Only remembered here: set at once, the time would be changed again by the next write.
void AtomicWriter::SetModificationTime(const timespec& time)
{
    hasTime_ = true;
    time_ = time;
}

Result AtomicWriter::Commit(bool overwrite)
{
    // A successful Commit leaves fd_ at -1 with state_ still good, which is how a second call is
    // told apart and refused.
    if (fd_ < 0 && state_)
        state_ = Result::Failure("already committed: " + target_);
    if (state_ && hasTime_) {
        // UTIME_OMIT leaves the access time alone; the second entry is the modification time.
        const timespec times[2] = {{0, UTIME_OMIT}, time_};
        if (::futimens(fd_, times) != 0)
            state_ = Result::FromErrno("cannot set the time of", target_, errno);
    }
    // The contents must reach the disk before the rename, or a crash could leave the target's name
    // on an incomplete file.
    if (state_ && ::fsync(fd_) != 0)
        state_ = Result::FromErrno("cannot flush", target_, errno);
    if (state_) {
        const int closed = ::close(fd_);
        // Reset even when close fails: Linux has released the number by then, and closing it again
        // could hit a file another thread has just opened.
        fd_ = -1;
        if (closed != 0)
            state_ = Result::FromErrno("cannot write", target_, errno);
    }
    if (state_) {
        // Renames over written_, not target_, so a symbolic link stays a link and the file it
        // leads to is replaced.
        const int renamed = overwrite ? ::rename(temp_.c_str(), written_.c_str())
                                      : ::renameat2(AT_FDCWD, temp_.c_str(), AT_FDCWD,
                                                    written_.c_str(), RENAME_NOREPLACE);
        if (renamed != 0)
            state_ = Result::FromErrno("cannot replace", target_, errno);
        else
            temp_.clear();
    }
    // A failure from here on is reported although the new contents already stand under the
    // target's name.
    if (state_)
        state_ = FlushFolder(written_);
    Abandon();
    return state_;
}

// Resets both members, so a repeated call does nothing; the destructor makes one after each
// Commit.
void AtomicWriter::Abandon()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temp_.empty())
        ::unlink(temp_.c_str());
    temp_.clear();
}

Result ReplaceFile(std::string_view path, const void* data, std::size_t size)
{
    AtomicWriter writer(path);
    // A failed write is kept for Commit, which reports it.
    (void)writer.Write(data, size);
    return writer.Commit();
}

Result ReplaceFile(std::string_view path, std::string_view bytes)
{
    return ReplaceFile(path, bytes.data(), bytes.size());
}

// When the bytes match, the file is not written at all, so its modification time stays.
Result ReplaceFileUnlessSame(std::string_view path, std::string_view bytes)
{
    // Only a file of the same size is read to compare: one of another size differs anyway.
    if (FileSize(path) == bytes.size()) {
        const std::optional<std::string> held = ReadWholeFile(path);
        if (held && *held == bytes)
            return Result::Success();
    }
    return ReplaceFile(path, bytes);
}

// With the prefix "log.txt" at least 1 + 7 + 1 + 6 = 15 characters are needed, as in
// ".log.txt~Ab3dE9". A longer name passes too, so the prefix may be just the beginning of the
// target's name.
bool IsTemporaryName(std::string_view name, std::string_view prefix)
{
    // Cut as TemporaryName cuts, or the temporaries of very long names would not be recognised.
    prefix = prefix.substr(0, kLongestKeptName);
    const std::size_t least = 1 + prefix.size() + 1 + kTemporarySuffix;
    if (name.size() < least || name[0] != '.' || name.substr(1, prefix.size()) != prefix)
        return false;
    const std::string_view tail = name.substr(name.size() - kTemporarySuffix - 1);
    return tail[0] == '~' && tail.substr(1).find_first_not_of(kTemporaryLetters) == std::string_view::npos;
}

// The path returned ends in "/". An empty string means failure, and only then is *failure written;
// it may be null.
std::string CreateTemporaryFolder(std::string_view target, Result* failure)
{
    const std::string actual = ActualPath(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string folder = TemporaryName(actual);
        if (::mkdir(folder.c_str(), 0777) == 0)
            return folder + "/";
        if (errno != EEXIST)
            break;
    }
    if (failure)
        *failure = Result::FromErrno("cannot make a folder in", FolderOf(actual), errno);
    return {};
}

bool RemoveTemporaryFolder(std::string_view folder)
{
    std::string path(folder);
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    // Keeps a mistaken path from being emptied: only a folder named like a temporary is removed.
    if (!IsTemporaryName(NameOf(path)))
        return false;
    const std::string parent = FolderOf(path).empty() ? "." : FolderOf(path);
    const int fd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool removed = RemoveTree(fd, NameOf(path).c_str());
    ::close(fd);
    return removed;
}

// Returns how many entries went; a folder that cannot be opened counts as 0.
int RemoveAbandonedTemporaries(std::string_view folder, std::string_view prefix)
{
    const std::string path = folder.empty() ? std::string(".") : ActualPath(folder);
    DIR* dir = ::opendir(path.c_str());
    if (!dir)
        return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!IsTemporaryName(name, prefix))
            continue;
        struct stat info {};
        // An entry is spared if it changed since this process started, as it may be one of our own
        // writes, or if its mark belongs to another copy that is running.
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !Older(info.st_mtim, kProcessStart) || MarkOfAnotherRunningCopy(CopyMarkOf(name)))
            continue;
        // Folders go with their contents and regular files are unlinked; links and other kinds
        // stay. Only what really went is counted.
        if (S_ISDIR(info.st_mode) ? RemoveTree(::dirfd(dir), entry->d_name)
                                  : S_ISREG(info.st_mode) && ::unlinkat(::dirfd(dir), entry->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

// Writes straight to the file, so a failure midway leaves the bytes already appended. The file is
// created if missing.
Result AppendToFile(std::string_view path, const void* data, std::size_t size)
{
    const std::string target = ActualPath(path);
    if (Result refused = RefuseWriteToHeldWell(target); !refused)
        return refused;
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0)
        return Result::FromErrno("cannot open", target, errno);
    const int failed = WriteAll(fd, data, size);
    const int closed = ::close(fd) != 0 ? errno : 0;
    // The file is closed even after a failed write, whose error is reported first as the earlier
    // cause.
    if (failed != 0 || closed != 0)
        return Result::FromErrno("cannot append to", target, failed != 0 ? failed : closed);
    return Result::Success();
}

Result AppendToFile(std::string_view path, std::string_view bytes)
{
    return AppendToFile(path, bytes.data(), bytes.size());
}

// By default SIGXFSZ ends the process; ignored, the write fails with EFBIG, which WriteAll returns
// like other errors.
void TakeFileSizeLimitAsWriteError()
{
    (void)::signal(SIGXFSZ, SIG_IGN);
}

} // namespace sys
