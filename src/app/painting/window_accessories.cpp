// The window's lithology accessories: the renderer reads their bitmaps, the window makes their
// folder in the data folder for the user to fill.
#include "app/LogWindow.h"
#include "paint/page/PictureNames.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"

int LogWindow::LoadAccessoryBitmaps()
{
    if (ReadAccessoryBitmaps())
        return 1;
    (void)sys::CreateFolders(sys::JoinPath(dataFolder, kAccessoryFolderName));
    return 0;
}
