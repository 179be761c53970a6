// Drilling mode keeps a second copy of some well files on the backup drive of the settings.
#include "wellfile/WellStore.h"
#include "platform/sys/NoCase.h"
#include "wellfile/records/FixedText.h"

void WellStore::CopyToBackupDrive(std::string_view extension)
{
    WELLSETTINGS settings;
    LoadWellSettings(settings);
    const std::string_view drive = FixedText(settings.backupDrive);
    // "C:\" is the program's own drive: no second copy there.
    if (drive.empty() || sys::EqualsNoCase(drive, "C:\\"))
        return;
    listener_.WellFileToCopy(extension, std::string(drive) + wellBaseName + "\\");
}
