// The backup folder of the well's second copies, and a report file copied there once it has
// grown past its copy.
#include "app/shell/BackupFolder.h"

#include "app/LogWindow.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"
#include "platform/sys/NoCase.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/datafolder/DataFolders.h"

std::string WellBackupFolder(const LogWindow& w)
{
    // The backup setting names the program's own drive when it holds no other place.
    const std::string_view setting = FixedText(w.wellSettings.backupDrive);
    if (setting.empty() || sys::EqualsNoCase(setting, "C:\\"))
        return DataSubfolder(w.dataFolder, kBackupFolderName);
    return sys::NativePath(setting);
}

int LogWindow::BackupFileIfGrown(std::string_view extension, int64_t minimumSize)
{
    const std::string name = wellBaseName + std::string(extension);
    const std::string source = sys::JoinPath(dataFolder, name);
    const std::string folder = sys::JoinPath(WellBackupFolder(*this), wellBaseName);
    const std::string target = sys::JoinPath(folder, name);
    const auto sourceSize = sys::FileSize(source);
    if (!sourceSize || static_cast<int64_t>(*sourceSize) < minimumSize)
        return 1;
    const uint64_t targetSize = sys::FileSize(target).value_or(0);
    if (targetSize >= *sourceSize)
        return 1;
    // A failed copy is silent: the next report tries again.
    (void)sys::CreateFolders(folder);
    (void)sys::CopyFile(source, target, true);
    return 1;
}
