// The window's side of transfer's package copies: the copy threads the WITS link keeps.
#include "app/transfer/WindowPackageCopies.h"

#include "app/LogWindow.h"
#include "wits/Wits.h"

namespace {

// The copy thread kind that carries the update package.
constexpr int kPackageCopyKind = 0;

} // namespace

// The window's own paths are stored first because the remote paths are worked out from the window
// afterwards. With no WITS link only the window's paths change.
void WindowPackageCopies::AimPackageCopies(const std::string& stagingFolder,
                                           const std::string& targetFolder)
{
    window_.acquisition.packageStagingPath = stagingFolder;
    window_.acquisition.packageTargetPath = targetFolder;
    if (window_.acquisition.witsLink) {
        window_.acquisition.witsLink->remoteStagingPath = RemoteStagingPath(window_);
        window_.acquisition.witsLink->remoteTargetPath = RemoteTargetPath(window_);
    }
}

PackageCopies::Aim WindowPackageCopies::PackageCopyAim() const
{
    return {window_.acquisition.packageStagingPath, window_.acquisition.packageTargetPath};
}

// The arrival flag is cleared before the thread starts; clearing it later could wipe out the mark
// of a copy that had already finished. Unlike AimPackageCopies, this leaves the link's remote
// paths as they are.
bool WindowPackageCopies::StartPackageCopy(const Aim& aim)
{
    window_.acquisition.packageStagingPath = aim.stagingPath;
    window_.acquisition.packageTargetPath = aim.targetPath;
    *window_.acquisition.packageCopied = false;
    // Only a result of 1 counts as started; every other value becomes false.
    return window_.acquisition.StartFileCopyThread(kPackageCopyKind) == 1;
}

void WindowPackageCopies::EndPackageCopy()
{
    window_.acquisition.EndFileCopyThread(kPackageCopyKind);
}

// Reads the flag atomically and returns at once, without waiting for the copy thread.
bool WindowPackageCopies::PackageArrived() const
{
    return window_.acquisition.packageCopied->load();
}
