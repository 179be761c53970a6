// Opening a cuttings picture, clicked on its marker, with the configured opener.
#include "app/LogWindow.h"
#include "app/shell/ShellOpenFile.h"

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
    SayPictureNotOpened(pictureFolder + hits.pictures[static_cast<std::size_t>(index)].fileName);
    return 0;
}
