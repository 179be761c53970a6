#include "platform/sys/LockFile.h"

#include "platform/sys/Paths.h"
#include "platform/sys/User.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sys {

namespace {

// A holder's own words are a line of a person's name, a host and a number; more is not read.
constexpr std::size_t kLongestHolderText = 200;
// A lock file removed by its holder between our open and our lock is opened again.
constexpr int kAttempts = 20;
// A copy that only looks whether the lock is held holds it shared for an instant: a lock found
// busy is tried again over this long before it counts as another copy's.
constexpr int kBusyTries = 10;
constexpr useconds_t kBusyPauseUs = 2000;

int FlockRetrying(int fd, int operation)
{
    int result;
    while ((result = ::flock(fd, operation)) != 0 && errno == EINTR) {
    }
    return result;
}

// What the holder wrote, printable characters only.
std::string HolderText(int fd)
{
    char bytes[kLongestHolderText];
    const ssize_t n = ::pread(fd, bytes, sizeof bytes, 0);
    std::string text;
    for (ssize_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == '\n')
            break;
        if (c >= 0x20 && c != 0x7f)
            text += static_cast<char>(c);
    }
    return text;
}

// The path still names the file the lock was taken on: a holder that let go may have removed it.
bool StillNamed(int fd, const std::string& path)
{
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

} // namespace

LockFile::~LockFile()
{
    Release(false);
}

LockFile::Outcome LockFile::Take(std::string_view path, std::string_view holder)
{
    Release(false);
    error_.clear();
    holder_.clear();
    path_ = NativePath(path);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // A file another user made may be ours to read only; a read lock file still locks.
        int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        const bool writable = fd >= 0;
        int refused = fd < 0 ? errno : 0;
        bool missing = false;
        if (fd < 0 && errno == EACCES) {
            fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
            // Not there and not ours to make: the folder's permission is the reason.
            missing = fd < 0 && errno == ENOENT;
            if (fd < 0 && !missing)
                refused = errno;
        }
        if (fd < 0) {
            error_ = (missing ? "cannot make " : "cannot open ") + path_ + ": " +
                     std::strerror(refused);
            return Outcome::Failed;
        }
        int locked = FlockRetrying(fd, LOCK_EX | LOCK_NB);
        for (int busy = 1; locked != 0 && errno == EWOULDBLOCK && busy < kBusyTries; ++busy) {
            ::usleep(kBusyPauseUs);
            locked = FlockRetrying(fd, LOCK_EX | LOCK_NB);
        }
        if (locked != 0) {
            const int err = errno;
            holder_ = HolderText(fd);
            ::close(fd);
            if (err == EWOULDBLOCK)
                return Outcome::HeldElsewhere;
            error_ = "cannot lock " + path_ + ": " + std::strerror(err);
            return Outcome::Failed;
        }
        if (!StillNamed(fd, path_)) {
            ::close(fd);
            continue;
        }
        fd_ = fd;
        if (writable && ::ftruncate(fd, 0) == 0)
            (void)!::pwrite(fd, holder.data(), holder.size(), 0);
        return Outcome::Taken;
    }
    error_ = "cannot lock " + path_ + ": it is removed as often as it is made";
    return Outcome::Failed;
}

LockFile::Look LockFile::LookAt(std::string_view path, std::string& holder)
{
    const std::string native = NativePath(path);
    const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // No such file, nor one a name that long could have.
        if (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG)
            return Look::Free;
        holder = "cannot open " + native + ": " + std::strerror(errno);
        return Look::Unreadable;
    }
    // Shared, and let go at once: a taker finding it busy meanwhile tries again (Take).
    const bool held = FlockRetrying(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (held)
        holder = HolderText(fd);
    ::close(fd);
    return held ? Look::Held : Look::Free;
}

void LockFile::Release(bool removeFile)
{
    if (fd_ < 0)
        return;
    // Removed while still locked: a copy that opened it meanwhile sees it gone and opens anew.
    if (removeFile && StillNamed(fd_, path_))
        (void)::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
}

std::string ThisProcessAsHolder()
{
    char host[HOST_NAME_MAX + 1] = {};
    if (::gethostname(host, sizeof host - 1) != 0)
        host[0] = '\0';
    std::string text = UserName();
    if (host[0] != '\0')
        text += std::string(" on ") + host;
    return text + " (process " + std::to_string(::getpid()) + ")";
}

} // namespace sys
