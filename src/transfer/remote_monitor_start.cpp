// Services the well opening calls before this subsystem builds them.
#include "app/LogWindow.h"

void WellTransfer::StartRemoteMonitor()
{
    // Not yet built: starts the remote monitor and its timer.
}

void WellTransfer::CopyLayoutFilesToDataDir(int)
{
    // Not yet built: copies the shared well's layout files into the data folder.
}
