// The window's side of transfer's day files.
#include "app/transfer/WindowDayFiles.h"

#include "app/LogWindow.h"
#include "charts/wits/WitsChartDlg.h"

std::string WindowDayFiles::WitsDayFilePath()
{
    return window_.WitsDayFilePath();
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
    return window_.SaveWitsSamples(samples, path, create);
}

std::string WindowDayFiles::GasChartWatchedFile()
{
    return window_.charts.gasChartWatchedFile;
}

std::string WindowDayFiles::WitsChartWatchedFile()
{
    return window_.charts.witsChartWatchedFile;
}

bool WindowDayFiles::WitsChartOpen()
{
    return static_cast<bool>(window_.charts.witsChart);
}

void WindowDayFiles::ShowInWitsChart(const std::vector<WITSSAMPLE>& samples, int32_t count)
{
    (void)window_.charts.witsChart->ShowSlotValues(samples, count, false);
}
