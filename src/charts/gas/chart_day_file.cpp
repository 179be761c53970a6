// The gas chart's day file: made with every two-second slot stamped, written in batches by the
// gas monitor at the slots of its samples, read back whole by the chart window.
#include "charts/ChartHost.h"

#include <algorithm>
#include <vector>

#include "app/LogWindow.h"
#include "charts/gas/CHARTSAMPLE.h"
#include "gasmon/analysis/RecordFileReads.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/RecordFile.h"

namespace {

constexpr const char* kOpenFailed = "Chart File Open Failed";

std::vector<CHARTSAMPLE> PreStampedChartDay(const sys::SystemTime& date)
{
    std::vector<CHARTSAMPLE> day(ChartHost::kChartDaySamples);
    for (int32_t k = 0; k < ChartHost::kChartDaySamples; ++k) {
        CHARTSAMPLE& s = day[static_cast<std::size_t>(k)];
        s.month = static_cast<int16_t>(date.month);
        s.day = static_cast<int16_t>(date.day);
        s.hour = static_cast<int16_t>(k / 1800);
        s.minute = static_cast<int16_t>(k / 30 % 60);
        s.second = static_cast<int16_t>(k % 30 * 2);
        s.slot = k;
    }
    return day;
}

} // namespace

std::string ChartHost::ChartDayFilePath()
{
    LogWindow& w = win();
    std::string tag;
    w.MakeDateTag(tag, false);
    return w.wellFolder + "chart/" + w.wellBaseName + tag + ".cht";
}

bool ChartHost::WriteBlankChartDay(const std::string& path)
{
    // Building today's name also takes the local time the new day is stamped with.
    const std::string today = ChartDayFilePath();
    const std::string file = path.empty() ? today : path;
    const std::vector<CHARTSAMPLE> day = PreStampedChartDay(win().localTime);
    return static_cast<bool>(sys::ReplaceFile(file, day.data(), day.size() * sizeof(CHARTSAMPLE)));
}

int ChartHost::CreateChartDayFile(const std::string& path)
{
    if (!WriteBlankChartDay(path)) {
        ui::MessageBox(kOpenFailed, "");
        return 0;
    }
    return 1;
}

int ChartHost::WriteChartSamples(const CHARTSAMPLE* samples, const std::string& path, int count)
{
    return WriteChartDay(samples, path, count, true);
}

int ChartHost::RetryChartSamples(const CHARTSAMPLE* samples, int count)
{
    return WriteChartDay(samples, "", count, false);
}

int ChartHost::WriteChartDay(const CHARTSAMPLE* samples, const std::string& path, int count,
                             bool tellFailure)
{
    LogWindow& w = win();
    const std::string file = path.empty() ? ChartDayFilePath() : path;
    if (!w.FileExists(file)) {
        // A well copied into a new data folder, or a chart folder deleted by hand, would
        // otherwise leave the gas monitor without its day file for the rest of the run.
        (void)sys::CreateFolders(sys::FolderOf(file));
        const bool made = tellFailure ? CreateChartDayFile(file) == 1 : WriteBlankChartDay(file);
        if (!made)
            return 0;
    }
    const RecordFile dayFile = RecordFile::Open(file, RecordFile::Mode::Update);
    if (!dayFile) {
        if (tellFailure)
            ui::MessageBox(kOpenFailed, "");
        return 0;
    }
    if (samples == nullptr || count < 1)
        return 1;
    // Midnight's sample is a sample like any other; only slots outside the day are refused.
    const int32_t slot = samples[0].slot;
    if (slot < 0 || slot >= kChartDaySamples)
        return 1;
    // A batch reaching past the last slot of the day would grow the file beyond a day.
    const auto written = static_cast<std::size_t>(std::min(count, kChartDaySamples - slot));
    (void)dayFile.Write(std::span<const CHARTSAMPLE>(samples, written), slot);
    return 1;
}

int ChartHost::ReadChartSamples(CHARTSAMPLE* buffer, int first, int count, const std::string& path)
{
    LogWindow& w = win();
    (void)sys::ClearReadOnly(path);
    // A day that can be neither made nor read is reported once, by its path.
    if (!w.FileExists(path) && !WriteBlankChartDay(path)) {
        ui::MessageBox(path, "Chart File Read Error In");
        return 0;
    }
    const std::optional<std::uint64_t> bytes = sys::FileSize(path);
    if (bytes && *bytes % sizeof(CHARTSAMPLE) != 0) {
        // A day cut short by a crash or a copy is set aside, not drawn as shifted samples.
        std::string tag;
        w.MakeDateTag(tag, false);
        (void)sys::MoveFile(path, w.wellFolder + "chart/" + w.wellBaseName + tag + ".old");
        return 0;
    }
    const std::optional<RecordFileRead> found =
        ReadRecordsInto(path, "Chart File Read Error In", buffer, first, count);
    if (!found)
        return 0;
    return count == -1 ? found->records : found->read;
}
