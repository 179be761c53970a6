// Backup drives on this machine: "C:\" stands for the data folder's backup folder; each mounted external volume gets a
// drive letter that the registry's folders key maps, so the well settings keep a letter.
#include "transfer/backup/BackupDrives.h"

#include <QStorageInfo>

#include <algorithm>
#include <map>

#include "platform/sys/FileOps.h"
#include "platform/sys/Folders.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "transfer/TransferFolders.h"
#include "transfer/WellTransfer.h"
#include "wellfile/WellStore.h"

namespace transfer {

namespace {

constexpr std::size_t kMostDrivesListed = 9;
constexpr std::string_view kVolumeRoots[] = {"/media/", "/run/media/", "/mnt/"};

bool UnderVolumeRoot(std::string_view folder)
{
    return std::any_of(std::begin(kVolumeRoots), std::end(kVolumeRoots),
                       [&](std::string_view prefix) { return folder.starts_with(prefix); });
}

std::string DriveText(char letter)
{
    return std::string(1, letter) + ":\\";
}

// The disk's "removable" flag of sysfs: a partition's disk holds it one folder up.
bool RemovableDevice(const QByteArray& device)
{
    const std::string path = device.toStdString();
    if (!path.starts_with("/dev/"))
        return false;
    const std::string block = "/sys/class/block/" + path.substr(5);
    for (const std::string& flag : {block + "/removable", block + "/../removable"})
        if (const auto text = sys::ReadWholeFile(flag))
            return !text->empty() && text->front() == '1';
    return false;
}

// Letters D to Z that the folders key maps, with their folders.
std::map<char, std::string> MappedLetters()
{
    std::map<char, std::string> mapped;
    for (char letter = 'D'; letter <= 'Z'; ++letter)
        if (std::string folder = sys::MappedDriveFolder(letter); !folder.empty())
            mapped.emplace(letter, std::move(folder));
    return mapped;
}

// The letter of the volume's folder, or a free one mapped to it now; 0 when none is free.
char LetterOfVolume(std::map<char, std::string>& mapped, const std::string& folder)
{
    for (const auto& [letter, mappedFolder] : mapped)
        if (SameFolder(mappedFolder, folder))
            return letter;
    for (char letter = 'D'; letter <= 'Z'; ++letter) {
        if (mapped.contains(letter))
            continue;
        if (!sys::MapDriveFolder(letter, folder))
            return 0;
        mapped.emplace(letter, folder);
        return letter;
    }
    return 0;
}

} // namespace

bool IsLocalDrive(std::string_view drive)
{
    return drive.empty() || (drive.front() & ~0x20) == 'C';
}

bool ListedDrive(const std::vector<std::string>& drives, std::string_view drive)
{
    return std::any_of(drives.begin(), drives.end(),
                       [&](const std::string& listed) { return sys::EqualsNoCase(listed, drive); });
}

std::string BackupFolder(const WellStore& w, std::string_view drive)
{
    if (IsLocalDrive(drive))
        return w.dataFolder + "backup/";
    return sys::JoinPath(sys::NativePath(drive), w.wellBaseName) + "/";
}

std::string DriveLabel(const WellStore& w, std::string_view drive)
{
    if (IsLocalDrive(drive))
        return BackupFolder(w, drive);
    return sys::NativePath(drive) + "  (" + std::string(drive) + ")";
}

std::vector<BackupVolume> MountedBackupVolumes()
{
    std::vector<BackupVolume> volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const std::string root = volume.rootPath().toStdString() + "/";
        if (!UnderVolumeRoot(root) || !volume.isValid() || !volume.isReady() || volume.isReadOnly())
            continue;
        volumes.push_back({root, RemovableDevice(volume.device())});
    }
    std::stable_partition(volumes.begin(), volumes.end(),
                          [](const BackupVolume& v) { return v.removable; });
    return volumes;
}

} // namespace transfer

int WellTransfer::ListLogicalDrives()
{
    driveList = {std::string(transfer::kLocalDrive)};
    removableDrives.clear();
    std::map<char, std::string> mapped = transfer::MappedLetters();
    for (const transfer::BackupVolume& volume : transfer::MountedBackupVolumes()) {
        const char letter = transfer::LetterOfVolume(mapped, volume.folder);
        if (letter == 0 || driveList.size() >= transfer::kMostDrivesListed)
            continue;
        driveList.push_back(transfer::DriveText(letter));
        if (volume.removable)
            removableDrives.push_back(driveList.back());
    }
    // A letter mapped by hand to a folder (a network share, say) counts while the folder is
    // there; a volume's letter stays mapped after it is unplugged and then is not listed.
    for (const auto& [letter, folder] : mapped) {
        const std::string drive = transfer::DriveText(letter);
        if (driveList.size() < transfer::kMostDrivesListed && !transfer::UnderVolumeRoot(folder) &&
            sys::IsFolder(folder) &&
            !transfer::ListedDrive(driveList, drive))
            driveList.push_back(drive);
    }
    return static_cast<int>(driveList.size());
}
