// The window's side of transfer's day files.
#include "app/transfer/WindowDayFiles.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "app/LogWindow.h"
#include "gasmon/GASMONCFG.h"
#include "gasmon/GasInstruments.h"
#include "charts/wits/WitsChartDlg.h"

namespace {

// Gas instruments with settings of their own: their monitor file goes only when the value says.
constexpr int32_t kOwnSettingsSystems[] = {gasinstrument::kNetworkChromatograph,
                                           gasinstrument::kDvControl, gasinstrument::kBlueray,
                                           gasinstrument::kKrvDirect, gasinstrument::kSlave50};
// Byte offset into GASMONCFG from which GasMonitorSettingsBackedUp copies a four-byte integer. A
// change to the struct's layout ahead of this point would make it read other data.
constexpr std::size_t kGasMonCfgValueOffset = 64;
// The value has to exceed this limit: 4 does not pass, 5 does.
constexpr int32_t kGasMonCfgValueLimit = 4;

} // namespace

std::string WindowDayFiles::WitsDayFilePath()
{
    return window_.acquisition.WitsDayFilePath();
}

std::string WindowDayFiles::ChartDayFilePath()
{
    return window_.charts.ChartDayFilePath();
}

std::vector<WITSSAMPLE> WindowDayFiles::ReadWitsDayFile(const std::string& path, int32_t& count)
{
    return window_.charts.ReadWitsDayFile(path, count);
}

int WindowDayFiles::SaveWitsSamples(std::span<const WITSSAMPLE> samples, std::string_view path,
                                    bool create)
{
    return window_.acquisition.SaveWitsSamples(samples, path, create);
}

std::string WindowDayFiles::ChartFolder() const
{
    return window_.chartFolder;
}

void WindowDayFiles::DeleteOldWitsTextFiles()
{
    (void)window_.acquisition.DeleteOldWitsTextFiles();
}

// Each command is sent only while its object exists, so a chart, monitor or link that is not there
// gets no command. The three checks are independent of one another.
void WindowDayFiles::StopDayFileWriters()
{
    if (window_.charts.gasChart)
        window_.CmGasChart();
    if (window_.acquisition.gasMonitor)
        window_.CmGasMonitor();
    if (window_.acquisition.witsLink)
        window_.CmWitsMonitor();
}

bool WindowDayFiles::GasWithoutOwnCharts() const
{
    return window_.gasSystem == gasinstrument::kWitsGas ||
           window_.gasSystem == gasinstrument::kIball;
}

// The checks run from cheapest to last resort. Gas without its own charts is true with no file
// read, and a failed read is false. After that only the instruments in kOwnSettingsSystems depend
// on the value: kSlave50 with 4 gives false and with 5 gives true, while an unlisted instrument
// gives true with either.
bool WindowDayFiles::GasMonitorSettingsBackedUp()
{
    if (GasWithoutOwnCharts())
        return true;
    GASMONCFG settings;
    if (!window_.acquisition.ReadGasMonCfg(settings))
        return false;
    int32_t value = 0;
    // The bytes are copied out because reading them through a cast int32_t pointer would break the
    // language's aliasing rules.
    std::memcpy(&value, reinterpret_cast<const char*>(&settings) + kGasMonCfgValueOffset,
                sizeof value);
    const bool ownSettings =
        std::find(std::begin(kOwnSettingsSystems), std::end(kOwnSettingsSystems),
                  window_.gasSystem) != std::end(kOwnSettingsSystems);
    return !ownSettings || value > kGasMonCfgValueLimit;
}

std::string WindowDayFiles::GasChartWatchedFile()
{
    return window_.charts.gasChartWatchedFile;
}

std::string WindowDayFiles::WitsChartWatchedFile()
{
    return window_.charts.witsChartWatchedFile;
}

// Answers whether the chart object exists; ShowInWitsChart relies on that.
bool WindowDayFiles::WitsChartOpen()
{
    return static_cast<bool>(window_.charts.witsChart);
}

// Uses the chart without checking for it, so call this only after WitsChartOpen has answered true.
void WindowDayFiles::ShowInWitsChart(const std::vector<WITSSAMPLE>& samples, int32_t count)
{
    (void)window_.charts.witsChart->ShowSlotValues(samples, count, false);
}
