// Day files under their dated names: undated chart and WITS files moved to today's name, and
// WITS days received from another computer merged into today's file of their well.
#include <cstring>

#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"
#include "services/Notices.h"
#include "services/WellSession.h"
#include "transfer/DayFiles.h"
#include "transfer/TransferFolders.h"
#include "transfer/WellTransfer.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/dayfiles/WitsDayFile.h"
#include "wellfile/datafolder/DataFolders.h"

namespace {

// A sample the link wrote, as against one a new day file was only stamped with: anything but
// its date, time and slot is set.
bool HoldsReadings(const WITSSAMPLE& sample)
{
    WITSSAMPLE readings = sample;
    readings.day = readings.month = readings.yearSince2000 = 0;
    readings.hour = readings.minute = readings.second = 0;
    readings.slot = 0;
    const WITSSAMPLE blank{};
    return std::memcmp(&readings, &blank, sizeof blank) != 0;
}

// Writes the day's samples into the day file at target. Into an existing file only the samples
// that hold readings go, so that no empty slot of one day wipes a reading of the other. 0 when
// the existing file is not a whole day or a write failed.
int MergeWitsDay(DayFiles& w, std::span<const WITSSAMPLE> samples, const std::string& target)
{
    if (!sys::FileSize(target))
        return w.SaveWitsSamples(samples, target, true);
    int32_t count = 0;
    std::vector<WITSSAMPLE> day = w.ReadWitsDayFile(target, count);
    if (day.empty())
        return 0;
    day.resize(static_cast<std::size_t>(wits_day::kSamples));
    const std::size_t given = std::min(samples.size(), day.size());
    for (std::size_t k = 0; k < given; ++k) {
        if (HoldsReadings(samples[k]))
            day[k] = samples[k];
    }
    // The whole day goes back in one write: its slots follow each other, so the link's gap
    // filling sees the neighbours the day really has.
    return w.SaveWitsSamples(day, target, false);
}

// The first free "<stem>-<n><extension>" beside a dated file, for a second file of that day.
std::string NumberedBeside(const std::string& dated)
{
    const std::size_t dot = dated.rfind('.');
    const std::string stem = dated.substr(0, dot);
    const std::string extension = dot == std::string::npos ? std::string() : dated.substr(dot);
    for (int n = 1;; ++n) {
        std::string candidate = FormatText("%s-%d%s", stem.c_str(), n, extension.c_str());
        if (!sys::Exists(candidate))
            return candidate;
    }
}

void JournalKeptFile(Notices& told, const std::string& source, const std::string& why)
{
    told.Journal(FormatText("Dated file not made, %s kept: %s", source.c_str(), why.c_str()));
}

// Moves source to target; a failure leaves the source where it is and is journalled.
void MoveKeeping(Notices& told, const std::string& source, const std::string& target)
{
    if (const sys::Result moved = sys::MoveFile(source, target); !moved)
        JournalKeptFile(told, source, moved.error);
}

} // namespace

int WellTransfer::MoveToDatedChartFile(std::string_view path)
{
    const std::string source(path);
    if (!sys::FileSize(source))
        return 1;
    const std::string dated = DayFileOwners().ChartDayFilePath();
    // Today's chart file already holds the day's samples: the undated file is kept beside it.
    MoveKeeping(Told(), source, sys::Exists(dated) ? NumberedBeside(dated) : dated);
    return 1;
}

int WellTransfer::MoveToDatedWitsFile(std::string_view path)
{
    DayFiles& w = DayFileOwners();
    const std::string source(path);
    if (!sys::FileSize(source))
        return 1;
    const std::string dated = w.WitsDayFilePath();
    if (!sys::Exists(dated)) {
        MoveKeeping(Told(), source, dated);
        return 1;
    }
    int32_t count = 0;
    const std::vector<WITSSAMPLE> samples = w.ReadWitsDayFile(source, count);
    if (samples.empty()) {
        JournalKeptFile(Told(), source, "not a whole WITS day");
        return 1;
    }
    if (MergeWitsDay(w, std::span(samples).first(static_cast<std::size_t>(count)), dated) != 1) {
        JournalKeptFile(Told(), source, "the merge into " + dated + " failed");
        return 1;
    }
    (void)sys::DeleteFile(source);
    return 1;
}

int WellTransfer::MergeReceivedWitsFiles()
{
    const WellStore& w = Store();
    const std::string witsFolder = Session().WitsFolder();
    // Until the start-up names the WITS folder there is nowhere to merge into.
    if (witsFolder.empty())
        return 0;
    std::string tag;
    MakeDateTag(tag, false);
    const std::string folder =
        receiveFolder.empty() || sys::EqualsNoCase(receiveFolder, "Not Selected\\")
            ? w.dataFolder
            : transfer::FolderInDataFolder(w.dataFolder, receiveFolder);
    const std::string archives = DataSubfolder(w.dataFolder, kArchivesFolderName);
    for (const sys::FoundFile& found : sys::FindFiles(folder + "*.zl8")) {
        if (found.isFolder)
            continue;
        const std::string received = folder + found.name;
        int32_t count = 0;
        const std::vector<WITSSAMPLE> samples = DayFileOwners().ReadWitsDayFile(received, count);
        // A file still arriving, or not a day at all, waits with the files after it.
        if (samples.empty())
            return 0;
        const std::string well = found.name.substr(0, found.name.find('.'));
        const std::string target = sys::JoinPath(witsFolder, well + tag + ".wit");
        if (MergeWitsDay(DayFileOwners(), std::span(samples).first(static_cast<std::size_t>(count)),
                         target) != 1) {
            Told().Journal(FormatText("Received WITS file %s not merged into %s", received.c_str(),
                                      target.c_str()));
            return 0;
        }
        (void)sys::MoveFile(received, archives + found.name, true);
    }
    return 1;
}
