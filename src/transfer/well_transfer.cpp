#include "transfer/WellTransfer.h"

int WellTransfer::CopyWellFileToFolder(std::string_view extension, std::string_view folder)
{
    // Not yet built: copies the well file to the folder or the live-update folder.
    return 0;
}

void WellTransfer::AutoBackupWellFiles(std::string_view reason, bool toBackupDrive)
{
    // Not yet built: copies the well's record files into the backup folder while drilling.
}
