// Opening a cuttings picture, clicked on its marker, with the configured opener.
#include "app/LogWindow.h"
#include "app/shell/ShellOpenFile.h"

// Checks the index itself, so a negative or outdated one gives false. No separator is added in
// joining, so pictureFolder has to bring its own.
bool LogWindow::ShellOpenPicture(int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= pageHits.pictures.size())
        return false;
    const std::string& name = pageHits.pictures[static_cast<std::size_t>(index)].fileName;
    return ShellOpenFile(*this, pictureFolder + name);
}

int LogWindow::OpenPictureInPaint(int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= pageHits.pictures.size())
        return 0;
    // False can also mean a bad index, which the check above has ruled out before the message
    // reads the list.
    if (ShellOpenPicture(index))
        return 1;
    SayPictureNotOpened(pictureFolder +
                        pageHits.pictures[static_cast<std::size_t>(index)].fileName);
    return 0;
}
