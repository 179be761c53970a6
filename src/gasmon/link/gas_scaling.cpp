// A decoded reply becomes millivolts, scaled channels, total gas and the gas alarms.
#include "gasmon/AutoGas.h"

#include <algorithm>

#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "drilling/Driller.h"
#include "drilling/alarms/LogAlarm.h"
#include "drilling/clock/LogTime.h"
#include "gasmon/GasInstruments.h"
#include "gasmon/WitsLinkServices.h"
#include "gasmon/link/TotalGasCorrection.h"
#include "paint/LogPainter.h"

namespace {

// Carries the channels of one reply through to the total gas and its alarms. ScaleChannels comes
// first because it replaces counts by scaled values in place. TakeHotWire then builds hotWire from
// channel 0, lets CorrectTotalGas rework it, merges the thermal conductivity and applies the
// surface lag. CheckGasAlarms judges the finished value. The stages overwrite the same hotWire, so
// changing their order changes the result.
constexpr int32_t kStartUpReplies = 12;
constexpr float kStartUpStrokes = 10;
constexpr float kLowestTestGas = 50;
constexpr float kTcReplacesTotalGas = 350;

bool StrokeCounterRuns(const Acquisition& acq)
{
    return acq.driller && acq.driller->rigClock && acq.driller->rigClock->strokes;
}

} // namespace

void AutoGas::ScaleChannels()
{
    sample.rawHotWire = channels[0];
    // Millivolts need the channels as decoded, so they are taken before the scaling below. With an
    // input range of 10 and a full scale of 20000, a count of 5000 gives 2.5.
    for (std::size_t i = 0; i < channels.size(); ++i)
        millivolts[i] = instrumentType == gasinstrument::kSlave50
                            ? 0.05f * channels[i]
                            : channels[i] * inputRange / fullScale;

    // The pumps count as running for the first replies, so the delay line does not record then.
    pumpStrokeSum = goodReplies < kStartUpReplies ? kStartUpStrokes : 0;
    if (!autoBypass && acq.witsLink && WitsPumpRatesReceived(acq) && StrokeCounterRuns(acq))
        pumpStrokeSum += WitsPumpStrokesPerMinute(acq);

    chartChromatograph = std::max(chartChromatograph, channels[1]);
    const bool co2Track = acq.frame.LayoutSwitchOn(LogPainter::kSwitchCo2);
    // Channel 1 is left out on purpose: FollowChromatographPeaks must subtract its zero before
    // applying the factor.
    if (gasinstrument::CountsOfFullScale(instrumentType)) {
        channels[0] = channels[0] * factors[0] / fullScale;
        channels[2] = channels[2] * factors[2] / fullScale - ch3Zero;
        channels[3] = channels[3] * factors[3] / fullScale - ch4Zero;
        if (co2Track)
            co2 = channels[2];
    }
    if (co2Track && !acq.witsCo2Switch) {
        largestCo2 = std::max(largestCo2, co2);
        if (acq.witsLink)
            SetWitsOutCo2(acq, co2);
    }
}

void AutoGas::TakeHotWire()
{
    // A start second of -1 takes readings from the beginning of the cycle; with 10, those of the
    // first ten seconds are not taken.
    if (cycleSeconds >= hotWireStartSecond) {
        hotWire = std::max(channels[0] - hwZero, 0.0f);
        acq.currentHotWire = hotWire;
        chartHotWire = std::max(chartHotWire, hotWire);
    }
    // The floor keeps the divisions by testGas[0], here and in the corrections, away from zero.
    if (testGas[0] < kLowestTestGas)
        testGas[0] = kLowestTestGas;
    CorrectTotalGas();
    hotWirePercent = hotWire / testGas[0];
    sample.largestChannel4 = std::max(float{sample.largestChannel4}, channels[3]);

    if (autoTc) {
        thermalConductivity = channels[3];
        // Without the merge switch, conductivity above 350 replaces the hot wire even when it is
        // lower: 400 replaces 500. With the switch, the larger of the two wins.
        if (!acq.tcMergeSwitch) {
            if (thermalConductivity > kTcReplacesTotalGas)
                hotWire = thermalConductivity;
        } else {
            hotWire = std::max(hotWire, thermalConductivity);
        }
    }
    // A surface lag shorter than one second skips the delay line, and the value passes undelayed.
    if (acq.witsLink && surfaceLag.LengthSeconds() >= 1)
        hotWire = surfaceLag.Pass(hotWire, pumpStrokeSum, goodReplies % 8 == 0);

    acq.currentHotWire = hotWire;
    sample.totalGas = std::max(float{sample.totalGas}, hotWire);
    if (sampleDelay == 0)
        sampleDelay = 2;
    // With a delay of 2, replies in seconds 2 and 3 both qualify, and the last one stays as the
    // sample.
    if (cycleSeconds == sampleDelay || cycleSeconds == sampleDelay + 1)
        sampleHotWire = hotWire;
}

void AutoGas::CorrectTotalGas()
{
    const int32_t profile = SiteProfile();
    // The table takes precedence. The SRI formula is reached only with the table off, for two site
    // profiles and a span above 0 and up to 2; otherwise hotWire stays uncorrected.
    if (correctionByTable) {
        const CorrectedTotalGas corrected = CorrectByTable(
            hotWire, testGas[0], correctionFactors, profile == 88 ? sample.ch4Span : 1.0f);
        hotWirePercent = hotWire / testGas[0];
        hotWire = corrected.hotWire;
        correctionFactor = corrected.factor;
        correctionIndex = corrected.index;
        return;
    }
    const float spanL = sample.ch4Span;
    if (sriIntegrator && (profile == 17 || profile == 35) && spanL > 0 && spanL <= 2) {
        const CorrectedTotalGas corrected =
            CorrectBySriFormula(hotWire, testGas[0], spanL, sample.ch3Span, profile);
        hotWire = corrected.hotWire;
        correctionFactor = corrected.factor;
    }
}

void AutoGas::CheckGasAlarms()
{
    if (!acq.driller || !acq.driller->alarms)
        return;
    LogAlarm& alarms = *acq.driller->alarms;
    const int32_t high = alarms.settings.highGasUnits;
    // Readings above the limit add up even with lower ones between them. With a count limit of 20,
    // the 21st sets the condition and the count starts again. A limit of 0 turns the check off.
    if (high > 0 && hotWire > static_cast<float>(high) && ++gasAlarmCount > alarmCountLimit) {
        alarms.SetCondition(LogAlarm::kHighGas, true);
        gasAlarmCount = 0;
    }
    const int32_t low = alarms.settings.lowGasUnits;
    // This condition has no count: it is set or cleared on each call, and a reading equal to the
    // limit sets it.
    if (low > 0)
        alarms.SetCondition(LogAlarm::kLowGas, !(hotWire > static_cast<float>(low)));
}
