// The remote monitor: the link between a rig computer and an office computer, kept in the data
// folder's remote-monitor settings.
#include "app/LogWindow.h"
#include "platform/sys/NoCase.h"
#include "wellfile/records/FixedText.h"

void WellTransfer::StartRemoteMonitor()
{
    // Not yet built: starts the remote monitor and its timer.
}

std::string WellTransfer::TransferCopyFolder() const
{
    REMOTEMONCFG settings;
    if (win().LoadTransferSettings(settings) != 1 ||
        settings.copyToDestination == 0)
        return {};
    const std::string_view destination = FixedText(settings.destinationFolder);
    // The setup stores this text when no destination was ever chosen.
    if (destination.empty() || sys::EqualsNoCase(destination, "Not Selected\\") ||
        sys::EqualsNoCase(destination, "Not Selected"))
        return {};
    return std::string(destination);
}
