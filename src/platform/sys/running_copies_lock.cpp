#include "platform/sys/RunningCopiesLock.h"

#include "platform/sys/FileOps.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Paths.h"

namespace sys {

std::string RunningCopiesLock::DefaultPath()
{
    return JoinPath(FolderPath(Folder::UserConfig), "running.lock");
}

bool RunningCopiesLock::Acquire(std::string_view lockPath)
{
    // The configuration folder of a first run is not there yet.
    (void)CreateFolders(FolderOf(NativePath(lockPath)));
    return lock_.Take(lockPath, ThisProcessAsHolder()) != LockFile::Outcome::HeldElsewhere;
}

} // namespace sys
