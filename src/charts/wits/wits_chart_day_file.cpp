// The WITS day file as the WITS chart reads it: one whole day or nothing.
#include "charts/ChartHost.h"
#include "charts/wits/WitsChartDlg.h"
#include "platform/ui/MessageHost.h"
#include "services/LocalClock.h"
#include "wellfile/WellStore.h"
#include "wellfile/dayfiles/WitsDayFile.h"
#include "wellfile/records/RecordFile.h"

std::vector<WITSSAMPLE> ChartHost::ReadWitsDayFile(const std::string& path, int32_t& count)
{
    std::string file = path;
    if (file.empty())
        file = WitsFolder() + Store().wellBaseName + clock_.DateTag(false) + ".wit";
    count = 0;
    const RecordFile day = RecordFile::Open(file, RecordFile::Mode::Read);
    // A file of another size is not a day: it is left on disk for the user to look at.
    if (!day || day.SizeInBytes() != wits_day::kFileBytes)
        return {};
    std::vector<WITSSAMPLE> records(static_cast<std::size_t>(wits_day::kSamples) + 1);
    const int32_t read =
        day.Read(std::span<WITSSAMPLE>(records).first(static_cast<std::size_t>(wits_day::kSamples)), 0);
    if (read <= 0)
        return {};
    count = read;
    return records;
}

bool WitsChartDlg::LoadDay(const std::string& path)
{
    int32_t count = 0;
    std::vector<WITSSAMPLE> records = host.ReadWitsDayFile(path, count);
    if (records.empty()) {
        day.assign(static_cast<std::size_t>(kDaySlots) + 1, WITSSAMPLE{});
        recordCount = 0;
        return false;
    }
    day = std::move(records);
    recordCount = count;
    return true;
}

void WitsChartDlg::ReadDayFile()
{
    if (!host.Store().FileExists(dayFilePath))
        return;
    host.witsChartWatchedFile = dayFilePath;
    if (!LoadDay(dayFilePath))
        ui::MessageBox("File Read Failed NO DATA", "");
}
