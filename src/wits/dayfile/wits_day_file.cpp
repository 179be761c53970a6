// The WITS link's day files: made with every slot pre-stamped, and the writes of samples at
// their six-second slots.
#include "wellfile/dayfiles/WitsDayFile.h"
#include "wellfile/companions/DamagedFiles.h"
#include "wellfile/datafolder/DataFolders.h"

#include <vector>

#include "acquisition/Acquisition.h"
#include "wellfile/WellStore.h"
#include "services/LocalClock.h"
#include "charts/ChartDays.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RecordFile.h"
#include "wits/Wits.h"

namespace {

// An empty sample of the ring has no date; every stamped one, slot 0 of midnight included, is a
// sample of its day.
bool Stamped(const WITSSAMPLE& s)
{
    return s.day != 0;
}

bool SameDay(const WITSSAMPLE& a, const WITSSAMPLE& b)
{
    return a.day == b.day && a.month == b.month && a.yearSince2000 == b.yearSince2000;
}

sys::SystemTime DayOf(const WITSSAMPLE& s)
{
    sys::SystemTime day{};
    day.year = static_cast<uint16_t>(2000 + s.yearSince2000);
    day.month = s.month;
    day.day = s.day;
    return day;
}

// Writes each sample at its slot, a run of samples at consecutive slots in one write; a slot
// past the day would grow the file beyond a day. False when a write did not go through whole.
bool WriteAtSlots(const RecordFile& dayFile, std::span<const WITSSAMPLE> batch)
{
    bool written = true;
    auto writable = [](const WITSSAMPLE& s) {
        return Stamped(s) && s.slot < wits_day::kSamples;
    };
    std::size_t first = 0;
    while (first < batch.size()) {
        if (!writable(batch[first])) {
            ++first;
            continue;
        }
        std::size_t end = first + 1;
        while (end < batch.size() && writable(batch[end]) &&
               batch[end].slot == batch[end - 1].slot + 1)
            ++end;
        const int32_t slot = batch[first].slot;
        const std::span<const WITSSAMPLE> run = batch.subspan(first, end - first);
        if (dayFile.Write(run, slot) != static_cast<int32_t>(run.size()))
            written = false;
        first = end;
    }
    return written;
}

} // namespace

std::string WitsLinks::WitsDayFilePath()
{
    return WitsDayFilePathOf(acq().localClock.DateTag(false));
}

std::string WitsLinks::WitsDayFilePathOf(const std::string& dateTag)
{
    // From the data folder itself: a well opened before the working folders are set up (the
    // start-up's own opening) writes its samples to the same folder as any other.
    return WitsDayFolder(acq().Store().dataFolder) + acq().Store().wellBaseName + dateTag + ".wit";
}

bool WitsLinks::CreateWitsDay(const std::string& file, const sys::SystemTime& day)
{
    const std::vector<WITSSAMPLE> samples = wits_day::PreStampedDay(day);
    return static_cast<bool>(
        sys::ReplaceFile(file, samples.data(), samples.size() * sizeof(WITSSAMPLE)));
}

int WitsLinks::SaveWitsSamples(std::span<const WITSSAMPLE> samples, std::string_view path,
                               bool create)
{
    Acquisition& acq = this->acq();
    // Building today's name also takes the local time that a new file is dated with.
    const std::string today = WitsDayFilePath();
    std::vector<WITSSAMPLE> batch(samples.begin(), samples.end());
    wits_day::FillSampleGaps(batch);
    if (!create && path.empty())
        return SaveWitsSamplesByDay(batch, today);
    const std::string file = path.empty() ? today : std::string(path);
    // Today's file makes its WITS folder when the start-up has not made it yet.
    if (create && path.empty())
        (void)sys::CreateFolders(sys::FolderOf(file));
    if (create && !CreateWitsDay(file, acq.Store().localTime)) {
        acq.Store().TellFromIntake("Wits File Create Failed", "ERROR");
        return 0;
    }
    return WriteWitsDay(file, batch, acq.Store().localTime);
}

int WitsLinks::SaveWitsSamplesByDay(std::span<const WITSSAMPLE> batch, const std::string& today)
{
    if (batch.empty())
        return WriteWitsDay(today, batch, acq().Store().localTime);
    // Each sample goes into the file of the day it was stamped on: the last samples of a day
    // written after midnight, or after the clock was set on, still reach their own day.
    int written = 1;
    std::size_t first = 0;
    while (first < batch.size()) {
        if (!Stamped(batch[first])) {
            ++first;
            continue;
        }
        std::size_t end = first + 1;
        while (end < batch.size() && (!Stamped(batch[end]) || SameDay(batch[end], batch[first])))
            ++end;
        const sys::SystemTime day = DayOf(batch[first]);
        const std::string tag = chart_days::DateTag({day.year, day.month, day.day});
        const std::string file = WitsDayFilePathOf(tag);
        // A day whose file the link's start or the change of day did not make is made now.
        const bool present = sys::Exists(file) ||
                             (sys::CreateFolders(sys::FolderOf(file)) && CreateWitsDay(file, day));
        if (!present) {
            TellWitsDayWriteFailure();
            written = 0;
        } else if (WriteWitsDay(file, batch.subspan(first, end - first), day) == 0) {
            written = 0;
        }
        first = end;
    }
    return written;
}

bool WitsLinks::KeepWitsDayWhole(const std::string& file, const sys::SystemTime& day)
{
    const std::optional<std::uint64_t> size = sys::FileSize(file);
    if (!size || *size == static_cast<std::uint64_t>(wits_day::kFileBytes))
        return true;
    // Its samples are kept for whoever can use them, and the rest of the day gets a file at once:
    // the logger is told, but the samples do not wait for the answer.
    const std::string fault = FormatText("it holds %llu bytes where a day file holds %lld",
                                         static_cast<unsigned long long>(*size),
                                         static_cast<long long>(wits_day::kFileBytes));
    DamagedFile kept = KeepDamagedFileAside(file, fault, "A new day file takes its place");
    kept.foundByIntake = true;
    const bool replaced = !kept.keptAs.empty() && CreateWitsDay(file, day);
    acq().Store().TellDamagedFile(kept);
    if (!replaced && !kept.keptAs.empty())
        TellWitsDayWriteFailure();
    return replaced;
}

int WitsLinks::WriteWitsDay(const std::string& file, std::span<const WITSSAMPLE> batch,
                            const sys::SystemTime& day)
{
    Acquisition& acq = this->acq();
    if (!KeepWitsDayWhole(file, day))
        return 0;
    const RecordFile dayFile = RecordFile::Open(file, RecordFile::Mode::Update);
    if (!dayFile) {
        acq.Store().AppendJournal("Wits File Open Failed (In Save Wits Data)", 0);
        return 0;
    }
    if (!WriteAtSlots(dayFile, batch)) {
        TellWitsDayWriteFailure();
        return 0;
    }
    return 1;
}

void WitsLinks::TellWitsDayWriteFailure()
{
    // Every batch of a full disk would fail alike: the journal says it once a run, and the link
    // goes on with the next batch.
    if (!witsDayWriteFailed)
        acq().Store().AppendJournal("Wits File Write Failed (In Save Wits Data)", 0);
    witsDayWriteFailed = true;
}

std::string RemoteStagingPath(const WellStore& well)
{
    return DataSubfolder(well.dataFolder, kSendFolderName) + "remote/" + well.wellBaseName + ".zl8";
}

int Wits::StageRemoteSamples(std::span<const WITSSAMPLE> samples)
{
    const Acquisition& acq = owner_;
    std::vector<WITSSAMPLE> batch(samples.begin(), samples.end());
    wits_day::FillSampleGaps(batch);
    return sys::ReplaceFile(RemoteStagingPath(acq.Store()), batch.data(),
                            batch.size() * sizeof(WITSSAMPLE))
               ? 1
               : 0;
}
