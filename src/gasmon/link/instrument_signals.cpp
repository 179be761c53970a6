// What the instrument signals besides gas: chromatograph peaks in their elution windows, depth
// pulses, injections, the temperature channel; and the hot-wire span calibration.
#include "gasmon/AutoGas.h"

#include <algorithm>

#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "drilling/Driller.h"
#include "gasmon/GASMONCFG.h"
#include "gasmon/GasInstruments.h"
#include "wellfile/WellStore.h"
#include "paint/LogPainter.h"

namespace {

// Finds peaks and events by comparing each reply with state kept from earlier ones.
// FollowChromatographPeaks gathers a zero, then keeps the highest reading of each elution window,
// with the timer's step choosing the window. The pulse and injection watchers act on a change, so
// a signal held over many replies counts once. CalibrateHotWireSpan runs earlier, during decoding,
// and changes the factor that the rest of the reply handling uses.
constexpr int32_t kZeroReadings = 3;
constexpr float kPeakFallFraction = 0.99f;
constexpr float kPulseLevelFraction = 0.8f;
constexpr int32_t kInjectionLevel = 10;
constexpr float kCalibratedReading = 100;
constexpr float kWornFilamentSpan = 1170;
// A hundred times the span of a worn filament: no working filament needs more, and the search
// stops there instead of stepping on where a float no longer changes by 2.
constexpr float kLargestSpan = 100 * kWornFilamentSpan;
constexpr const char* kCalibrationFailed =
    "Hot wire calibration failed: the test gas cannot read 100 at any span.\nThe span is "
    "unchanged. Check the filament, the test gas and the attenuator.";

void DrillFoot(Acquisition& acq)
{
    if (acq.driller)
        acq.driller->TakeDrilledFoot();
}

} // namespace

void AutoGas::FollowChromatographPeaks()
{
    if (sriIntegrator || baselineExport || varianTwoColumns)
        return;
    const int32_t t = cycleSeconds;
    // With a zero time of 10, seconds 9 to 11 qualify, for three readings at most.
    // chromatographZero holds their sum, not yet an average, until the first elution window.
    if (t > chromZeroTime - 2 && t < chromZeroTime + 2 && zeroReadings < kZeroReadings) {
        if (zeroReadings == 0)
            chromatographZero = 0;
        chromatographZero += channels[1];
        ++zeroReadings;
        return;
    }
    if (step < 1 || step > 7)
        return;
    const auto s = static_cast<std::size_t>(step);
    // Both ends are excluded: an elution time of 60 with 5 on either side takes seconds 56 to 64.
    if (t <= elutionTimes[s] - windowBefore[s] || t >= elutionTimes[s] + windowAfter[s])
        return;
    // The sum becomes an average once. Clearing the count keeps later replies from dividing again
    // and lets the next cycle gather a new zero.
    if (step == 1 && zeroReadings > 0) {
        chromatographZero /= static_cast<float>(zeroReadings);
        zeroReadings = 0;
    }
    float reading = channels[1] - chromatographZero;
    if (gasinstrument::CountsOfFullScale(instrumentType))
        reading = reading * factors[1] / fullScale;
    reading = std::max(reading, 0.0f);
    channels[1] = reading;
    components[s] = std::max(components[s], reading);
    // A time of 0 means not yet found. After a highest reading of 200, the first reading below 198
    // stamps the time; a later, higher reading still raises the component but leaves the time
    // alone.
    if (peakTimes[s] == 0 && reading < kPeakFallFraction * components[s])
        peakTimes[s] = static_cast<float>(t);
}

void AutoGas::WatchDepthChannel()
{
    if (!depthOnInstrument)
        return;
    const float watched = depthChannel == 4 ? millivolts[3] : depthChannel == 3 ? millivolts[2] : 0;
    const float level = kPulseLevelFraction * voltageThreshold;
    // With a threshold of 5 the level is 4. A rise above it drills one foot, and the channel must
    // come back to 4 or lower before the next pulse counts.
    if (watched > level) {
        if (depthPulseArmed) {
            DrillFoot(acq);
            depthPulseArmed = false;
        }
    } else {
        depthPulseArmed = true;
    }
}

void AutoGas::TakeTemperature()
{
    if (SiteProfile() == 4 && acq.frame.LayoutSwitchOn(LogPainter::kSwitchTemperature))
        sample.largestTemperature = std::max(sample.largestTemperature, channels[3] + 32);
}

void AutoGas::WatchInjections()
{
    if (instrumentType == gasinstrument::kSlave50) {
        // A status of 10 or more starts a sample once per value; a different value from 10 up
        // starts another. Below 10 the stored 5 makes the next such status count as new.
        if (injectionStatus >= kInjectionLevel && injectionStatus != previousInjection) {
            // Requested learning becomes active only at an injection, so it starts together with a
            // sample.
            if (learningRequested)
                learningActive = true;
            previousInjection = injectionStatus;
            BeginSample();
        } else if (injectionStatus < kInjectionLevel) {
            previousInjection = 5;
        }
        return;
    }
    if (instrumentType != gasinstrument::kNetworkChromatograph)
        return;
    // This instrument signals the other way round: 0 is the injection, and a positive status
    // rearms it. The stored 10 merely has to differ from 0.
    if (injectionStatus == 0 && injectionStatus != previousInjection) {
        if (learningRequested)
            learningActive = true;
        BeginSample();
        previousInjection = 0;
    } else if (injectionStatus > 0) {
        previousInjection = 10;
    }
    if (depthPulseWord == 1 && previousDepthPulse != 1) {
        DrillFoot(acq);
        previousDepthPulse = 1;
    } else if (depthPulseWord == 0) {
        previousDepthPulse = 0;
    }
}

void AutoGas::CalibrateHotWireSpan(float raw)
{
    const float attenuator = sample.hwAttenuator;
    float span = sample.hwSpan;
    auto reading = [&] { return raw * attenuator * span / fullScale; };
    bool warned = false;
    // The search may take many steps above the worn-filament span, so the flag limits the message
    // to one per calibration.
    auto warnWhenWorn = [&] {
        if (!warned && span >= kWornFilamentSpan) {
            warned = true;
            acq.Store().TellFromIntake("Filiment needs to be replaced as soon as possible", "",
                                       WellStore::Telling::EachTime);
        }
    };
    calibrationRequested = false;
    const auto fail = [this] {
        acq.Store().TellFromIntake(kCalibrationFailed, "HW CALIBRATION",
                                   WellStore::Telling::EachTime);
    };
    // A reading that cannot reach 100 at any span would never end the search.
    if (!(raw * attenuator > 0) || !(span > 0 && span <= kLargestSpan)) {
        fail();
        return;
    }
    // The span goes down until the reading is no longer above 100, then up to the first step that
    // reaches it. With raw 2000, attenuator 1 and full scale 20000, a span of 1003 goes to 1001
    // and 999, then back to 1001, which reads 100.1.
    while (reading() > kCalibratedReading)
        span -= 2;
    while (reading() < kCalibratedReading) {
        span += 2;
        warnWhenWorn();
        // Leaving here drops only the local span; the stored span and the factor keep their
        // earlier values.
        if (span > kLargestSpan) {
            fail();
            return;
        }
    }
    sample.hwSpan = span;
    // The factor changes at once, so DecodeReply can scale this same reply with it. The
    // configuration is written only after it was read, so its other fields are kept.
    factors[0] = attenuator * span;
    GASMONCFG record;
    if (acq.ReadGasMonCfg(record) == 1) {
        record.hwSpan = span;
        acq.WriteGasMonCfg(record);
    }
}
