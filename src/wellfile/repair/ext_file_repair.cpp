// The repair of the extended record file: depths renumbered from the main file's start, channels
// brought into range, the average pump rate of the last 50 ft, then the other per-foot files.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <new>
#include <optional>

#include "wellfile/WellStore.h"
#include "platform/sys/FileOps.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/companions/PerFootRecords.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/StoredNumber.h"
#include "wellfile/records/extRecord.h"

namespace {

struct ChannelRange {
    std::size_t offset;
    float low;
    float high;
};

constexpr std::size_t kPumpRateOffset = 60;

// The drilling-data channels of a record and the values they may hold.
constexpr std::array<ChannelRange, 17> kChannels = {{
    {4, 0, 10000},     {24, 0, 100000}, {28, 0, 20000},   {32, 0, 1000},  {52, 0, 100},
    {56, 0, 100},      {kPumpRateOffset, 0, 1000},        {64, 0, 100},   {170, 0, 50000},
    {174, -5000, 5000}, {178, -200, 500}, {182, 0, 1000}, {186, -500, 500}, {190, 0, 1000000},
    {194, 0, 1000},    {198, 0, INFINITY}, {218, 0, 10000},
}};

float Channel(const extRecord& record, std::size_t offset)
{
    float value = 0;
    std::memcpy(&value, reinterpret_cast<const char*>(&record) + offset, sizeof value);
    return value;
}

void SetChannel(extRecord& record, std::size_t offset, float value)
{
    std::memcpy(reinterpret_cast<char*>(&record) + offset, &value, sizeof value);
}

// Zeroes the channels out of range, or all of them in the first 50 ft; true when any changed.
bool RepairChannels(extRecord& record, bool shallow)
{
    bool changed = false;
    for (const ChannelRange& channel : kChannels) {
        const float value = Channel(record, channel.offset);
        if (!shallow && !std::isnan(value) && value >= channel.low && value <= channel.high)
            continue;
        // Bytes compare, so a stored -0 or a NaN of any payload still counts as a change.
        const float zero = 0;
        changed = changed || std::memcmp(&value, &zero, sizeof zero) != 0;
        SetChannel(record, channel.offset, 0);
    }
    return changed;
}

// The repair of the extended records, window by window in file order: depths renumbered from
// the well's start, channels brought into range, and the pump rates of the last 50 ft summed.
class ExtRecordRepair {
public:
    ExtRecordRepair(int32_t startDepth, int32_t currentDepth)
        // Widened: a start depth at the end of the integer range must not overflow the limit.
        : startDepth_(startDepth), currentDepth_(currentDepth),
          shallowLimit_(int64_t{startDepth} + kShallowFeet)
    {
    }

    // Repairs records that start at record firstIndex of the file.
    void Repair(std::span<extRecord> records, int64_t firstIndex)
    {
        if (records.empty())
            return;
        if (firstIndex == 0)
            first_ = startDepth_ > 0 ? startDepth_ : StoredWholeOr(records[0].depth, 0);
        if (RenumberPerFoot(records, first_, firstIndex))
            changed = true;
        if (firstIndex == 0)
            firstDepth = StoredWholeOr(records.front().depth, 0);
        for (std::size_t i = 0; i < records.size(); ++i) {
            extRecord& record = records[i];
            const int32_t depth = StoredWholeOr(record.depth, 0);
            if (RepairChannels(record, depth < shallowLimit_))
                changed = true;
            if (firstIndex + static_cast<int64_t>(i) > kShallowRecords
                && currentDepth_ > kShallowFeet && depth > currentDepth_ - kShallowFeet) {
                pumpSum += StoredWholeOr(Channel(record, kPumpRateOffset), 0);
                ++pumpCount;
            }
        }
        lastDepth = StoredWholeOr(records.back().depth, 0);
    }

    bool changed = false;
    int32_t firstDepth = 0; // as renumbered
    int32_t lastDepth = 0;
    int32_t pumpSum = 0;
    int32_t pumpCount = 0;

private:
    int32_t startDepth_;
    int32_t currentDepth_;
    int64_t shallowLimit_;
    int32_t first_ = 0;
};

// A depth the program writes into a record: a whole number of feet a well can reach.
bool SoundExtDepth(float depth)
{
    const std::optional<int32_t> whole = StoredWhole(depth);
    return whole && static_cast<float>(*whole) == depth && *whole >= 0 &&
           *whole <= WellStore::kDeepestRecordDepth;
}

// The first record of a window whose depth no foot of a well has, as noise leaves it; "" when
// every depth is sound.
std::string ExtDepthFault(std::span<const extRecord> records, int64_t firstIndex)
{
    for (std::size_t i = 0; i < records.size(); ++i)
        if (!SoundExtDepth(records[i].depth))
            return FormatText("record %lld holds the depth %g, no foot of a well",
                              static_cast<long long>(firstIndex + static_cast<int64_t>(i)) + 1,
                              double{records[i].depth});
    return {};
}

} // namespace

std::string WellStore::ExtFileFault(std::uint64_t bytes, int32_t span) const
{
    // A new well's file is made empty at its first depth.
    if (bytes == 0)
        return span > 1 ? "it holds no record" : "";
    if (bytes % sizeof(extRecord) != 0)
        return FormatText("it holds %llu bytes, no whole number of %zu-byte records",
                          static_cast<unsigned long long>(bytes), sizeof(extRecord));
    const auto held = static_cast<int64_t>(bytes / sizeof(extRecord));
    if (held < int64_t{span} - 1)
        return FormatText("it holds %lld records where the well's %d ft want %d",
                          static_cast<long long>(held), span, span - 1);
    return {};
}

bool WellStore::SetAsideDamagedExtFile(const std::string& fault)
{
    const std::string kept =
        SetAsideDamagedFile(dvxPath, fault,
                            "the records it holds whole with a sound depth go on, the others "
                            "start blank");
    if (kept.empty())
        return false;
    // Its whole records are the well's; the repair fills in the rest.
    std::optional<std::vector<extRecord>> whole = ReadAllRecords<extRecord>(kept);
    if (!whole || whole->empty())
        return true;
    // What a record of no foot holds is noise through and through.
    for (extRecord& record : *whole)
        if (!SoundExtDepth(record.depth))
            record = extRecord{};
    if (const sys::Result written = ReplaceRecordFile(dvxPath, std::span<const extRecord>(*whole));
        !written)
        ReportWriteFailure(dvxPath, written);
    return true;
}

bool WellStore::WritesRepairsBack() const
{
    return !(running_.ViewsSharedLiveWell() && !running_.RunsDrillingMode());
}

int WellStore::LoadAndRepairExtFile()
{
    const int32_t span = currentDepth - startDepth + 1;
    // A file whose size already says it is damaged is set aside before it is read.
    if (const std::optional<std::uint64_t> bytes = sys::FileSize(dvxPath);
        bytes && sys::IsPlainFile(dvxPath) && WritesRepairsBack())
        if (const std::string fault = ExtFileFault(*bytes, span); !fault.empty())
            (void)SetAsideDamagedExtFile(fault);
    if (!FileExists(dvxPath) && WritesRepairsBack())
        CreateExtFile(startDepth, currentDepth);
    if (span <= 0)
        return 0;

    std::optional<RecordFile> opened(RecordFile::Open(dvxPath, RecordFile::Mode::Read));
    if (!*opened)
        return 0;
    int64_t fileBytes = opened->SizeInBytes();
    int64_t kept = PerFootRecordsKept(span, opened->WholeRecords<extRecord>());
    // A file in step, the usual case, is checked window by window and never held whole; the
    // same pass finds a depth no foot has, which noise leaves.
    ExtRecordRepair repair(startDepth, currentDepth);
    std::string depthFault;
    const auto checkAndRepair = [&](std::span<extRecord> window, int64_t at) {
        if (depthFault.empty())
            depthFault = ExtDepthFault(window, at);
        repair.Repair(window, at);
    };
    int64_t read = ReadInWindows<extRecord>(*opened, kept, checkAndRepair);
    // Noise is set aside and told once; the repair then starts again on the records kept.
    if (!depthFault.empty() && WritesRepairsBack() && SetAsideDamagedExtFile(depthFault)) {
        opened.emplace(RecordFile::Open(dvxPath, RecordFile::Mode::Read));
        if (!*opened)
            return 0;
        fileBytes = opened->SizeInBytes();
        kept = PerFootRecordsKept(span, opened->WholeRecords<extRecord>());
        repair = ExtRecordRepair(startDepth, currentDepth);
        const auto repairOnly = [&](std::span<extRecord> window, int64_t at) {
            repair.Repair(window, at);
        };
        read = ReadInWindows<extRecord>(*opened, kept, repairOnly);
    }
    const RecordFile& file = *opened;
    const bool resized = fileBytes != kept * static_cast<int64_t>(sizeof(extRecord));
    UnclearedRecords<extRecord> records(0);
    if (repair.changed || resized || read < kept) {
        try {
            records = UnclearedRecords<extRecord>(static_cast<std::size_t>(kept));
        } catch (const std::bad_alloc&) {
            ui::MessageBox("DVX Memory Allocation Error", "");
            return 0;
        }
        // Only the feet the file does not hold start blank: the read fills the others.
        const int32_t whole = file.Read(records.All(), 0);
        std::fill(records.All().begin() + whole, records.All().end(), extRecord{});
        repair = ExtRecordRepair(startDepth, currentDepth);
        repair.Repair(records.All(), 0);
    }
    extStartDepth = repair.firstDepth;
    extEndDepth = repair.lastDepth;
    if (repair.pumpCount > 0)
        averagePumpRate = repair.pumpSum / repair.pumpCount;

    if (!WritesRepairsBack())
        return 1;
    if (repair.changed || resized) {
        // A repair that cannot be written leaves every per-foot file as it was.
        const sys::Result written =
            ReplaceRecordFile(dvxPath, std::span<const extRecord>(records.All()));
        if (!written) {
            ReportWriteFailure(dvxPath, written);
            return 0;
        }
    }
    if (FileExists(fitPath))
        SyncFitFile();
    if (FileExists(xrfPath))
        SyncXrfFile();
    return 1;
}
