// The lag rings rebuilt from the well file, the rows they show, and the catch-up that brings a
// new lag depth level with the gas already stored.
#include <algorithm>
#include <cmath>
#include <new>
#include <span>
#include <vector>

#include "acquisition/Acquisition.h"
#include "acquisition/FootCurveData.h"
#include "acquisition/LiveLog.h"
#include "wellfile/WellStore.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "drilling/lag/STROKES.h"
#include "wellfile/records/ExtChannels.h"

namespace {

// Rebuilds the lag rings from the records of the well file and brings the lag depth up to date.
// RebuildLagTables reads and checks the records first, then empties the rings, fills two feet per
// record, adds the current foot and settles the lag depth, which may start CatchUpLagDepth. The
// slots hold pumped and annular volumes when a stroke counter exists, and minutes otherwise.
// ringIndex is shared by all these steps and has to stand on the slot being written.
constexpr int32_t kLagRecordsRead = 1001;
constexpr int32_t kSpareRecords = 10;
constexpr int32_t kPumpRateFeet = 50;
constexpr int32_t kLongPumpRateFeet = 200;
constexpr int32_t kPumpRateAfterFeet = 100;
constexpr int32_t kLongPumpRateAfterFeet = 250;
constexpr int32_t kTenFeet = 10;
// The minutes a record carries for a foot not drilled yet (a new well's blank rows); no rate
// of a drilled foot is that small once the record has been checked.
constexpr float kUndrilledFootMinutes = 0.01f;
constexpr int32_t kShallowWellFeet = 500;
constexpr int32_t kCatchUpAboveStart = 50;
constexpr int kCatchUpStepSeconds = 10;
constexpr float kCatchUpStepBarrels = 0.2f;

// A strokes-per-minute channel of the file as a whole number; what no number can hold counts 0.
int32_t WholeStrokes(float value)
{
    // Converting a float that does not fit an integer is undefined, so such values are stopped
    // before the cast.
    if (!std::isfinite(value) || std::fabs(value) >= static_cast<float>(1 << 30))
        return 0;
    return static_cast<int32_t>(value);
}

std::size_t RingSlot(int32_t index)
{
    return static_cast<std::size_t>(index);
}

} // namespace

// The early return leaves the previous average standing; past it, the first 100 ft of a well give
// 0.
void Driller::AveragePumpRate()
{
    WellStore& w = store();
    const std::vector<extRecord>& extRecords = acq().curveData.ExtRecords();
    if (acq().liveLog.BeforeFirstPaint() || !acq().curveData.CustomTracksLoaded() ||
        extRecords.empty())
        return;
    w.averagePumpRate = 0;
    const int32_t index = w.currentDepth - w.startDepth;
    if (index <= kPumpRateAfterFeet)
        return;
    // At 150 ft below the start the last 50 ft are averaged, at 300 ft the last 200.
    const int32_t feet = index > kLongPumpRateAfterFeet ? kLongPumpRateFeet : kPumpRateFeet;
    const auto last = std::min<int64_t>(index, static_cast<int64_t>(extRecords.size()) - 1);
    int32_t sum = 0;
    for (int64_t foot = last - feet + 1; foot <= last; ++foot) {
        if (foot >= 0)
            sum += WholeStrokes(ExtChannel(extRecords[static_cast<std::size_t>(foot)],
                                           ext_channel::kPumpSpm));
    }
    // Feet without a record add nothing but still count in the divisor, and the fraction is
    // dropped.
    w.averagePumpRate = sum / feet;
}

// Writes the slot at ringIndex and leaves the index alone; the caller moves it. Strokes and
// minutes add up from call to call, so feet must come in order of depth.
void Driller::FillRebuiltSlot(int32_t foot, float minutes, float lagMinutesPerFoot, bool oddFoot,
                              float& tenFootSum)
{
    WellStore& w = store();
    const std::size_t slot = RingSlot(ringIndex);
    depthRing[slot] = foot;
    minutesRing[slot] = minutes;
    runningCumulativeMinutes += minutes;
    // At a current depth of 8000 this takes in feet 7991 to 8000, for the drilling rate.
    if (foot > w.currentDepth - kTenFeet)
        tenFootSum += minutes;
    if (STROKES* counter = rigClock->strokes.get()) {
        const auto averageRate = static_cast<float>(w.averagePumpRate);
        // The counter's rate is raised to the average when it is lower, and is not reduced here.
        if (oddFoot && counter->totalStrokesPerMinute < averageRate)
            counter->totalStrokesPerMinute = averageRate;
        counter->cumulativeStrokes += minutes * counter->totalStrokesPerMinute;
        pumpedVolumeRing[slot] = counter->cumulativeStrokes * counter->barrelsPerStroke;
        annularVolumeRing[slot] = ComputeHoleVolumes(foot, true);
    } else {
        cumulativeMinutesRing[slot] = std::max(runningCumulativeMinutes, 0.0f);
        // The lag is taken to grow evenly with depth: 80 minutes at 8000 ft makes 40 minutes at
        // 4000 ft.
        lagMinutesRing[slot] = static_cast<float>(foot) * lagMinutesPerFoot;
    }
}

// ringIndex is not reset here; both callers set it to 0 themselves.
void Driller::ZeroLagRings()
{
    depthRing.fill(0);
    minutesRing.fill(0);
    cumulativeMinutesRing.fill(0);
    pumpedVolumeRing.fill(0);
    annularVolumeRing.fill(0);
    lagMinutesRing.fill(0);
}

// All checks of the file come before the rings are emptied, so a failed read or a bad record
// leaves the old rings in place.
void Driller::RebuildLagTables(int catchUp)
{
    if (!acq_ || !rigClock)
        return;
    WellStore& w = store();
    LogTime& clock = *rigClock;
    AveragePumpRate();
    if (clock.strokes)
        clock.circulatingSeconds = 0;

    const int32_t step = w.depthStep > 0 ? w.depthStep : 2;
    // From 5000 to 8001 ft in steps of 2 there are 1501 records; the last 1001 are read, skipping
    // 500.
    const int32_t wanted = (w.currentDepth - w.startDepth) / step + 1;
    const int32_t evenDepth = w.currentDepth - (w.currentDepth & 1);
    if (evenDepth < w.startDepth)
        return;
    const int32_t n = std::min(wanted, kLagRecordsRead);
    // The buffer belongs to the driller and is kept between rebuilds; it grows but does not
    // shrink.
    std::vector<RECORD>& records = rebuildRecords_;
    try {
        if (records.size() < RingSlot(n + kSpareRecords))
            records.resize(RingSlot(n + kSpareRecords));
    } catch (const std::bad_alloc&) {
        w.TellFromIntake("Memory Error", "ERROR");
        return;
    }
    // The reader zeroes the records it is asked for; the spare ones past them stay zero here.
    std::fill_n(records.begin() + n, kSpareRecords, RECORD{});
    const int32_t read =
        w.ReadDepthRecords(std::span<RECORD>(records).first(RingSlot(n + kSpareRecords)), w.dvwPath,
                           std::max(wanted - n, 0), n);
    if (read > 0 && records[0].depth < w.startDepth) {
        w.TellFromIntake("Invalid Value in data file,\nRun Check File Errors", "File Error");
        return;
    }
    // The feet are counted up from the first record, so a gap would put every later foot at the
    // wrong depth.
    for (int32_t i = 1; i < read; ++i) {
        if (records[RingSlot(i)].depth != records[RingSlot(i - 1)].depth + step) {
            w.TellFromIntake(
                "Invalid Value in data file 2,\nRun Check File Errors, or restart Drevano",
                "File Error");
            return;
        }
    }

    const float lagMinutesPerFoot =
        w.currentDepth > 0 ? clock.lagTime / static_cast<float>(w.currentDepth) : 0;
    ZeroLagRings();
    runningCumulativeMinutes = 0;
    ringIndex = 0;
    rateFeetPerHour = 0;
    if (clock.strokes)
        clock.strokes->LoadLagData(true);

    float tenFootSum = 0;
    // The first record gives just the starting depth. If it stands at 5000, the next one fills
    // feet 5001 and 5002.
    int32_t foot = records[0].depth + 1;
    // Each pass writes two slots, so there must be room for both.
    for (int32_t i = 1; i <= read && ringIndex + 1 < static_cast<int32_t>(kRingEntries); ++i) {
        const RECORD& r = records[RingSlot(i)];
        FillRebuiltSlot(foot, r.drillRateShallowFoot, lagMinutesPerFoot, true, tenFootSum);
        ++ringIndex;
        FillRebuiltSlot(foot + 1, r.drillRateDeepFoot, lagMinutesPerFoot, false, tenFootSum);
        foot += 2;
        // Leaving here keeps ringIndex on the last slot written, which RebuildCurrentFoot relies
        // on.
        if (r.depth == evenDepth || r.depth == 0 || i == read)
            break;
        ++ringIndex;
    }
    // Ten undrilled feet would read as 6000 ft/hr: a well not drilled yet has no rate.
    const bool drilled = tenFootSum > static_cast<float>(kTenFeet) * kUndrilledFootMinutes * 1.001f;
    // Ten feet in 5 minutes are 0.5 minutes a foot, or 120 ft/hr.
    rateFeetPerHour = drilled ? 60.0f / (tenFootSum * 0.1f) : 0;

    RebuildCurrentFoot(lagMinutesPerFoot, tenFootSum);
    // The index moves past the last slot filled and wraps at the end of the ring.
    if (++ringIndex >= kRingFeet)
        ringIndex = 0;
    SettleRebuiltLagDepth(catchUp != 0);
}

void Driller::RebuildCurrentFoot(float lagMinutesPerFoot, float& tenFootSum)
{
    Acquisition& a = acq();
    WellStore& w = store();
    LogTime& clock = *rigClock;
    STROKES* counter = clock.strokes.get();
    const float footMinutes = static_cast<float>(clock.footSeconds) / 60.0f;
    // At an even depth the last record already covers the foot, and just the time or volume since
    // then is added.
    if (w.currentDepth % 2 == 0) {
        if (!counter) {
            runningCumulativeMinutes += footMinutes;
            return;
        }
        const float pumped = pumpedVolumeRing[RingSlot(ringIndex)];
        counter->lastFootVolume = pumped;
        counter->cumulativePumpedVolume = pumped;
        (void)ComputeHoleVolumes(depthRing[RingSlot(ringIndex)]);
        // Mud pumped since the last whole foot: 90 seconds at 10 barrels a minute add 15.
        // lastFootVolume stays at the foot itself.
        counter->cumulativePumpedVolume += footMinutes * pumpOutput;
        counter->lastFootStrokes = counter->cumulativeStrokes;
        return;
    }
    if (++ringIndex >= kRingFeet)
        ringIndex = 0;
    // An odd foot is not taken from a record here, so it borrows the minutes of the foot before
    // it, wrapping back from slot 0.
    const float minutes = minutesRing[RingSlot(ringIndex == 0 ? kRingFeet - 1 : ringIndex - 1)];
    a.lastFootMinutes = minutes;
    FillRebuiltSlot(w.currentDepth, minutes, lagMinutesPerFoot, true, tenFootSum);
    if (counter) {
        counter->lastFootVolume = pumpedVolumeRing[RingSlot(ringIndex)];
        counter->cumulativePumpedVolume = counter->lastFootVolume;
        counter->lastFootStrokes = counter->cumulativeStrokes;
    }
}

void Driller::SettleRebuiltLagDepth(bool catchUp)
{
    Acquisition& a = acq();
    WellStore& w = store();
    LogTime& clock = *rigClock;
    STROKES* counter = clock.strokes.get();
    // Strokes take precedence; a counter without lag strokes falls back to the lag by time.
    if (counter && counter->lagStrokes > 0)
        counter->UpdateLagDepth(true);
    else if (clock.lagTime > 0)
        clock.UpdateLagDepth(true);

    if (w.currentDepth < w.maxGasDepth)
        w.maxGasDepth = w.currentDepth;
    lagFootage = w.maxGasDepth - lagDepth;
    // The forced 1 does not start a catch-up by itself, since lagDepth must still be less than
    // maxGasDepth below.
    if (lagFootage == 0 && w.currentDepth - w.startDepth < kShallowWellFeet)
        lagFootage = 1;

    if (!catchUp || lagFootage < 1 || clock.lagTime < 1)
        return;
    if (counter && counter->annularVolume <= 0)
        return;
    if (lagDepth >= w.startDepth + kCatchUpAboveStart && lagDepth < w.maxGasDepth)
        a.CatchUpLagDepth();
}

// Pretends to pump or circulate in small steps, searching quietly after each, until the lag depth
// reaches the deepest stored gas.
void DrillingHost::CatchUpLagDepth()
{
    WellStore& w = store();
    if (!acq().driller || !acq().driller->rigClock)
        return;
    Driller& d = *acq().driller;
    LogTime& clock = *d.rigClock;
    if (d.lagDepth == 0) {
        d.ZeroLagRings();
        d.ringIndex = 0;
        clock.circulatingSeconds = 0;
        return;
    }
    if (STROKES* counter = clock.strokes.get()) {
        // Pumping more than the whole annulus moves no returns deeper: the catch-up ends there
        // even when the lag depth has not come level.
        const float limit = counter->cumulativePumpedVolume + std::max(counter->annularVolume, 0.0f);
        // An annulus of 500 barrels allows about 2500 steps of 0.2 barrel.
        while (d.lagDepth < w.maxGasDepth && counter->cumulativePumpedVolume <= limit) {
            counter->cumulativePumpedVolume += kCatchUpStepBarrels;
            counter->UpdateLagDepth(true);
        }
        return;
    }
    while (d.lagDepth < w.maxGasDepth) {
        clock.circulatingSeconds += kCatchUpStepSeconds;
        // The whole circulating time counts, including what was there before: a lag of 50 minutes
        // ends the loop at 3000 seconds.
        if (static_cast<float>(clock.circulatingSeconds) / 60.0f >= clock.lagTime)
            break;
        clock.UpdateLagDepth(true);
    }
    // Leaving by the break skips the search for the last step, so it is made here.
    clock.UpdateLagDepth(true);
}

// The rows are a copy in slot order, not depth order. The span points into a member, so the next
// call overwrites what an earlier caller still holds.
std::span<const LagTableEntry> Driller::LagTable() const
{
    lagTableRows_.resize(RingSlot(kRingFeet));
    for (std::size_t slot = 0; slot < lagTableRows_.size(); ++slot) {
        lagTableRows_[slot] = LagTableEntry{depthRing[slot], pumpedVolumeRing[slot],
                                            annularVolumeRing[slot], cumulativeMinutesRing[slot],
                                            lagMinutesRing[slot]};
    }
    return lagTableRows_;
}
