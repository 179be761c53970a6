// The accounting of one completed foot: its minutes, the lag rings, the depth, the two-foot and
// ten-foot rates and the drilling-break count.
#include <cmath>

#include "acquisition/Acquisition.h"
#include "wellfile/WellStore.h"
#include "drilling/Driller.h"
#include "drilling/alarms/LogAlarm.h"
#include "drilling/clock/LogTime.h"
#include "drilling/lag/STROKES.h"
#include "wits/Wits.h"

namespace {

constexpr int32_t kMeanFeet = 10;

} // namespace

// Runs once per completed foot, with ringIndex already on that foot's slot; the index is not
// advanced here. The well's depth rises halfway through, so the steps before that still see the
// previous foot's depth.
void Driller::AccumulateFoot()
{
    Acquisition& a = acq();
    WellStore& w = store();
    LogTime& clock = *rigClock;
    if (!manualFoot && !autoDrill)
        ++a.liveFootage;
    if (clock.offBottom)
        clock.SetOnBottom();

    // Read before ResetFoot below zeroes the seconds.
    const float minutes = static_cast<float>(clock.footSeconds) / 60.0f;
    minutesRing[ringIndex] = minutes;
    a.lastFootMinutes = minutes;
    runningCumulativeMinutes += minutes;
    if (STROKES* strokes = clock.strokes.get()) {
        pumpedVolumeRing[ringIndex] = strokes->cumulativePumpedVolume;
        // The depth is not raised yet, so the foot just drilled is one deeper.
        const float annular = ComputeHoleVolumes(w.currentDepth + 1);
        annularVolumeRing[ringIndex] = annular;
        strokes->annularVolume = annular;
    } else {
        if (lagDepth < w.currentDepth)
            runningCumulativeMinutes += static_cast<float>(clock.circulatingSeconds) / 60.0f;
        cumulativeMinutesRing[ringIndex] = runningCumulativeMinutes;
        lagMinutesRing[ringIndex] = clock.lagTime;
    }

    const int32_t depth = ++w.currentDepth;
    w.extEndDepth = depth;
    ShowDepthStatus();

    float twoFootMean = 0;
    if (depth % 2 == 0) {
        // An odd foot of 3 minutes and an even one of 5 give 4; on odd depths the mean stays 0.
        twoFootMean = (minutes + a.lastOddFootMinutes) / 2;
    } else {
        a.lastOddFootMinutes = minutes;
    }
    depthRing[ringIndex] = depth;
    evenRecord.depth = depth;
    evenRecord.drillRateDeepFoot = minutes;
    evenRecord.drillRateShallowFoot =
        a.lastOddFootMinutes < 0.1f ? minutes : a.lastOddFootMinutes;
    evenRecord.drillRateTwoFoot = twoFootMean;

    tenFootMeanMinutes = SumRecentMinutes(minutesRing, kMeanFeet, ringIndex) * 0.1f;
    (void)clock.ResetFoot();
    // A mean of 7 minutes gives 8 feet per hour, the fraction dropped; a mean of 0 keeps the
    // previous rate.
    if (tenFootMeanMinutes > 0)
        rateFeetPerHour = std::trunc(60.0f / tenFootMeanMinutes);

    if (a.witsLink)
        a.witsLink->footMaximumTorque = 0;
    if (!clock.strokes && depth > 0) {
        // The lag grows in proportion to depth: 50 minutes at 1000 ft gain 0.05.
        clock.lagTime += clock.lagTime / static_cast<float>(depth);
        runningLagTime = clock.lagTime;
    }

    if (!alarms)
        return;
    ALARMCFG& breakAlarm = alarms->settings;
    const float breakMinutes = breakAlarm.drillingBreakMinutes;
    const int32_t breakFeet = breakAlarm.drillingBreakFeet;
    if (breakMinutes > 0 && breakFeet > 0) {
        // One foot at or over the limit restarts the count. With 2 minutes and 3 feet set, the
        // third foot in a row under 2 minutes sets the condition.
        const int32_t count = minutes >= breakMinutes ? 0 : breakAlarm.drillingBreakCount + 1;
        breakAlarm.drillingBreakCount = count;
        alarms->SetCondition(LogAlarm::kDrillingBreak, count >= breakFeet);
    }
}

float Driller::SumRecentMinutes(std::span<const float> ring, int32_t n, int32_t index) const
{
    // Until the ring has gone round, the slots behind slot 0 hold no drilled foot, so the sum ends
    // there with fewer than n feet.
    const bool wrapped = store().currentDepth - store().startDepth > kRingFeet;
    float sum = 0;
    for (int32_t added = 0; added < n;) {
        sum += ring[static_cast<std::size_t>(index)];
        if (++added >= n)
            break;
        if (index == 0) {
            if (!wrapped)
                break;
            index = kRingFeet - 1;
        } else {
            --index;
        }
    }
    return sum;
}
