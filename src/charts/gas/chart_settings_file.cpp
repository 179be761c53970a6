// The gas chart's settings file, data folder + "DVCHART.cfg": one 1024-byte block.
#include <cstring>
#include <optional>

#include "charts/ChartHost.h"
#include "charts/gas/ChartDlg.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "wellfile/WellStore.h"

namespace {

std::string ChartSettingsPath(const WellStore& well)
{
    return well.dataFolder + "DVCHART" + ".cfg";
}

} // namespace

int ChartDlg::ReadSettings(DVCHARTCFG& block)
{
    const std::string path = ChartSettingsPath(host.Store());
    if (!host.Store().FileExists(path))
        return 0;
    block = DVCHARTCFG{};
    const std::optional<std::string> bytes = sys::ReadWholeFile(path);
    if (!bytes || bytes->size() > sizeof(DVCHARTCFG))
        return 0;
    std::memcpy(&block, bytes->data(), bytes->size());
    return 1;
}

void ChartDlg::WriteSettings(const DVCHARTCFG& block)
{
    // Written aside and renamed over the old block, so a crash never leaves half of one.
    (void)sys::ReplaceFile(ChartSettingsPath(host.Store()), &block, sizeof block);
}
