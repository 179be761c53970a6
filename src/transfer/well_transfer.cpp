#include "transfer/WellTransfer.h"

#include "app/LogWindow.h"

LogWindow& WellTransfer::win() { return static_cast<LogWindow&>(*this); }
const LogWindow& WellTransfer::win() const { return static_cast<const LogWindow&>(*this); }

int WellTransfer::ArchiveWell()
{
    // Not yet built: zips the well's files into the archives folder.
    return 0;
}

int WellTransfer::ApplyPartialUpdates(std::string_view)
{
    // Not yet built: appends partial update files to their record files and deletes them.
    return 0;
}

int WellTransfer::CheckReceivedPackages(std::string_view)
{
    // Not yet built: applies the update packages found in the receive folder.
    return 0;
}

int WellTransfer::RenameReceivedPicture()
{
    // Not yet built: offers to rename a picture of the well that arrived in a package.
    return 0;
}

void WellTransfer::TransferTimerTick()
{
    // Not yet built: shared-folder synchronisation, PDF hand-off, shared well reload, caption.
}

void WellTransfer::CmRemoteMonitorSetup()
{
    // Not yet built: runs the remote monitor setup.
}

void WellTransfer::CmArchiveAll()
{
    // Not yet built: zips the well's files into the archives folder.
}

void WellTransfer::CmLiveUpdateSetup()
{
    // Not yet built: runs the live update configuration.
}
