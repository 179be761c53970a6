// Completing the WITS sample of a received text: on or off bottom and circulating from the
// feed, the stamp of its six-second slot, and every fifth sample to the day file.
#include "acquisition/Acquisition.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "drilling/lag/STROKES.h"
#include "gasmon/AutoGas.h"
#include "platform/sys/Clock.h"
#include "services/Installation.h"
#include "wellfile/WellStore.h"
#include "wits/Wits.h"
#include "wits/custom/CUSTWITS.h"
#include "wellfile/dayfiles/WitsDayFile.h"
#include "wits/intake/GasMonitorReadings.h"
#include "wits/readouts/WitsDisplayDlg.h"

namespace {

// Standpipe pressure below this means the pumps are off: normally, under air drilling and under
// the profile whose rigs pump at low pressure.
constexpr float kPumpsOffPressure = 300;
constexpr float kAirPumpsOffPressure = 50;
constexpr float kLowPressureProfilePumpsOff = 100;
constexpr int kLowPressureProfile = 55;
// The bit this far above the hole depth is off bottom.
constexpr float kOffBottomHeight = 0.5f;
constexpr float kCirculatingSpm = 20;
constexpr float kPumpsStoppingMargin = 20;
constexpr float kAirStoppingMargin = 10;
// Rates from this value up are stored in the sample as 0.
constexpr float kFastestPlausibleRate = 1000;
constexpr int kRingKeptProfile = 21;

} // namespace

void Wits::CompleteWitsSample()
{
    Acquisition& acq = owner_;
    WITSSAMPLE& s = CurrentSample();
    // Runs before the hole depth is raised further down. A text with a bit depth but no hole depth
    // leaves the state alone here; raised first, its hole would equal the bit and read as on
    // bottom.
    DecideOnBottom(s);

    const sys::SystemTime now = sys::LocalTime();
    if (polls > 0)
        s.goodReplyPercent = goodReplies / polls * 100;
    if (const Driller* drilling = acq.driller.get()) {
        const float rate = drilling->rateFeetPerHour;
        s.ropFeetPerHour = rate > 0 && rate < kFastestPlausibleRate ? rate : 0;
        s.lagDepth = static_cast<uint32_t>(drilling->lagDepth);
        const STROKES* counter = drilling->rigClock ? drilling->rigClock->strokes.get() : nullptr;
        // Strokes divided by strokes per minute: 3000 lag strokes at 120 a minute make 25 minutes.
        // With the counter at zero the field keeps what it had.
        if (counter && counter->totalStrokesPerMinute > 0)
            s.lagTimeMinutes = drilling->lagData.lagStrokes / counter->totalStrokesPerMinute;
    }
    wits_day::StampSample(s, now);
    if (acq.gasMonitor)
        TakeGasMonitorValues(s, *acq.gasMonitor);
    // Comes after the monitor's values, so in mode 2 the custom total gas is the one that stays in
    // the sample.
    if (acq.customWits && acq.customWits->mode == 2)
        s.totalGas = acq.customWits->totalGas;
    // A bit deeper than the hole means the hole is at least that deep, unless the depth follower
    // is already deeper than the bit. Bit 8012, hole 8010 and last depth 8011 give a hole of 8012.
    if (!acq.unmannedMode && s.bitDepth > 0 && s.holeDepth < s.bitDepth &&
        static_cast<float>(depthFollower.lastDepth) <= s.bitDepth)
        s.holeDepth = s.bitDepth;

    if (++sampleIndex >= samplesPerWrite)
        WriteCompletedSamples();
}

// The batch is a view into samples, not a copy, so the samples may be cleared only after they are
// saved and staged. samplesPerWrite must not exceed the size of samples.
void Wits::WriteCompletedSamples()
{
    Acquisition& acq = owner_;
    const auto batch = std::span<const WITSSAMPLE>(samples).first(
        static_cast<std::size_t>(samplesPerWrite));
    (void)acq.SaveWitsSamples(batch, "", false);
    sampleIndex = 0;
    if (acq.Store().wellSettings.witsUpdate != 0) {
        if (feedWindow)
            feedWindow->ShowUpdateStatus(acq.remoteCopyDone->load());
        const WITSSAMPLE& last = batch.back();
        // A batch whose last sample has neither depth is saved but not sent to the remote copy.
        if (last.holeDepth > 0 || last.bitDepth > 0) {
            (void)StageRemoteSamples(batch);
            StartRemoteCopy();
        }
    }
    // Cleared so that an item absent from a later text reads as 0 instead of the value from the
    // previous round. Under the excepted profile the old values stay until overwritten.
    if (acq.installation.InstalledSiteProfile() != kRingKeptProfile)
        samples.fill(WITSSAMPLE{});
}

void Wits::DecideOnBottom(const WITSSAMPLE& s)
{
    Acquisition& acq = owner_;
    Driller* drilling = acq.driller.get();
    LogTime* clock = drilling ? drilling->rigClock.get() : nullptr;
    const float bit = s.bitDepth;
    const float hole = s.holeDepth;
    const bool depthFromSensor = acq.Store().wellSettings.witsDepthFromDongle != 0;
    // Without a rig clock, WITS depths in use and both depths above zero, or with depth from the
    // sensor, the state stays as it is.
    if (!clock || acq.useWitsDepth == 0 || !(bit > 0) || !(hole > 0) || depthFromSensor)
        return;
    float pumpsOff = kPumpsOffPressure;
    if (acq.Store().wellSettings.airDrilling != 0)
        pumpsOff = kAirPumpsOffPressure;
    else if (acq.installation.InstalledSiteProfile() == kLowPressureProfile)
        pumpsOff = kLowPressureProfilePumpsOff;
    const float pressure = s.standpipePressure;

    // offBottomBitDepth holds the bit depth at which the pumps stopped, 0 for none. After a stop
    // at 8000 the bit must pass 8000 with the hole no deeper than the bit before it counts as on
    // bottom again.
    if (hole <= bit && offBottomBitDepth < bit) {
        drilling->offBottomBySensor = false;
        if (clock->offBottom)
            clock->SetOnBottom();
        offBottomBitDepth = 0;
    }
    const bool pumpsStopped = pressureSeen && (pressure < pumpsOff || offBottomBitDepth != 0);
    // A bit within half a foot of the hole with the pumps running changes nothing: for a hole of
    // 8000, 7999.7 keeps the state and 7999.4 goes off bottom.
    if (!(bit < hole - kOffBottomHeight) && !pumpsStopped)
        return;
    drilling->offBottomBySensor = true;
    clock->SetOffBottom();
    if (pressureSeen && pressure < pumpsOff && offBottomBitDepth == 0)
        offBottomBitDepth = bit;
    DecideCirculating(pumpsOff, s);
}

// The caller must have checked that the driller and its rig clock exist, since both are
// dereferenced here.
void Wits::DecideCirculating(float pumpsOff, const WITSSAMPLE& s)
{
    Acquisition& acq = owner_;
    LogTime& clock = *acq.driller->rigClock;
    const float pressure = s.standpipePressure;
    const auto stopCirculating = [&clock] {
        if (clock.circulating)
            clock.StopCirculating();
    };
    if (acq.Store().wellSettings.airDrilling != 0) {
        // The gap between the two limits prevents flicker: with 50 as pumps off, circulation stops
        // below 40 and starts from 50, and in between it stays as it was.
        if (pressure < pumpsOff && pressure < pumpsOff - kAirStoppingMargin)
            stopCirculating();
        if (pressure >= pumpsOff)
            clock.circulating = true;
        return;
    }
    // When the clock has a stroke counter, the feed's pressure and pump rates do not decide
    // circulation.
    if (clock.strokes)
        return;
    const float spm1 = s.pumpSpm[0];
    const float spm2 = s.pumpSpm[1];
    const float spm3 = s.pumpSpm[2];
    const bool pumpsSlow = spm1 < kCirculatingSpm && (spm2 < kCirculatingSpm || spm3 < kCirculatingSpm);
    // Low pressure with pump 1 and at least one other pump slow is a doubtful case. With 300 as
    // pumps off, 290 and rates 0, 0, 60 change nothing, while 270, or all three rates below 20,
    // stops circulation.
    if (pressure < pumpsOff && pumpsSlow) {
        const bool allSlow = spm2 < kCirculatingSpm && spm3 < kCirculatingSpm;
        if (pressure < pumpsOff - kPumpsStoppingMargin || allSlow)
            stopCirculating();
        return;
    }
    clock.circulating = true;
}
