#pragma once

#include <string>
#include <string_view>
#include <vector>

class WellStore;

// The drives a backup may go to, named by letter as the well settings store them ("E:\").
namespace transfer {

// The local disk: backups to it go into the data folder's "backup" folder.
inline constexpr std::string_view kLocalDrive = "C:\\";
inline constexpr std::string_view kDriveTestFile = "drivetest.cfg";

// True when the drive is the local disk (its letter is C, in any case, or it is empty).
bool IsLocalDrive(std::string_view drive);

// True when the drive is in the list (letters compared without regard to case).
bool ListedDrive(const std::vector<std::string>& drives, std::string_view drive);

// Where backups of the open well go on the drive: the data folder's "backup/" for the local
// disk, else the well's folder on the drive ("E:\W\" as this machine names it).
std::string BackupFolder(const WellStore& w, std::string_view drive);

// The drive as the user is shown it: the folder its backups really go to, with the letter the
// settings keep for a volume ("/media/stick/  (E:\)").
std::string DriveLabel(const WellStore& w, std::string_view drive);

// A mounted volume that may take backups: its folder and whether its disk is removable.
struct BackupVolume {
    std::string folder;
    bool removable = false;
};
// The writable volumes mounted where Linux mounts removable and external disks (/media,
// /run/media, /mnt), removable ones first.
std::vector<BackupVolume> MountedBackupVolumes();

} // namespace transfer
