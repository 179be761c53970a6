// The window's side of transfer's aim of the package copies.
#include "app/transfer/WindowPackageCopies.h"

#include "app/LogWindow.h"
#include "wits/Wits.h"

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
