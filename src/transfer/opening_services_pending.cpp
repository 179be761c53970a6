// Services the well opening calls before this subsystem builds them.
#include "app/LogWindow.h"

void WellTransfer::StartRemoteMonitor()
{
    // Not yet built: starts the remote monitor and its timer.
}
