#include "transfer/WellTransfer.h"

#include "app/LogWindow.h"

LogWindow& WellTransfer::win() { return static_cast<LogWindow&>(*this); }
const LogWindow& WellTransfer::win() const { return static_cast<const LogWindow&>(*this); }

void WellTransfer::TransferTimerTick()
{
    // Not yet built: shared-folder synchronisation, PDF hand-off, shared well reload, caption.
}

void WellTransfer::CmRemoteMonitorSetup()
{
    // Not yet built: runs the remote monitor setup.
}

void WellTransfer::CmLiveUpdateSetup()
{
    // Not yet built: runs the live update configuration.
}
