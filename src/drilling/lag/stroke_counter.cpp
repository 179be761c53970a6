// The pump-stroke counter: its start, its copy of the lag data and the counting of the strokes
// of pumps 1 to 3 on every drilling tick.
#include "drilling/lag/STROKES.h"

#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "acquisition/LiveLog.h"
#include "services/Installation.h"
#include "wellfile/WellStore.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "platform/sys/Clock.h"
#include "wellfile/records/ExtChannels.h"

namespace {

// A pump quiet this long has stopped: its SPM shows 0.
constexpr double kStoppedAfterSeconds = 10.0;

// Both tables are indexed by pump number less one, so pump 1 is entry 0.
constexpr std::array<std::size_t, STROKES::kPumps> kBarrelsPerStroke = {
    lag_field::kPump1BarrelsPerStroke, lag_field::kPump2BarrelsPerStroke,
    lag_field::kPump3BarrelsPerStroke};
constexpr std::array<std::size_t, STROKES::kPumps> kStrokesPerMinute = {
    lag_field::kPump1StrokesPerMinute, lag_field::kPump2StrokesPerMinute,
    lag_field::kPump3StrokesPerMinute};


} // namespace

STROKES::STROKES(Acquisition& acq) : acq_(acq) {}

// Both times start at the same instant. Otherwise the first interval after a restart would reach
// back to an old stroke and give a wrong rate.
void STROKES::RestartStrokeClocks()
{
    const int64_t now = sys::MonotonicMilliseconds();
    lastStrokeTime.fill(now);
    currentTime.fill(now);
}

void STROKES::ZeroCounts()
{
    lastFootVolume = 0;
    cumulativePumpedVolume = 0;
    cumulativeStrokes = 0;
    pumpBarrels.fill(0);
    for (auto& ring : spmSamples)
        ring.fill(0);
    spm.fill(0);
    secondsSinceStroke.fill(0);
    sampleIndex.fill(0);
    pumpStrokes.fill(0);
    bottomsUpCounting = false;
    bottomsUpStrokes = 0;
    countStartBarrels = 0;
    countStartStrokes = 0;
    RestartStrokeClocks();
}

// Switching off only ends the bottoms-up count; the totals stay. Switching on loads the lag data
// before testing it, and goes on to start even when the message about missing data was given.
int STROKES::Start(bool on)
{
    if (!on) {
        bottomsUpCounting = false;
        bottomsUpStrokes = 0;
        return 1;
    }
    LoadLagData(true);
    DrillingHost::noticePump = 0;
    if (lagStrokes == 0 || annularVolume == 0)
        acq_.Store().TellFromIntake("Data must be entered in the Lag calculator\nfor strokes to "
                                    "work properly (SETUP...Lag Calculator)\n",
                                    "Error", WellStore::Telling::EachTime);
    ZeroCounts();
    if (acq_.driller)
        acq_.driller->RebuildLagTables(1);
    ShowPanel();
    return 1;
}

// Copies the calculator's values so that counting need not look them up. A reset zeroes the counts
// but not these copies.
void STROKES::LoadLagData(bool reset)
{
    if (!acq_.driller)
        return;
    const LAGTABLE& lag = acq_.driller->lagData;
    for (std::size_t p = 0; p < kPumps; ++p)
        pumpOutput[p] = LagValue(lag, kBarrelsPerStroke[p]);

    if (reset)
        ZeroCounts();

    // Averages the output per stroke over pumps that are on the hole and have a rate above 0. With
    // efficiencies of 1, outputs of 0.10 and 0.14 give 0.12. With no such pump it stays 0 and the
    // division is skipped.
    barrelsPerStroke = 0;
    totalStrokesPerMinute = 0;
    int pumpsCounted = 0;
    for (int p = 0; p < kPumps; ++p) {
        const auto i = static_cast<std::size_t>(p);
        const float rate = LagValue(lag, kStrokesPerMinute[i]);
        if (!PumpOnHole(lag, i) || rate <= 0)
            continue;
        totalStrokesPerMinute += rate;
        barrelsPerStroke += LagValue(lag, kBarrelsPerStroke[i]) *
                            LagValue(lag, lag_field::kPumpEfficiency + 4 * i);
        ++pumpsCounted;
    }
    if (pumpsCounted > 0)
        barrelsPerStroke /= static_cast<float>(pumpsCounted);

    // A value of 0 or less leaves the earlier one in place, so blank lag data does not wipe out a
    // usable figure.
    if (const float strokes = LagValue(lag, lag_field::kLagStrokes); strokes > 0)
        lagStrokes = strokes;
    if (const float annular = LagValue(lag, lag_field::kAnnularVolume); annular > 0)
        annularVolume = annular;
}

// Strokes come either from WITS flags or from the pulses already in the driller. Only the second
// way measures intervals here; with WITS, ShowPanel takes the rates from the WITS record.
void STROKES::CountPumpStrokes()
{
    if (!acq_.driller)
        return;
    Driller& d = *acq_.driller;
    const bool fromWits = acq_.strokesFromWits != 0;
    const bool linkRuns = acq_.witsLink || acq_.customWits;
    for (int p = 0; p < kPumps; ++p) {
        const auto i = static_cast<std::size_t>(p);
        bool witsFlagTaken = false;
        if (fromWits && linkRuns) {
            // One exchange: a stroke the pump thread raises during this tick waits for the next.
            d.pumpStrokePulse[i] = acq_.witsStrokeFlags[i].exchange(0);
            witsFlagTaken = true;
        }
        if (!fromWits) {
            currentTime[i] = sys::MonotonicMilliseconds();
            const double seconds =
                static_cast<double>(currentTime[i] - lastStrokeTime[i]) * 0.001;
            secondsSinceStroke[i] = static_cast<float>(seconds);
            // Two ticks within one millisecond give no interval to divide by. The pulse is left
            // set, so the next tick counts it.
            if (seconds <= 0)
                continue;
            // The first stroke after a long pause is still counted below but gives no rate sample,
            // so SPM stays 0 until a second stroke follows.
            if (seconds > kStoppedAfterSeconds) {
                spm[i] = 0;
            } else if (d.pumpStrokePulse[i] != 0) {
                auto& ring = spmSamples[i];
                // A stroke 1.5 seconds after the last gives 40 SPM; fractions are cut off, so 0.7
                // seconds gives 85.
                ring[static_cast<std::size_t>(sampleIndex[i])] =
                    static_cast<int32_t>(60.0 / seconds);
                int32_t sum = spm[i];
                for (int32_t sample : ring)
                    sum += sample;
                // The previous average counts as one more sample.
                spm[i] = sum / (kSamples + 1);
            }
        }
        CountStroke(p, d.pumpStrokePulse[i] != 0);
        d.pumpStrokePulse[i] = 0;
        // After an exchange the flag may already hold a newer stroke, and clearing it would lose
        // that stroke.
        if (!witsFlagTaken)
            acq_.witsStrokeFlags[i].store(0);
    }
    ShowPanel();
}

// The caller has checked that a driller exists. Volume and total strokes grow only for pumps on
// the hole, while the pump's own count grows with every pulse.
void STROKES::CountStroke(int pump, bool pulse)
{
    if (!pulse)
        return;
    const auto i = static_cast<std::size_t>(pump);
    if (PumpOnHole(acq_.driller->lagData, i)) {
        cumulativeStrokes += 1;
        cumulativePumpedVolume += pumpOutput[i];
        pumpBarrels[i] += pumpOutput[i];
    }
    ++pumpStrokes[i];
    // Advanced after the caller has written its sample, and wrapped so that the index stays within
    // the ring.
    if (++sampleIndex[i] >= kSamples)
        sampleIndex[i] = 0;
    lastStrokeTime[i] = currentTime[i];
    if (bottomsUpCounting)
        ++bottomsUpStrokes;
}
