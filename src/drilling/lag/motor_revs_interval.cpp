// The lag calculator's motor revolutions per gallon, stored over a depth interval of the well's
// extended records.
#include "drilling/lag/MotorRevsInterval.h"

#include <algorithm>

#include "acquisition/Acquisition.h"
#include "acquisition/FootCurveData.h"
#include "wellfile/WellStore.h"
#include "drilling/Driller.h"
#include "wellfile/records/ExtChannels.h"

namespace {

// The first feet of the file are never changed.
constexpr int32_t kFirstIndex = 25;

} // namespace

// Returns the number of records changed. The lag data and the driller's pending pair take the
// value even when that number is 0.
int32_t StoreMotorRevsPerGallon(Acquisition& acq, LAGTABLE& lag, float revsPerGallon, int32_t from,
                                int32_t to)
{
    WellStore& w = acq.Store();
    // An interval that runs backwards is taken to reach down to the current depth.
    if (to < from)
        to = w.currentDepth;
    to = std::min(to, w.currentDepth);
    std::vector<extRecord>& records = acq.curveData.ExtRecords();
    int32_t set = 0;
    const int32_t first = std::max(from - w.startDepth, kFirstIndex);
    // The end is exclusive: with the well starting at 5000, feet 5050 to 5100 give indexes 50 to
    // 99.
    const int32_t end = std::min(first + (to - from), static_cast<int32_t>(records.size()));
    for (int32_t i = first; i < end; ++i) {
        extRecord& record = records[static_cast<std::size_t>(i)];
        SetExtChannel(record, ext_channel::kMotorRevsPerGallon, revsPerGallon);
        ++set;
        const float depth = record.depth;
        // The test follows the change, so the record that stops the loop has already been set and
        // counted.
        if (depth > static_cast<float>(to) || depth < static_cast<float>(w.startDepth))
            break;
    }
    if (acq.driller) {
        for (extRecord& pending : acq.driller->extPair)
            SetExtChannel(pending, ext_channel::kMotorRevsPerGallon, revsPerGallon);
        SetLagValue(acq.driller->lagData, lag_field::kMotorRevsPerGallon, revsPerGallon);
    }
    SetLagValue(lag, lag_field::kMotorRevsPerGallon, revsPerGallon);
    // The whole set of records is written back from index 0, not just the interval.
    if (!records.empty())
        (void)w.WriteExtRecords(records, w.dvxPath, 0, static_cast<int32_t>(records.size()));
    (void)w.SaveLagTable(lag);
    return set;
}
