// The WITS day file as the WITS chart reads it: one whole day or nothing.
#include "app/LogWindow.h"
#include "charts/wits/WitsChartDlg.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/RecordFile.h"
#include "wits/dayfile/WitsDayFile.h"

std::vector<WITSSAMPLE> ChartHost::ReadWitsDayFile(const std::string& path, int32_t& count)
{
    LogWindow& w = win();
    std::string file = path;
    if (file.empty()) {
        std::string tag;
        w.transfer.MakeDateTag(tag, false);
        file = w.witsFolder + w.wellBaseName + tag + ".wit";
    }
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
    std::vector<WITSSAMPLE> records = owner.ReadWitsDayFile(path, count);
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
    if (!owner.FileExists(dayFilePath))
        return;
    owner.witsChartWatchedFile = dayFilePath;
    if (!LoadDay(dayFilePath))
        ui::MessageBox("File Read Failed NO DATA", "");
}
