// Opening a cuttings picture, clicked on its marker, with the configured opener.
#include "app/LogWindow.h"
#include "app/shell/ShellOpenFile.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FormatText.h"

bool LogWindow::ShellOpenPicture(int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= hits.pictures.size())
        return false;
    return ShellOpenFile(*this, pictureFolder + hits.pictures[static_cast<std::size_t>(index)].fileName);
}

int LogWindow::OpenPictureInPaint(int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= hits.pictures.size())
        return 0;
    if (ShellOpenPicture(index))
        return 1;
    // The opener is the one program a picture goes to: no editor is looked for anywhere else.
    const std::string path = pictureFolder + hits.pictures[static_cast<std::size_t>(index)].fileName;
    ui::MessageBox(FormatText("%d %s", 2, "ERROR_FILE_NOT_FOUND"), path);
    return 0;
}
