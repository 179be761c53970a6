// The chromatograph's analysis cycle: its start, and its close with the components, their sum,
// the sample total gas and QC, the fractions, the outgoing WITS values and the export line.
#include "gasmon/AutoGas.h"

#include <algorithm>

#include "acquisition/Acquisition.h"
#include "services/Installation.h"
#include "drilling/Driller.h"
#include "drilling/alarms/LogAlarm.h"
#include "drilling/clock/LogTime.h"
#include "gasmon/CustomWitsServices.h"
#include "gasmon/GasInstruments.h"
#include "gasmon/WitsLinkServices.h"
#include "gasmon/analysis/HoldCountStep.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/FormatText.h"
#include "wellfile/records/StoredNumber.h"
#include "wits/Wits.h"

namespace {

// The same number as gasinstrument::kWitsGas. CompleteAnalysis leaves early for this type, before
// any component is taken.
constexpr int32_t kWitsType = 10;
constexpr int32_t kSumSteps = 6;          // C1 .. IC5
constexpr float kHighestC1Fraction = 0.95f;
constexpr float kLowTotalGas = 15;
constexpr float kQcLow = 0.5f;
constexpr float kQcHigh = 1.5f;
constexpr float kQcLimit = 10;

} // namespace

// Closes the cycle still open, then resets the state for the next. The order matters: heldTotalGas
// must copy hotWire before the new reading replaces it, and CompleteAnalysis must read the
// components before they are zeroed.
void AutoGas::BeginSample()
{
    // Senders that must not show a half-run analysis send the total gas it began with.
    heldTotalGas = hotWire;
    hotWire = acq.currentHotWire;
    if (!sriIntegrator && !baselineExport) {
        // The very first call has no cycle behind it to close, and a cycle that is already done
        // must not be closed twice.
        if (!firstCyclePending && !analysisDone)
            CompleteAnalysis();
        std::fill(components.begin() + 1, components.end(), 0.0f);
        largestCo2 = 0;
    }
    StepHoldCount(acq);
    firstCyclePending = false;
    peakTimes.fill(0);
    cycleStartMs = GasMonitorClockMs();
    step = 1;
    analysisDone = false;
}

// Turns the finished cycle's components into sample values. Each stage feeds the next: components,
// sum and sample total gas, fractions, outgoing values. When TakeComponents keeps the older set,
// the later stages still run on that set.
void AutoGas::CompleteAnalysis()
{
    sample.errorCount = 0;
    // ComputeFractions can return before it fills the link's values, so they are zeroed first;
    // otherwise the last analysis would go on being sent.
    if (acq.witsLink)
        std::fill(acq.witsLink->witsOut.begin(), acq.witsLink->witsOut.begin() + 8, 0.0f);
    if (instrumentType == kWitsType)
        return;
    if (varianTwoColumns)
        stepCount = 6;
    // On this type C1 arrives last, in slot 6, as the learning heading also lists it. With
    // methaneMode set it is copied to slot 1, where the C1 tests and the ratios look; without it
    // slot 6 is emptied.
    if (instrumentType == gasinstrument::kAnalogMethane) {
        if (methaneMode != 0)
            components[1] = components[6];
        else
            components[6] = 0;
    }
    sample.totalGas = std::max(float{sample.totalGas}, hotWire);
    // These responses are divisors further on, so zero, negative and NaN entries become 1. The
    // negated comparison is what catches NaN.
    for (std::size_t k = 1; k <= 8; ++k)
        if (!(testGas[k] > 0))
            testGas[k] = 1.0f;

    TakeComponents();
    analysisDone = true;
    const float c1 = sample.components[0];
    // Only a change in the whole part of C1 restarts the count of feet with unchanged ratios. A C1
    // of 1 or less neither restarts it nor becomes the value compared next time.
    if (c1 > 1) {
        if (Whole(c1) != lastWholeC1) {
            acq.sameRatioFootCount = 0;
            acq.sameRatioFootLimit = 100;
        }
        lastWholeC1 = Whole(c1);
    }
    SumComponents();
    ComputeFractions();
    SendWitsOutValues();
    chartSink.ShowRetentionTimes(peakTimes);
    peakTimes.fill(0);
    CheckQcValue();
}

// Copies the cycle's components into the sample. The cycle's array counts from 1, while
// sample.components counts from 0, so components[1] and sample.components[0] are both C1.
void AutoGas::TakeComponents()
{
    const bool ratiosOn = ratioMode == 1;
    // In ratio mode 1 the sample keeps the set with the larger C1: a cycle that does not exceed
    // the stored C1 is dropped whole, so components of two cycles never mix.
    if (ratiosOn && !(components[1] > sample.components[0]) && !varianTwoColumns)
        return;
    const bool normalise =
        acq.testGasNormalisation && !sriIntegrator && !baselineExport && !varianTwoColumns;
    for (int k = 1; k <= stepCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        float value = components[i];
        // Scales a reading to the reference response: with a reference of 100 and a response of
        // 80, a reading of 40 becomes 50. A response of 1, which also stands in for an unset one,
        // leaves the reading unscaled.
        if (normalise && testGas[i] > 1)
            value = testGasReference / testGas[i] * value;
        SetSampleComponent(sample, k, value);
    }
    if (SiteProfile() == 110) {
        const auto c = [this](int k) { return Whole(SampleComponent(sample, k)); };
        statusLine = FormatText("%-5d %-5d %-5d %-5d %-4d %-4d%-4d%-4d %-d    %2d  ",
                                Whole(sample.totalGas), c(1), c(2), c(3), c(4), c(5), c(6), c(7),
                                step, cycleSeconds);
    }
}

void AutoGas::SumComponents()
{
    const bool rawValues = sriIntegrator || baselineExport || varianTwoColumns;
    double sum = 0;
    for (int k = 1; k <= std::min(stepCount, kSumSteps); ++k) {
        const float value = SampleComponent(sample, k);
        // Outside the raw modes, readings under 1 are left out: 50, 8 and 0.4 add up to 58.
        if (rawValues || value >= 1)
            sum += value;
    }
    if (stepCount > 5 && instrumentType != gasinstrument::kAnalogMethane)
        sum += SampleComponent(sample, 7);
    // An empty sum becomes 1, so it can serve as a divisor in ComputeFractions.
    componentSum = sum > 0 ? static_cast<float>(sum) : 1.0f;

    // When the sample has no usable total gas, the live reading stands in, then the component sum.
    if (!(sampleHotWire > 1))
        sampleHotWire = hotWire;
    if (!(sampleHotWire > 1))
        sampleHotWire = componentSum;
    sampleHotWire = std::max(sampleHotWire, 1.0f);
    if (correctionByTable)
        sampleHotWire = std::min(sampleHotWire, 100 * testGas[0]);
    // A total gas of 60 over a sum of 50 gives 1.2. With a sum of 1 the earlier QC value stays.
    if (componentSum > 1)
        qcValue = sampleHotWire / componentSum;
}

// Returns without touching the fractions during learning, when C1 is too low or while the hold
// count runs; the previous fractions then stay in force, and SendWitsOutValues still uses them.
void AutoGas::ComputeFractions()
{
    const bool rawModes = sriIntegrator || baselineExport || varianTwoColumns;
    const float c1Minimum = rawModes ? 0.0f : 1.0f;
    const int32_t holdCount = acq.driller ? acq.driller->holdCount : 0;
    const float c1 = sample.components[0];
    if (learningActive || !(c1 > c1Minimum) || holdCount >= 1)
        return;

    // Picks what the fractions are shares of: a C1 of 45 is 0.9 of a component sum of 50, but 0.75
    // of a total gas of 60.
    const float divisor = totalChromRatios ? componentSum : sampleHotWire;
    auto fraction = [&](int k) {
        float f = SampleComponent(sample, k) / divisor;
        if (k == 1 && totalChromRatios && f > kHighestC1Fraction)
            f = kHighestC1Fraction;
        sample.fractions[k] = f;
    };
    for (int k = 1; k <= stepCount; ++k)
        fraction(k);
    // A two-column analysis runs with stepCount 6, so the loop above misses NC5; the raw modes
    // fill it here.
    if (rawModes || stepCount > 6)
        fraction(7);

    auto clearFrom = [this](int first) {
        for (int k = first; k <= 7; ++k)
            sample.fractions[k] = 0;
    };
    if (rawModes) {
        // The raw modes fill the link here because SendWitsOutValues skips them. A component of 25
        // against a response of 50 goes out as 5000.
        if (Wits* link = acq.witsLink.get()) {
            for (int k = 1; k <= 7; ++k) {
                const auto i = static_cast<std::size_t>(k);
                link->witsOut[i] = ratioMode != 1
                                       ? 10000 * (SampleComponent(sample, k) / testGas[i])
                                       : 10000 * hotWire * sample.fractions[k] / testGas[i];
            }
            link->witsOut[0] = hotWire;
        }
        if (ratioMode != 1 || !readout) {
            detailLineA = "Gas Ratio's Off";
        } else {
            const auto f = [this](int k) { return double{sample.fractions[k]}; };
            detailLineA = FormatText("%d  %.3f  %.3f  %.3f %.3f %.3f  %.3f %.3f ",
                                     Whole(componentSum), f(1), f(2), f(3), f(4), f(5), f(6),
                                     f(7));
        }
    } else if (hotWire < kLowTotalGas && SiteProfile() != 68) {
        // With little total gas the heavier fractions are dropped: a C1 of 1.5 leaves only C1's
        // fraction, while a C1 of 5 with a C2 of 0.5 leaves C1 and C2.
        if (c1 < 2)
            clearFrom(2);
        else if (sample.components[1] < 1)
            clearFrom(3);
    }
    // Without C3, which is index 2 here, the fractions from IC4 up are cleared in every mode.
    if (!(sample.components[2] > 0))
        clearFrom(4);
}

void AutoGas::SendWitsOutValues()
{
    if (sriIntegrator || baselineExport || varianTwoColumns)
        return;
    // Starts at zero because the custom link is handed the whole array, including slots the loop
    // does not reach. stepCount must not exceed 8, or the loops would run past its end.
    std::array<float, 8> values{};
    values[0] = hotWire;
    for (int k = 1; k <= stepCount - 1; ++k)
        values[static_cast<std::size_t>(k)] = hotWire * sample.fractions[k];
    if (Wits* link = acq.witsLink.get()) {
        for (int k = 0; k <= stepCount - 1; ++k)
            link->witsOut[static_cast<std::size_t>(k)] = values[static_cast<std::size_t>(k)];
        SetWitsOutCo2(acq, largestCo2);
    }
    if (acq.customWits)
        SetCustomWitsOutValues(acq, values, largestCo2);
}

void AutoGas::CheckQcValue()
{
    if (SiteProfile() != 23 || acq.installation.GasSystemInUse() != gasinstrument::kKrvDirect)
        return;
    const int32_t lagDepth = acq.driller ? acq.driller->lagDepth : sample.lagDepth;
    const auto c = [this](int k) { return double{SampleComponent(sample, k)}; };
    LogChromLine(FormatText("Depth= %d\t LagDepth= %d\tSHW=%.1f\tMax HW= %d\tC1= %.1f\tC2= "
                            "%.1f\tC3= %.1f\tIC4= %.1f\tNC4= %.1f\tIC5= %.1f\t NC5= %.1f",
                            acq.Store().currentDepth, lagDepth, double{sampleHotWire},
                            Whole(hotWire), c(1), c(2), c(3), c(4), c(5), c(6), c(7)),
                 false);
    const float qc = qcValue;
    // Alarms only on a value above 0 and below 10 that lies outside 0.5 to 1.5: 2.1 raises it,
    // while 1.5 and 12 do not.
    if (!qcAlarm || !(qc > 0 && qc < kQcLimit) || !(qc < kQcLow || qc > kQcHigh))
        return;
    if (acq.driller && acq.driller->alarms)
        acq.driller->alarms->Raise(LogAlarm::kGasQc, 0,
                                   FormatText("QC value %.2f out of range", double{qc}));
}
