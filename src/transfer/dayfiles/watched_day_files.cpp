// Files that other programs and computers write while the window shows them: the open well's
// curve and record files, and the day files of the gas and WITS charts.
#include <algorithm>

#include "platform/sys/Clock.h"
#include "platform/sys/NoCase.h"
#include "services/WellSession.h"
#include "transfer/DayFiles.h"
#include "transfer/WellCurves.h"
#include "transfer/WellTransfer.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/dayfiles/WitsDayFile.h"

namespace {

constexpr int32_t kRecentSamples = 100;
// The buffer has room beyond the samples read, all zero, for the readers after it.
constexpr std::size_t kRecentBufferSamples = 110;
constexpr int kSecondsPerDay = 24 * 60 * 60;

// Whether the file at path, when it is the watched one, changed since the remembered version.
// A look with firstLook set, or the first look of all (which makes the remembered version),
// only remembers.
int WatchedFileChanged(std::optional<sys::FileStamp>& remembered, bool& firstLook,
                       const std::string& watched, const std::string& path)
{
    if (!remembered) {
        remembered = sys::FileStamp{};
        firstLook = true;
    }
    if (watched.empty() || !sys::EqualsNoCase(path, watched))
        return 0;
    const std::optional<sys::FileStamp> stamp = sys::StampOf(path);
    if (!stamp)
        return 0;
    const bool changed = !firstLook && *stamp != *remembered;
    remembered = stamp;
    firstLook = false;
    return changed ? 1 : 0;
}

} // namespace

int WellTransfer::HasCurveFileChanged(const std::string& path)
{
    bool firstLook = false;
    return WatchedFileChanged(curveFileStamp, firstLook, Curves().CurveFilePath(), path);
}

int WellTransfer::HasWellFileChanged(const std::string& path)
{
    bool firstLook = false;
    return WatchedFileChanged(wellFileStamp, firstLook, Store().dvwPath, path);
}

int WellTransfer::HasWatchedFileChanged(const std::string& path)
{
    return WatchedFileChanged(watchedChartStamp, watchedChartFirstLook,
                              DayFileOwners().GasChartWatchedFile(), path);
}

void WellTransfer::ReloadChartFileIfChanged()
{
    WellStore& w = Store();
    w.localTime = sys::LocalTime();
    const std::string path = DayFileOwners().WitsChartWatchedFile();
    const std::optional<sys::FileStamp> stamp = path.empty() ? std::nullopt : sys::StampOf(path);
    if (!stamp)
        return;
    if (witsChartFirstLook) {
        witsChartStamp = stamp;
        witsChartFirstLook = false;
        return;
    }
    if (stamp == witsChartStamp)
        return;
    if (DayFileOwners().WitsChartOpen()) {
        int64_t bytes = 0;
        const std::vector<WITSSAMPLE> samples = ReadRecentWitsSamples(path, bytes);
        // A file that cannot be read now is looked at again on the next tick.
        if (samples.empty())
            return;
        DayFileOwners().ShowInWitsChart(
            samples, static_cast<int32_t>(bytes / static_cast<int64_t>(sizeof(WITSSAMPLE))));
    }
    witsChartStamp = stamp;
}

std::vector<WITSSAMPLE> WellTransfer::ReadRecentWitsSamples(const std::string& path, int64_t& bytes)
{
    WellStore& w = Store();
    bytes = 0;
    const RecordFile file = RecordFile::Open(path, RecordFile::Mode::Read);
    if (!file)
        return {};
    w.localTime = sys::LocalTime();
    // The well's local time of day, wrapped into the day: an offset never moves the slot out of
    // the file.
    const int shifted = ((w.localTime.hour + Session().WellTimeZone()) * 3600 +
                         w.localTime.minute * 60 + w.localTime.second) %
                        kSecondsPerDay;
    const int seconds = shifted < 0 ? shifted + kSecondsPerDay : shifted;
    const int32_t end = wits_day::SlotOf(seconds / 3600, seconds / 60 % 60, seconds % 60);
    // Just after midnight the day holds fewer samples than the window: those up to now.
    const int32_t first = std::max(0, end - kRecentSamples);
    std::vector<WITSSAMPLE> samples(kRecentBufferSamples);
    const int32_t read =
        file.Read(std::span<WITSSAMPLE>(samples).first(static_cast<std::size_t>(end - first)), first);
    bytes = static_cast<int64_t>(std::max(read, 0)) * static_cast<int64_t>(sizeof(WITSSAMPLE));
    return samples;
}
