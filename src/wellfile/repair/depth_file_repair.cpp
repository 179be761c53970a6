// Validation of a well's main record file before it opens, and the repair of the whole file in
// memory when it does.
#include <algorithm>
#include <climits>
#include <cmath>
#include <new>

#include "wellfile/WellStore.h"
#include "platform/sys/Clock.h"
#include "platform/sys/DamagedName.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileWrite.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/settings/HeaderText.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/repair/RecordRepair.h"

namespace {

std::string ModificationTimeText(const std::string& path)
{
    const std::optional<int64_t> seconds = sys::ModificationTime(path);
    if (!seconds)
        return {};
    const sys::SystemTime t = sys::ToLocalTime(*seconds);
    return FormatText("%d/%d/%d %2d:%02d:%02d", t.month, t.day, t.year, t.hour, t.minute,
                      t.second);
}

// A record size far beyond any record (or no number at all) marks a file that is not made of
// records (a text or a picture renamed ".dvw"): it is refused as not a well, without the
// record-size box. Sizes in range are cut to whole numbers, as old files hold 0.x there.
bool RecordSizeReadable(float size)
{
    return std::isfinite(size) && size > -1 && size < 65536;
}

} // namespace

// The repair renumbers every record from the first one's depth. A well whose depths would then
// leave the range a well can hold is refused by the opening, so it is neither repaired nor
// written: its ends are only told as the repair would make them (last, when it was read).
bool WellStore::TellDepthsBeyondAWell(const RECORD& first, int64_t count, const RECORD* last)
{
    const int64_t lastDepth = int64_t{first.depth} + 2 * (count - 1);
    if (first.depth >= 0 && lastDepth <= kDeepestRecordDepth)
        return false;
    RECORD end = last ? *last : first;
    end.depth = static_cast<int32_t>(std::min<int64_t>(lastDepth, INT32_MAX));
    repairedEnds = {first, end};
    return true;
}

std::optional<DamagedFile> WellStore::KeepMisplacedRecordsCopy(const RecordRepairOutcome& outcome)
{
    std::string fault = FormatText("record %lld holds the depth %d where %d belongs",
                                   static_cast<long long>(outcome.firstRenumberedIndex),
                                   outcome.firstRenumberedFrom, outcome.firstRenumberedTo);
    if (outcome.renumbered > 1)
        fault += FormatText(", and %lld records more hold another depth than their place",
                            static_cast<long long>(outcome.renumbered - 1));
    DamagedFile copy{dvwPath, fault, sys::FreeDamagedName(dvwPath), {},
                     "the well opens with its records at their places from the first one's depth"};
    if (const sys::Result copied = sys::CopyFile(dvwPath, copy.keptAs, false); !copied) {
        // Without a copy the repair would be the only record of the well: it is not written,
        // and the well is not opened from it.
        repairSaveError = "the well as it was could not be kept as " + copy.keptAs + ": " +
                          copied.error;
        AppendJournal("DVW repair not written " + dvwPath + ": " + repairSaveError, 0);
        ui::MessageBox("The repaired well could not be saved, so it is not opened: " + fault +
                           ", and the well as it was could not be kept first:\n" + copied.error,
                       dvwPath);
        return std::nullopt;
    }
    return copy;
}

WellStore::WellRefusal WellStore::LeadingRecordRefusal(const std::string& path,
                                                       bool& recordSizeWrong)
{
    recordSizeWrong = false;
    const std::optional<int64_t> bytes = sys::FileSize(path);
    if (!bytes)
        return WellRefusal::Missing;
    // Its first record would read as zeros, which pass for a record file of no size.
    if (sys::WhyUnreadable(path))
        return WellRefusal::Unreadable;
    const std::array<RECORD, 2> leading = ReadLeadingRecords(path);
    const float storedSize = leading[0].drillRateTwoFoot;
    if (*bytes < static_cast<int64_t>(sizeof(RECORD)) || !RecordSizeReadable(storedSize))
        return WellRefusal::NotAWell;
    const auto recordSize = static_cast<int32_t>(storedSize);
    recordSizeWrong = recordSize != 0 && recordSize != static_cast<int32_t>(sizeof(RECORD));
    return recordSizeWrong ? WellRefusal::NotAWell : WellRefusal::None;
}

bool WellStore::ValidateWellFile(const std::string& path)
{
    bool recordSizeWrong = false;
    validationRefusal = LeadingRecordRefusal(path, recordSizeWrong);
    if (recordSizeWrong)
        ui::MessageBox(path, "0 record Size");
    if (validationRefusal != WellRefusal::None)
        return false;
    BeginWellFileName(path);
    WELLHEADER header;
    if (LoadWellHeader(header))
        offsetElogKb = static_cast<float>(ElevationTextValue(FixedText(header.offsetElogKb)));

    int32_t start = 0;
    int32_t end = 0;
    ReadFileDepthRange(start, end, true);
    startDepth = start;
    currentDepth = end;
    if (!repairSaveError.empty()) {
        validationRefusal = WellRefusal::RepairNotSaved;
        return false;
    }
    wellFileOpen = true;
    if (end >= start && start >= 0 && end <= kDeepestRecordDepth)
        return true;
    wellFileOpen = false;
    validationRefusal = WellRefusal::DepthRange;
    ui::MessageBox(FormatText(" %s is not a Drevano data file or is corrupted\n %d  %d",
                              path.c_str(), start, end),
                   "Depth Out Of Range");
    AppendTransferLog(path, "Open Failed RANGE ERROR on ", kTransferLogBlank);
    return false;
}

int WellStore::LoadAndRepairDepthFile()
{
    repairedEnds.reset();
    repairSaveError.clear();
    const std::string timeText = ModificationTimeText(dvwPath);
    // The file's bytes fill the records: clearing them first would pass over the well once more.
    UnclearedRecords<RECORD> held(0);
    int64_t fileBytes = 0;
    {
        const RecordFile file = RecordFile::Open(dvwPath, RecordFile::Mode::Read);
        if (!file)
            return 0;
        fileBytes = file.SizeInBytes();
        const int64_t count = fileBytes / static_cast<int64_t>(sizeof(RECORD));
        if (count <= 0)
            return 0;
        // A file far larger than any well (a sparse or runaway file) is judged from its size and
        // first record, before its records are read into memory.
        RECORD first{};
        if (file.Read(std::span<RECORD>(&first, 1), 0) != 1)
            return 0;
        if (TellDepthsBeyondAWell(first, count))
            return 0;
        try {
            held = UnclearedRecords<RECORD>(static_cast<std::size_t>(count));
        } catch (const std::bad_alloc&) {
            ui::MessageBox("DVW Memory Allocation Error In Sync", "");
            return 0;
        }
        recordFileBusy = true;
        held.Keep(static_cast<std::size_t>(file.Read(held.All(), 0)));
    }
    const std::span<RECORD> records = held.All();
    if (records.empty()) {
        recordFileBusy = false;
        return 0;
    }
    if (TellDepthsBeyondAWell(records.front(), static_cast<int64_t>(records.size()),
                              &records.back())) {
        recordFileBusy = false;
        return 0;
    }

    int major = 0;
    int minor = 0;
    int patch = 0;
    ParseVersionText(FixedText(records[0].description), major, minor, patch);
    RecordRepairRules rules;
    rules.siteProfile = running_.InstalledSiteProfile();
    rules.convertOldAccessories = NeedsAccessoryConversion(major, minor, patch, records[0]);
    rules.combineShales = wellSettings.combineShalesInLas != 0;

    depthStep = 2;
    const RecordRepairOutcome outcome = RepairDepthRecords(records, rules);
    depthFacts = outcome.facts;
    maxGasDepth = outcome.maxGasDepth;
    wellFileTimeText = timeText;
    startDepth = records.front().depth;
    currentDepth = records.back().depth;

    // The well is rewritten beside itself and renamed over, and only when the repair changed a
    // record or dropped a partial one: a crash here never leaves a shorter well.
    const bool partialTail = fileBytes % static_cast<int64_t>(sizeof(RECORD)) != 0;
    repairedEnds = {records.front(), records.back()};
    if ((outcome.changed || partialTail) && WritesRepairsBack()) {
        // Records out of their places are damage: the file as it was is kept beside the well
        // and the user told, before the repair takes its place.
        std::optional<DamagedFile> misplaced;
        if (outcome.renumbered > 0) {
            misplaced = KeepMisplacedRecordsCopy(outcome);
            if (!misplaced) {
                recordFileBusy = false;
                return 0;
            }
        }
        const sys::Result saved = ReplaceRecordFile(dvwPath, std::span<const RECORD>(records));
        if (!saved) {
            // The well on disk still holds the values the repair replaced: it is not opened from
            // them, and the user learns why.
            repairSaveError = saved.error;
            AppendJournal("DVW repair not written " + dvwPath + ": " + saved.error, 0);
            ui::MessageBox("The repaired well could not be saved, so it is not opened:\n" +
                               saved.error,
                           dvwPath);
            recordFileBusy = false;
            return 0;
        }
        if (misplaced)
            TellDamagedFile(*misplaced);
    }
    recordFileBusy = false;
    LoadAndRepairExtFile();
    listener_.DepthFileRepaired(outcome.descriptionSpacers);
    return 1;
}
