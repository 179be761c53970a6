// The walk over the survey intervals of the TVD build, and the layout files the TVD well takes
// over from the well it is built from.
#include "horizontal/tvd/TvdLogBuild.h"

#include <algorithm>

#include "app/LogWindow.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/datafolder/DataFolders.h"

namespace {

// Intervals shorter than this in TVD are merged into the following ones until the merged span
// reaches kMergedTvdFeet.
constexpr float kShortTvdFeet = 2.0F;
constexpr float kMergedTvdFeet = 6.0F;
constexpr float kHorizontalInclination = 90.0F;
constexpr std::size_t kSpareIntervals = 10;

// The files the TVD well shares with its source well, copied under its own name.
constexpr const char* kTvdLayoutExtensions[] = {".hdr", ".cfg", ".clr", ".sch",
                                                ".grdx", ".lfg", ".topx"};

} // namespace

namespace tvd_build {

std::vector<TVDINTERVAL> IntervalList(std::span<const RECORD> records, int32_t startDepth,
                                      int32_t currentDepth)
{
    const int32_t end = currentDepth - currentDepth % 2;
    std::vector<TVDINTERVAL> list;
    int32_t mdStart = startDepth;
    auto tvdStart = static_cast<float>(startDepth);
    for (const RECORD& record : records) {
        if (record.depth == 0 || record.depth >= end)
            break;
        const float tvd = record.surveyTvd;
        if (!(tvd > 0) || static_cast<float>(record.depth) - tvd < 2)
            continue;
        TVDINTERVAL entry;
        entry.mdStart = mdStart;
        entry.tvdStart = tvdStart;
        entry.mdEnd = record.depth;
        entry.tvdEnd = tvd;
        entry.inclination = record.surveyInclination;
        list.push_back(entry);
        mdStart = entry.mdEnd;
        tvdStart = entry.tvdEnd;
    }
    list.resize(list.size() + kSpareIntervals);
    return list;
}

} // namespace tvd_build

TvdLogBuild::TvdLogBuild(LogWindow& window, std::span<const RECORD> records)
    : w_(window), records_(records),
      intervals_(tvd_build::IntervalList(records, window.startDepth, window.currentDepth)),
      tvdBase_(window.TvdWellBase()),
      dvwPath_(tvdBase_ + ".dvw"), dvxPath_(tvdBase_ + ".dvx"), dvcPath_(tvdBase_ + ".dvc"),
      xrfPath_(tvdBase_ + ".xrf")
{
}

bool TvdLogBuild::Create()
{
    if (!BuildTvdLog())
        return false;
    CopyShortReportsToTvd();
    return true;
}

bool TvdLogBuild::BuildTvdLog()
{
    const auto start = static_cast<float>(w_.startDepth);
    std::size_t at = 0;
    while (at < intervals_.size() &&
           !(intervals_[at].tvdStart >= start && intervals_[at].tvdEnd >= start))
        ++at;
    if (at == intervals_.size()) {
        ui::MessageBox("Start of MD file is deeper than the TVD\nTvd File can not be built",
                       "TVD BUILD FAILED");
        return false;
    }

    firstInterval_ = true;
    while (at < intervals_.size() && intervals_[at].tvdStart > 0 &&
           intervals_[at].tvdEnd >= intervals_[at].tvdStart) {
        bookmark_ = intervals_[at];
        if (intervals_[at].tvdEnd - intervals_[at].tvdStart < kShortTvdFeet) {
            // A short interval is built as part of the next ones; the bookmark keeps its start.
            const float t = intervals_[at].tvdStart;
            while (at < intervals_.size() && intervals_[at].tvdEnd - t < kMergedTvdFeet)
                ++at;
            if (at == intervals_.size())
                break;
            intervals_[at].tvdStart = t;
        }
        const TVDINTERVAL& entry = intervals_[at];
        if (entry.inclination > kHorizontalInclination)
            break;
        bookmark_.inclination = entry.inclination;
        BuildTvdInterval(entry.mdEnd, entry.tvdEnd);
        firstInterval_ = false;
        ++at;
    }
    return true;
}

void TvdLogBuild::BuildTvdInterval(int32_t mdEnd, float tvdEnd)
{
    bookmark_.mdEnd = mdEnd;
    bookmark_.tvdEnd = tvdEnd;
    bookmark_.flag = 0;
    if (!firstInterval_) {
        built_ = AppendTvdRecords() == 1;
        return;
    }
    bookmark_.mdStart = w_.surveys.firstStationDepth;
    bookmark_.tvdStart = static_cast<float>(w_.surveys.firstStationTvd);
    droppedFeet_ = 0;
    built_ = WriteTvdWell(static_cast<int32_t>(tvdEnd)) == 1;
    CopyLayoutFiles();
}

void TvdLogBuild::CopyLayoutFiles()
{
    const std::string source = w_.wellFolder + w_.wellBaseName;
    for (const char* extension : kTvdLayoutExtensions) {
        if (sys::Exists(source + extension))
            (void)sys::CopyFile(source + extension, tvdBase_ + extension, true);
    }
    // A rig sends the TVD well's header along with its own.
    if (w_.drillingMode && sys::Exists(tvdBase_ + ".hdr"))
        (void)sys::CopyFile(tvdBase_ + ".hdr",
                            DataSubfolder(w_.dataFolder, kSendFolderName) + LogWindow::BaseNameOfPath(tvdBase_) +
                                ".hdr",
                            true);
}
