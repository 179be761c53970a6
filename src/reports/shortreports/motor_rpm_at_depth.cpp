// The mud motor's speed at a depth, for the MRPM line of a new short report: from the extended
// record of that foot where the well is logged, else from the lag data and the live pumps.
#include <array>

#include "reports/ReportHost.h"
#include "reports/shortreports/ShortReportPlacement.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/ExtChannels.h"
#include "wellfile/dayfiles/WITSSAMPLE.h"

namespace motor_rpm_at_depth {
namespace {

constexpr float kGallonsPerBarrel = 42;
// Records read from the foot on; the first one gives the speed.
constexpr int32_t kRecordsRead = 5;
// The last stretch above the current depth is not looked up in the extended records;
// MotorRpmAtDepth takes it from the live pumps.
constexpr int32_t kLoggedAboveCurrentDepth = 20;

// The record index is the distance in feet from the file start, one record to a foot. A read that
// yields no record gives 0.
float FromExtendedRecord(WellStore& store, int32_t depth)
{
    std::array<extRecord, kRecordsRead> records{};
    if (store.ReadExtRecords(records, store.dvxPath, depth - store.startDepth, kRecordsRead) < 1)
        return 0;
    const extRecord& foot = records[0];
    // Strokes times barrels per stroke times 42 is the flow in gallons a minute: 100 strokes of
    // 0.1 barrel make 420 gallons, and at 0.5 turns per gallon the motor runs at 210 rpm.
    return kGallonsPerBarrel * ExtChannel(foot, ext_channel::kPumpSpm) *
           ExtChannel(foot, ext_channel::kBarrelsPerStroke) *
           ExtChannel(foot, ext_channel::kMotorRevsPerGallon);
}

// Multiplies the summed strokes of the pumps on the hole by the mean barrels per stroke of those
// running. Two pumps at 60 and 40 strokes, giving 0.10 and 0.12 barrels after efficiency, count as
// 100 strokes of 0.11 barrel, or 462 gallons a minute.
float FromLivePumps(const LAGTABLE& lag, const WITSSAMPLE& wits)
{
    const float revsPerGallon = LagValue(lag, lag_field::kMotorRevsPerGallon);
    // Each flag may be met by a different pump; this only rules out lag data with nothing entered
    // for one of the factors.
    bool anyStrokes = false;
    bool anyBarrels = false;
    bool anyOnHole = false;
    for (std::size_t pump = 0; pump < lag_field::kPumps; ++pump) {
        anyStrokes = anyStrokes || LagValue(lag, lag_field::kPumpStrokesPerMinute[pump]) != 0;
        anyBarrels = anyBarrels || LagValue(lag, lag_field::kPumpBarrelsPerStroke[pump]) != 0;
        anyOnHole = anyOnHole || PumpOnHole(lag, pump);
    }
    if (revsPerGallon == 0 || !anyStrokes || !anyBarrels || !anyOnHole)
        return 0;
    float strokesPerMinute = 0;
    float barrels = 0;
    int pumping = 0;
    for (std::size_t pump = 0; pump < lag_field::kPumps; ++pump) {
        if (!PumpOnHole(lag, pump))
            continue;
        const uint16_t live = wits.pumpSpm[pump];
        strokesPerMinute += static_cast<float>(live);
        // A stopped pump stays out of the mean, which it would otherwise change without adding any
        // flow.
        if (live == 0)
            continue;
        barrels += LagValue(lag, lag_field::kPumpBarrelsPerStroke[pump]) *
                   LagValue(lag, lag_field::kPumpEfficiency + 4 * pump);
        ++pumping;
    }
    // With all pumps on the hole stopped the count is 0, so the division is skipped and the speed
    // comes out as 0.
    const float meanBarrels = pumping > 0 ? barrels / static_cast<float>(pumping) : 0.0f;
    return kGallonsPerBarrel * meanBarrels * revsPerGallon * strokesPerMinute;
}

} // namespace
} // namespace motor_rpm_at_depth

// The depth picks the source. With a file start of 1000 and a current depth of 5000, depths 1051
// to 4979 use the extended record and do not fall back to the pumps if it gives 0. Depths 1 to
// 1049 give 0, and 1050, 4980 and deeper, or a depth below 1, use the live pumps.
float ReportHost::MotorRpmAtDepth(const LAGTABLE* lag, const WITSSAMPLE* wits, int32_t depth)
{
    using namespace motor_rpm_at_depth;
    WellStore& store = well_.Store();
    const int32_t shallowest = store.startDepth + short_report_placement::kShallowestBelowStart;
    if (depth > shallowest && depth < store.currentDepth - kLoggedAboveCurrentDepth)
        return FromExtendedRecord(store, depth);
    // Tested after the logged case, so callers without lag or live data still get speeds for
    // logged depths.
    if (!lag || !wits)
        return 0;
    if (depth >= 1 && depth < shallowest)
        return 0;
    return FromLivePumps(*lag, *wits);
}
