// The window's side of transfer's questions of drilling mode.
#include "app/transfer/WindowDrillingRun.h"

#include "app/LogWindow.h"
#include "drilling/Driller.h"

// An empty result means there is no driller, which the caller can tell apart from a pace whose
// feet are zero.
std::optional<DrillingRun::PackagePace> WindowDrillingRun::UpdatePackagePace() const
{
    if (!window_.acquisition.driller)
        return std::nullopt;
    return PackagePace{window_.acquisition.driller->updatePackageIntervalFt,
                       window_.acquisition.driller->packageFeetToSend};
}

// Without a driller the pace is dropped, not kept for a later one, so it has to be set again once
// a driller exists.
void WindowDrillingRun::SetUpdatePackagePace(const PackagePace& pace)
{
    if (!window_.acquisition.driller)
        return;
    window_.acquisition.driller->updatePackageIntervalFt = pace.intervalFt;
    window_.acquisition.driller->packageFeetToSend = pace.feetToSend;
}

std::optional<std::string> WindowDrillingRun::RigActivity() const
{
    if (!window_.acquisition.driller)
        return std::nullopt;
    return window_.RigActivityName();
}

// This depth is kept beside the driller, not in it, so reading and setting it work with no driller
// present.
int32_t WindowDrillingRun::LastBackupDepth() const
{
    return window_.acquisition.lastBackupDepth;
}

void WindowDrillingRun::SetLastBackupDepth(int32_t depth)
{
    window_.acquisition.lastBackupDepth = depth;
}
