// A freshly saved settings record taken into the running gas monitor.
#include "gasmon/AutoGas.h"

#include <algorithm>
#include <bit>

#include "acquisition/Acquisition.h"
#include "services/Installation.h"
#include "common/OneOf.h"
#include "gasmon/GASMONCFG.h"
#include "gasmon/GasDisplayDlg.h"
#include "gasmon/GasInstruments.h"
#include "platform/ui/MessageHost.h"

namespace {

// C1 less a fraction of it, in whole seconds.
int32_t ZeroTimeLimit(int32_t c1, float fraction)
{
    // The result is cut, not rounded: C1 at 33 with fraction 0.2 gives 26.4, so 26.
    const float c1Seconds = static_cast<float>(c1);
    return static_cast<int32_t>(c1Seconds - c1Seconds * fraction);
}

// An odd interval that is not a multiple of 5 moves one foot toward zero.
int32_t EvenIsotubeInterval(int32_t interval)
{
    // 7 becomes 6 and -7 becomes -6, while 10 and 15 stay.
    if (interval % 2 == 0 || interval % 5 == 0)
        return interval;
    return interval > 0 ? interval - 1 : interval + 1;
}

} // namespace

// Takes the record in while the monitor runs, without reconnecting. Two types are in play:
// instrumentType is what this monitor runs as, windowType is the gas system the installation
// reports, and the branches below differ in which one they ask.
void AutoGas::ApplySettings(const GASMONCFG& record)
{
    const int32_t profile = SiteProfile();
    const int32_t windowType = acq.installation.GasSystemInUse();

    sample.hwSpan = record.hwSpan;
    sample.chromSpan = record.chromSpan;
    sample.hwAttenuator = PositiveOrOne(record.hwAttenuator);
    sample.chromAttenuator = PositiveOrOne(record.chromAttenuator);
    sample.ch3Attenuator = PositiveOrOne(record.ch3Attenuator);
    sample.ch4Attenuator = PositiveOrOne(record.ch4Attenuator);
    sample.ch3Span = PositiveOrOne(record.ch3Span);
    sample.ch4Span = record.ch4Span;
    ch4AttenuatorCopy = sample.ch4Attenuator;

    cycleLength = record.cycleTime < 1 ? kDefaultCycleSeconds : record.cycleTime;
    methaneMode = record.methaneMode;
    // Reads the spans and attenuators just taken into sample, so it has to follow them. On a
    // network chromatograph it may also replace spans that are out of range.
    TakeChannelFactors();

    for (int k = 1; k <= 7; ++k) {
        elutionTimes[k] = k <= 6 ? record.elutionTime[k - 1] : record.c1WindowTime;
        drift[k] = record.drift[k];
        sample.fractions[k] = record.ratio[k];
    }
    chromZeroTime = record.chromZeroTime;
    // The record's elutionTime array ends at IC5, so NC5 gets its time from a separate field.
    elutionTimes[7] = record.elutionTimeNc5;

    const int32_t c1 = elutionTimes[1];
    // The zero time is held between half and four fifths of C1's time: with C1 at 100, 95 becomes
    // 80 and 30 becomes 50.
    if (instrumentType != gasinstrument::kNetworkChromatograph) {
        const int32_t upper = ZeroTimeLimit(c1, 0.2f);
        const int32_t lower = ZeroTimeLimit(c1, 0.5f);
        if (chromZeroTime > upper)
            chromZeroTime = upper;
        if (chromZeroTime < lower)
            chromZeroTime = lower;
        if (chromZeroTime > ZeroTimeLimit(c1, 0.15f))
            chromZeroTime = upper;
    }
    // These systems start again from the record's own zero time, so only the upper limit holds:
    // with C1 at 100, 30 stays 30 and 95 becomes 80.
    if (windowType == gasinstrument::kBlueray ||
        windowType == gasinstrument::kNetworkChromatograph || OneOf(profile, {2, 12, 37, 110})) {
        chromZeroTime = record.chromZeroTime;
        // The zero is read a fifth of C1 before C1 comes out.
        const int32_t limit = ZeroTimeLimit(c1, 0.2f);
        if (limit < chromZeroTime)
            chromZeroTime = limit;
    }

    readoutVisible = true;
    storeCalibration = record.storeCalibration != 0;
    dvControl = instrumentType == gasinstrument::kBlueray && profile != 79 && record.dvControl != 0;

    // An installed KRV direct system does not bring the options by itself; the running instrument
    // must be one. Other systems go by their installed type.
    const bool takesOptions = instrumentType == gasinstrument::kKrvDirect ||
                              (windowType != gasinstrument::kKrvDirect &&
                               gasinstrument::TakesChannelOptions(windowType));
    if (takesOptions) {
        isotubeInterval = EvenIsotubeInterval(record.autoIsoInterval);
        autoTc = record.autoTc != 0;
        customOnCh3 = record.customOnCh3 != 0;
    } else {
        autoTc = false;
        customOnCh3 = false;
    }
    // Must be decided before the SRI branch below changes instrumentType.
    varianTwoColumns = instrumentType == gasinstrument::kVarian && OneOf(profile, {2, 110});

    sriIntegrator = record.sriIntegrator != 0;
    // The two integrators exclude each other, and SRI wins when both are set.
    baselineExport = !sriIntegrator && record.baselineIntegrator != 0;
    correctionByTable = record.baselineTga != 0;
    // SRI overrides choices made above: the instrument counts as kOther from here on, automatic TC
    // is off, and custom channel 3 comes from the record whatever the instrument allowed.
    if (sriIntegrator) {
        instrumentType = gasinstrument::kOther;
        stepCount = 6;
        autoTc = false;
        customOnCh3 = record.customOnCh3 != 0;
        ratioOption = false;
    }
    if (correctionByTable) {
        for (int p = 0; p < 20; ++p)
            correctionFactors[p] = PositiveOrOne(record.tgaCorrection[p]);
        autoTc = false;
    }
    sampleDelay = record.hwDelay;
    // The baseline export cannot run with no delay, so 0 becomes 60; any other value is kept.
    if (sampleDelay == 0 && baselineExport)
        sampleDelay = 60;
    if (readout)
        readout->ShowWindow(true);
    hwZero = record.hwZero;
    ch3Zero = record.ch3Zero;
    ch4Zero = record.ch4Zero;

    TakeStepCount(record.maxReadings, windowType == gasinstrument::kKrvDirect);

    int32_t mode = record.ratioMode;
    // Without the ratio option only modes 0 and 1 are accepted; anything else becomes 1. SRI has
    // switched the option off above, so the rule holds there too.
    if (!ratioOption && mode != 0 && mode != 1)
        mode = 1;
    sample.ratioMode = mode;
    ratioMode = mode;
    // The setting carries the bits of a float in an integer field; a plain cast would convert the
    // number and give another value.
    auxValue = std::bit_cast<float>(record.auxSetting);

    if (profile != 23 && mode == 0 && !varianTwoColumns)
        ui::MessageBox(" You have selected NO RATIO mode. Unless you are\n\r drilling very slow, "
                       "your chromatograph readings will likely be \n\rinaccurate, or missed "
                       "completly. If both the HW and Chromatograph\n\rare operating correctly, I "
                       "recommend using calulated ratio mode",
                       "Information", ui::MB_ICONINFORMATION);
}
