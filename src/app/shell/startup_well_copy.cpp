// The copy of a well opened from the command line into the folder the office keeps it in.
#include "app/LogWindow.h"
#include "wellfile/records/FixedText.h"

void LogWindow::CopyWellToConfiguredFolder()
{
    if (drillingMode)
        return;
    const std::string_view officeFolder = FixedText(emailCopySettings.destinationFolder);
    if ((officeCopyOption || emailCopySettings.copyFiles != 0) && !officeFolder.empty()) {
        CopyWellFilesOld({}, officeFolder, false);
        return;
    }
    const std::string transferFolder = transfer.TransferCopyFolder();
    if (!officeCopyOption && !transferFolder.empty())
        CopyWellFiles({}, transferFolder, false);
}
