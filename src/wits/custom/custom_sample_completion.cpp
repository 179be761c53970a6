// Completing the custom link's sample after a text with "Track Depth": on or off bottom from
// the feed, the sample's stamp, and every fifth sample to the day file while the WITS link,
// which otherwise owns that file, does not run.
#include "acquisition/Acquisition.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "gasmon/AutoGas.h"
#include "platform/sys/Clock.h"
#include "wits/custom/CUSTWITS.h"
#include "wellfile/dayfiles/WitsDayFile.h"
#include "wits/intake/GasMonitorReadings.h"

namespace {

// Finishes the current sample once a received text has been parsed; FinishWitsText calls it when
// the link tracks depth. Bit and hole depth set the driller's bottom state, which TakeCustomDepth
// reads in unmanned mode. Without a WITS link the sample is also filled in and stamped here.
// Samples gather in an array that is emptied when full, and saved first only if no WITS link runs.
constexpr float kCustomOffBottomHeight = 0.5f;
constexpr uint16_t kCustomCirculatingPressure = 500;

} // namespace

void CUSTWITS::CompleteWitsSample()
{
    Acquisition& acq = owner_;
    WITSSAMPLE& s = CurrentSample();
    Driller* drilling = acq.driller.get();
    LogTime* clock = drilling ? drilling->rigClock.get() : nullptr;
    const float bit = s.bitDepth;
    const float hole = s.holeDepth;
    if (bit > 0 && drilling) {
        // The bit must be more than 0.5 above the hole depth to count as off bottom: with the hole
        // at 1000, 999.5 is still on bottom and 999.4 is off.
        if (hole - kCustomOffBottomHeight > bit) {
            drilling->offBottomBySensor = true;
            if (clock) {
                clock->SetOffBottom();
                // Without strokes the pressure decides: above 500 counts as circulating, and
                // StopCirculating runs only on the change back.
                if (!clock->strokes) {
                    if (s.standpipePressure > kCustomCirculatingPressure) {
                        clock->circulating = true;
                    } else if (clock->circulating) {
                        clock->StopCirculating();
                        clock->circulating = false;
                    }
                }
            }
        } else {
            drilling->offBottomBySensor = false;
            if (clock && clock->offBottom)
                clock->SetOnBottom();
        }
    }
    if (!acq.witsLink) {
        const sys::SystemTime now = sys::LocalTime();
        if (polls > 0)
            s.goodReplyPercent = goodReplies / polls * 100;
        if (drilling) {
            s.ropFeetPerHour = drilling->rateFeetPerHour;
            s.lagDepth = static_cast<uint16_t>(drilling->lagDepth);
        }
        wits_day::StampSample(s, now);
        if (acq.gasMonitor)
            TakeGasMonitorValues(s, *acq.gasMonitor);
    }
    const auto last = static_cast<float>(depthFollower.lastDepth);
    // A bit deeper than the hole deepens it, unless the follower's last depth is already past the
    // bit: hole 998, bit 1000 and last 999 give 1000.
    if (!acq.unmannedMode && bit > 0 && s.holeDepth < bit && last <= bit)
        s.holeDepth = bit;
    if (++sampleIndex < kSamplesPerWrite)
        return;
    if (!acq.witsLink)
        (void)acq.SaveWitsSamples(samples, "", false);
    sampleIndex = 0;
    samples.fill(WITSSAMPLE{});
}
