// The window's side of transfer's package copies: the copy threads the WITS link keeps.
#include "app/transfer/WindowPackageCopies.h"

#include "app/LogWindow.h"
#include "wits/Wits.h"

namespace {

// The copy thread kind that carries the update package.
constexpr int kPackageCopyKind = 0;

} // namespace

void WindowPackageCopies::AimPackageCopies(const std::string& stagingFolder,
                                           const std::string& targetFolder)
{
    window_.packageStagingPath = stagingFolder;
    window_.packageTargetPath = targetFolder;
    if (window_.witsLink) {
        window_.witsLink->remoteStagingPath = RemoteStagingPath(window_);
        window_.witsLink->remoteTargetPath = RemoteTargetPath(window_);
    }
}

PackageCopies::Aim WindowPackageCopies::PackageCopyAim() const
{
    return {window_.packageStagingPath, window_.packageTargetPath};
}

bool WindowPackageCopies::StartPackageCopy(const Aim& aim)
{
    window_.packageStagingPath = aim.stagingPath;
    window_.packageTargetPath = aim.targetPath;
    *window_.packageCopied = false;
    return window_.StartFileCopyThread(kPackageCopyKind) == 1;
}

void WindowPackageCopies::EndPackageCopy()
{
    window_.EndFileCopyThread(kPackageCopyKind);
}

bool WindowPackageCopies::PackageArrived() const
{
    return window_.packageCopied->load();
}
