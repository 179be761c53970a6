#include "platform/sys/RunningCopiesLock.h"

#include "platform/sys/FileOps.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Paths.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace sys {

RunningCopiesLock::~RunningCopiesLock()
{
    Release();
}

std::string RunningCopiesLock::DefaultPath()
{
    return JoinPath(FolderPath(Folder::UserConfig), "running.lock");
}

bool RunningCopiesLock::Acquire(std::string_view lockPath)
{
    Release();
    error_.clear();
    const std::string path = NativePath(lockPath);
    if (Result made = CreateFolders(FolderOf(path)); !made) {
        error_ = made.error;
        return true;
    }
    // Close-on-exec: a viewer started by this copy must not keep the lock after it ends.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error_ = "cannot open " + path + ": " + std::strerror(errno);
        return true;
    }
    int locked;
    while ((locked = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked == 0) {
        fd_ = fd;
        return true;
    }
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK)
        return false;
    error_ = "cannot lock " + path + ": " + std::strerror(err);
    return true;
}

void RunningCopiesLock::Release()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

} // namespace sys
