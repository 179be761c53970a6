#pragma once

#include <string_view>

// Backup, archive, file transfer and live wells: the window's part that copies the well's files
// away (live-update folder, backups, send packages).
class WellTransfer {
public:
    // Copies data folder + base name + extension to folder (the live-update folder of the well
    // settings when folder is empty); 1 when done.
    int CopyWellFileToFolder(std::string_view extension, std::string_view folder);
    // In drilling mode copies the well's record files into the backup folder under names that
    // carry the depth and the time, and journals the reason.
    void AutoBackupWellFiles(std::string_view reason, bool toBackupDrive);
};
