// The window's side of transfer's questions of drilling mode.
#include "app/transfer/WindowDrillingRun.h"

#include "app/LogWindow.h"
#include "drilling/Driller.h"

std::optional<DrillingRun::PackagePace> WindowDrillingRun::UpdatePackagePace() const
{
    if (!window_.driller)
        return std::nullopt;
    return PackagePace{window_.driller->updatePackageIntervalFt,
                       window_.driller->packageFeetToSend};
}

void WindowDrillingRun::SetUpdatePackagePace(const PackagePace& pace)
{
    if (!window_.driller)
        return;
    window_.driller->updatePackageIntervalFt = pace.intervalFt;
    window_.driller->packageFeetToSend = pace.feetToSend;
}

std::optional<std::string> WindowDrillingRun::RigActivity() const
{
    if (!window_.driller)
        return std::nullopt;
    return window_.RigActivityName();
}

int32_t WindowDrillingRun::LastBackupDepth() const
{
    return window_.lastBackupDepth;
}

void WindowDrillingRun::SetLastBackupDepth(int32_t depth)
{
    window_.lastBackupDepth = depth;
}
