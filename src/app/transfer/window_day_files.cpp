// The window's side of transfer's day files.
#include "app/transfer/WindowDayFiles.h"

#include "app/LogWindow.h"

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
