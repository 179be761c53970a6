// The gas chart's day file: made with every two-second slot stamped, written in batches by the
// gas monitor at the slots of its samples, read back whole by the chart window.
#include "charts/ChartHost.h"

#include <algorithm>
#include <cerrno>
#include <span>
#include <vector>

#include "charts/ChartDays.h"
#include "charts/gas/CHARTSAMPLE.h"
#include "wellfile/records/RecordFileReads.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "services/LocalClock.h"
#include "wellfile/WellStore.h"
#include "wellfile/datafolder/DataFolders.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RecordFile.h"

namespace {

constexpr const char* kOpenFailed = "Chart File Open Failed";
constexpr int64_t kChartDayBytes = int64_t{ChartHost::kChartDaySamples} * sizeof(CHARTSAMPLE);

// The box's first line as the gas chart has always said it, then the file and why.
std::string ChartFileFailure(const char* what, const sys::Result& failure)
{
    return std::string(what) + "\n" + failure.error;
}

bool Dated(const CHARTSAMPLE& s)
{
    return s.month >= 1 && s.month <= 12 && s.day >= 1 && s.day <= 31;
}

// The sample carries on the run of the one before: of the same day at the next slot, or with no
// date of its own, written after it as the batch stands.
bool CarriesOn(const CHARTSAMPLE& s, const CHARTSAMPLE& before, const CHARTSAMPLE& runStart)
{
    if (!Dated(s))
        return true;
    return s.month == runStart.month && s.day == runStart.day && s.slot == before.slot + 1;
}

// The day a sample was stamped on. Samples keep no year: one dated after today is of last
// year's end; one without a date is today's.
chart_days::Date ChartDayOf(const CHARTSAMPLE& s, const chart_days::Date& today)
{
    if (!Dated(s))
        return today;
    const bool later = s.month > today.month || (s.month == today.month && s.day > today.day);
    return {later ? today.year - 1 : today.year, s.month, s.day};
}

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
    const WellStore& well = Store();
    return WellChartDayFolder(well.wellFolder) + well.wellBaseName + clock_.DateTag(false) + ".cht";
}

std::string ChartHost::ChartDayFilePathOf(const chart_days::Date& day)
{
    const WellStore& well = Store();
    return WellChartDayFolder(well.wellFolder) + well.wellBaseName + chart_days::DateTag(day) +
           ".cht";
}

sys::Result ChartHost::WriteBlankChartDay(const std::string& path)
{
    const std::string file = path.empty() ? ChartDayFilePath() : path;
    const std::vector<CHARTSAMPLE> day = PreStampedChartDay(clock_.Now());
    return sys::ReplaceFile(file, day.data(), day.size() * sizeof(CHARTSAMPLE));
}

int ChartHost::CreateChartDayFile(const std::string& path)
{
    if (const sys::Result made = WriteBlankChartDay(path); !made) {
        ui::MessageBox(ChartFileFailure(kOpenFailed, made), "");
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
    if (!path.empty() || samples == nullptr || count < 1)
        return WriteChartRun(samples, path.empty() ? ChartDayFilePath() : path, count, tellFailure);
    // Each run of samples goes into the file of its own day, at its own slots: the last seconds
    // of a day written after midnight, or a clock set on in the middle of a batch, move nothing
    // into another day or slot.
    const std::span<const CHARTSAMPLE> batch(samples, static_cast<std::size_t>(count));
    const sys::SystemTime now = sys::LocalTime();
    const chart_days::Date today{now.year, now.month, now.day};
    int written = 1;
    std::size_t first = 0;
    while (first < batch.size()) {
        std::size_t end = first + 1;
        while (end < batch.size() && CarriesOn(batch[end], batch[end - 1], batch[first]))
            ++end;
        const std::string file = ChartDayFilePathOf(ChartDayOf(batch[first], today));
        if (WriteChartRun(&batch[first], file, static_cast<int>(end - first), tellFailure) == 0)
            written = 0;
        first = end;
    }
    return written;
}

int ChartHost::WriteChartRun(const CHARTSAMPLE* samples, const std::string& file, int count,
                             bool tellFailure)
{
    if (!Store().FileExists(file)) {
        // A well copied into a new data folder, or a chart folder deleted by hand, would
        // otherwise leave the gas monitor without its day file for the rest of the run.
        (void)sys::CreateFolders(sys::FolderOf(file));
        const bool made = tellFailure ? CreateChartDayFile(file) == 1
                                      : static_cast<bool>(WriteBlankChartDay(file));
        if (!made)
            return 0;
    } else if (!KeepChartDayWhole(file, kChartDayBytes)) {
        return 0;
    }
    const RecordFile dayFile = RecordFile::Open(file, RecordFile::Mode::Update);
    if (!dayFile) {
        const int openErrno = errno;
        if (tellFailure)
            ui::MessageBox(
                ChartFileFailure(kOpenFailed, sys::Result::FromErrno("cannot open", file, openErrno)),
                "");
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
    if (dayFile.Write(std::span<const CHARTSAMPLE>(samples, written), slot) !=
        static_cast<int32_t>(written)) {
        // The gas monitor keeps the batch and tries again; the retries say nothing more.
        if (tellFailure)
            ui::MessageBox(ChartFileFailure("Chart File Write Failed", dayFile.WriteFailure()), "");
        return 0;
    }
    return 1;
}

bool ChartHost::KeepChartDayWhole(const std::string& file, int64_t wholeBytes)
{
    const std::optional<std::uint64_t> bytes = sys::FileSize(file);
    if (!bytes)
        return true;
    const bool whole = wholeBytes > 0 ? *bytes == static_cast<std::uint64_t>(wholeBytes)
                                      : *bytes % sizeof(CHARTSAMPLE) == 0;
    if (whole)
        return true;
    // Its samples are kept for whoever can use them, and the day gets a new file at once.
    const std::string fault = FormatText("it holds %llu bytes where a day file holds %lld",
                                         static_cast<unsigned long long>(*bytes),
                                         static_cast<long long>(kChartDayBytes));
    if (Store().SetAsideDamagedFile(file, fault, "A new day file takes its place").empty())
        return false;
    return static_cast<bool>(WriteBlankChartDay(file));
}

int ChartHost::ReadChartSamples(CHARTSAMPLE* buffer, int first, int count, const std::string& path)
{
    (void)sys::ClearReadOnly(path);
    // A day that can be neither made nor read is reported once, by its path.
    if (!Store().FileExists(path) && !WriteBlankChartDay(path)) {
        ui::MessageBox(path, "Chart File Read Error In");
        return 0;
    }
    // A day cut short by a crash or a copy is kept aside, not drawn as shifted samples; the
    // blank day in its place reads as empty this once.
    const std::optional<std::uint64_t> bytes = sys::FileSize(path);
    if (bytes && *bytes % sizeof(CHARTSAMPLE) != 0) {
        (void)KeepChartDayWhole(path, 0);
        return 0;
    }
    const std::optional<RecordFileRead> found =
        ReadRecordsInto(path, "Chart File Read Error In", buffer, first, count);
    if (!found)
        return 0;
    return count == -1 ? found->records : found->read;
}
