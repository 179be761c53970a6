// The WITS day file: creation with every slot pre-stamped, and the writes of samples at their
// six-second slots.
#include "wits/dayfile/WitsDayFile.h"

#include <vector>

#include "app/LogWindow.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/RecordFile.h"
#include "wits/Wits.h"

namespace wits_day {

int32_t SlotOf(int hour, int minute, int second)
{
    return hour * 600 + minute * 10 + second / 6;
}

void StampSample(WITSSAMPLE& s, const sys::SystemTime& now)
{
    s.day = now.day;
    s.month = now.month;
    s.yearSince2000 = static_cast<uint16_t>(now.year - 2000);
    s.hour = now.hour;
    s.minute = now.minute;
    s.second = static_cast<uint16_t>(now.second - now.second % 6);
    s.slot = static_cast<uint16_t>(SlotOf(now.hour, now.minute, now.second));
}

std::vector<WITSSAMPLE> PreStampedDay(const sys::SystemTime& date)
{
    std::vector<WITSSAMPLE> day(kSamples);
    for (int32_t k = 0; k < kSamples; ++k) {
        WITSSAMPLE& s = day[static_cast<std::size_t>(k)];
        s.day = date.day;
        s.month = date.month;
        s.yearSince2000 = static_cast<uint16_t>(date.year - 2000);
        s.hour = static_cast<uint16_t>(k / 600);
        s.minute = static_cast<uint16_t>((k / 10) % 60);
        s.second = static_cast<uint16_t>(6 * (k % 10 + 1));
        s.slot = static_cast<uint16_t>(k);
    }
    return day;
}

void FillSampleGaps(std::span<WITSSAMPLE> batch)
{
    for (std::size_t i = 1; i + 1 < batch.size(); ++i) {
        const float before = batch[i - 1].holeDepth;
        const float hole = batch[i].holeDepth;
        const float after = batch[i + 1].holeDepth;
        if (hole != 0 || !(before > 0) || !(after > 0))
            continue;
        batch[i] = batch[i - 1];
        const uint16_t previousSlot = batch[i - 1].slot;
        batch[i].slot = static_cast<uint16_t>(previousSlot + 1);
    }
}

} // namespace wits_day

namespace {

// Writes each sample at its slot, a run of samples at consecutive slots in one write. Slot 0
// marks an empty sample; a slot past the day would grow the file beyond a day. False when a
// write did not go through whole.
bool WriteAtSlots(const RecordFile& dayFile, std::span<const WITSSAMPLE> batch)
{
    bool written = true;
    auto writable = [](const WITSSAMPLE& s) {
        const int32_t slot = s.slot;
        return slot != 0 && slot < wits_day::kSamples;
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
    LogWindow& w = win();
    std::string tag;
    w.MakeDateTag(tag, false);
    // From the data folder itself: a well opened before the working folders are set up (the
    // start-up's own opening) writes its samples to the same folder as any other.
    return sys::JoinPath(w.dataFolder, "wits/" + w.wellBaseName + tag + ".wit");
}

int WitsLinks::SaveWitsSamples(std::span<const WITSSAMPLE> samples, std::string_view path,
                               bool create)
{
    LogWindow& w = win();
    // Building today's name also takes the local time that a new file is dated with.
    const std::string today = WitsDayFilePath();
    const std::string file = path.empty() ? today : std::string(path);
    if (create) {
        const std::vector<WITSSAMPLE> day = wits_day::PreStampedDay(w.localTime);
        // Today's file makes its WITS folder when the start-up has not made it yet.
        if (path.empty())
            (void)sys::CreateFolders(sys::FolderOf(file));
        if (!sys::ReplaceFile(file, day.data(), day.size() * sizeof(WITSSAMPLE))) {
            ui::MessageBox("Wits File Create Failed", "ERROR");
            return 0;
        }
    }
    {
        const RecordFile dayFile = RecordFile::Open(file, RecordFile::Mode::Update);
        if (!dayFile) {
            w.AppendJournal("Wits File Open Failed (In Save Wits Data)", 0);
            return 0;
        }
        if (dayFile.SizeInBytes() != wits_day::kFileBytes) {
            (void)sys::DeleteFile(file);
            return 0;
        }
        std::vector<WITSSAMPLE> batch(samples.begin(), samples.end());
        wits_day::FillSampleGaps(batch);
        if (!WriteAtSlots(dayFile, batch)) {
            // Every batch of a full disk would fail alike: the journal says it once a run, and
            // the link goes on with the next batch.
            if (!witsDayWriteFailed)
                w.AppendJournal("Wits File Write Failed (In Save Wits Data)", 0);
            witsDayWriteFailed = true;
            return 0;
        }
    }
    return 1;
}

std::string RemoteStagingPath(const LogWindow& w)
{
    return sys::JoinPath(w.dataFolder, "sendfile/remote/" + w.wellBaseName + ".zl8");
}

int Wits::StageRemoteSamples(std::span<const WITSSAMPLE> samples)
{
    const LogWindow& w = owner_;
    std::vector<WITSSAMPLE> batch(samples.begin(), samples.end());
    wits_day::FillSampleGaps(batch);
    return sys::ReplaceFile(RemoteStagingPath(w), batch.data(), batch.size() * sizeof(WITSSAMPLE)) ? 1 : 0;
}
