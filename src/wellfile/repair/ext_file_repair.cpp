// The repair of the extended record file: depths renumbered from the main file's start, channels
// brought into range, the average pump rate of the last 50 ft, then the other per-foot files.
#include <array>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "wellfile/WellStore.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/companions/PerFootRecords.h"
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

} // namespace

int WellStore::LoadAndRepairExtFile()
{
    if (!FileExists(dvxPath))
        CreateExtFile(startDepth, currentDepth);
    const int32_t span = currentDepth - startDepth + 1;
    if (span <= 0)
        return 0;

    std::vector<extRecord> records;
    int64_t fileBytes = 0;
    int64_t n = span;
    {
        const RecordFile file = RecordFile::Open(dvxPath, RecordFile::Mode::Read);
        if (!file)
            return 0;
        n = PerFootRecordsKept(span, file.WholeRecords<extRecord>());
        try {
            records.resize(static_cast<std::size_t>(n) + 1);
        } catch (const std::bad_alloc&) {
            ui::MessageBox("DVX Memory Allocation Error", "");
            return 0;
        }
        fileBytes = file.SizeInBytes();
        file.Read(std::span<extRecord>(records.data(), static_cast<std::size_t>(n)), 0);
    }
    records.resize(static_cast<std::size_t>(n));

    const int32_t first = startDepth > 0 ? startDepth : StoredWholeOr(records[0].depth, 0);
    bool changed = RenumberPerFoot(std::span<extRecord>(records), first);
    // Widened: a start depth at the end of the integer range must not overflow the limit.
    const int64_t shallowLimit = int64_t{startDepth} + kShallowFeet;
    int32_t pumpSum = 0;
    int32_t pumpCount = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        extRecord& record = records[i];
        const int32_t depth = StoredWholeOr(record.depth, 0);
        if (RepairChannels(record, depth < shallowLimit))
            changed = true;
        if (i > kShallowRecords && currentDepth > kShallowFeet
            && depth > currentDepth - kShallowFeet) {
            pumpSum += StoredWholeOr(Channel(record, kPumpRateOffset), 0);
            ++pumpCount;
        }
    }
    extStartDepth = StoredWholeOr(records.front().depth, 0);
    extEndDepth = StoredWholeOr(records.back().depth, 0);
    if (pumpCount > 0)
        averagePumpRate = pumpSum / pumpCount;

    if (running_.ViewsSharedLiveWell() && !running_.RunsDrillingMode())
        return 1;
    const bool resized = fileBytes != static_cast<int64_t>(records.size() * sizeof(extRecord));
    if (changed || resized) {
        // A repair that cannot be written leaves every per-foot file as it was.
        const sys::Result written = ReplaceRecordFile(dvxPath, std::span<const extRecord>(records));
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
