// The gas chart's settings file, data folder + "DVCHART.cfg": one 1024-byte block.
#include <cstring>
#include <optional>

#include "app/LogWindow.h"
#include "charts/gas/ChartDlg.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"

namespace {

std::string ChartSettingsPath(const LogWindow& w)
{
    return w.dataFolder + "DVCHART" + ".cfg";
}

} // namespace

int ChartDlg::ReadSettings(DVCHARTCFG& block)
{
    const std::string path = ChartSettingsPath(owner);
    if (!owner.FileExists(path))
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
    (void)sys::ReplaceFile(ChartSettingsPath(owner), &block, sizeof block);
}
