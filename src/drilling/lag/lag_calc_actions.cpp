// The lag calculator's Calculate and Save, and the washout that matches a measured lag.
#include <string>

#include "app/LogWindow.h"
#include "app/dialogs/NumberBox.h"
#include "drilling/Driller.h"
#include "drilling/ExtChannels.h"
#include "drilling/clock/LogTime.h"
#include "drilling/lag/LagCalcDlg.h"
#include "drilling/lag/LagCalculation.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr const char* kOpenHoleWiderThanCasing = "Open Hole ID Greater Than Casing ID\n";
constexpr float kGallonsPerBarrel = 42.0f;
// Below this share of the calculated lag a measured lag time is taken for a mistake.
constexpr float kLeastMeasuredShare = 0.9f;
// Only a longer open hole washes out enough to explain a lag longer than calculated.
constexpr float kWashableOpenHole = 500.0f;
constexpr float kFewestWitsStrokesPerMinute = 10.0f;

} // namespace

bool LagCalcDlg::Validate()
{
    const std::string broken = ValidateLagData(lag_, DepthShown());
    if (broken.empty())
        return true;
    if (broken == kOpenHoleWiderThanCasing)
        SetText(kBitDiameter, "0");
    ui::MessageBox("Values (s) out of range\n" + broken, "");
    return false;
}

bool LagCalcDlg::Calculate()
{
    if (!Validate()) {
        DisableLagByStrokes();
        loaded_ = false;
        return false;
    }
    if (lag_.bitDiameter <= 0)
        return false;
    const LagFigures f = CalculateLag(lag_, static_cast<float>(DepthShown()));
    const HoleVolumes& v = f.volumes;
    lag_.stringVolume = v.stringVolume;
    lag_.displacement = v.displacement;
    lag_.holeVolume = v.holeVolume;
    lag_.annularVolume = v.annularVolume;
    lag_.lagMinutes = f.lagMinutes;
    lag_.lagStrokes = f.lagStrokes;
    ShowResults();

    lagThreshold_ = f.lagMinutes * kLagThresholdFactor;
    const bool noWashout = lag_.washout == 0;
    if ((LagTime() == 0 || (noWashout && lagThreshold_ < LagTime())) && f.lagMinutes > 0)
        SetLagTime(f.lagMinutes);
    if (owner_.siteProfile == kLagProfile || washoutEdited_)
        SetLagTime(f.lagMinutes);

    if (LagTime() > 0) {
        const float strokes = static_cast<float>(static_cast<int32_t>(LagTime())) * f.totalSpm;
        SetText(kMeasuredLagStrokes, FormatText("%d", static_cast<int32_t>(strokes)));
    } else {
        SetText(kMeasuredLagStrokes, "");
    }
    if (f.totalSpm == 0 || f.barrelsPerMinute <= 0) {
        SetText(kKellyToBit, "");
    } else {
        const float kellyMinutes = v.stringVolume / f.barrelsPerMinute;
        SetText(kKellyToBit, FormatText("%2.2f strokes  %2.2f Min",
                                        static_cast<double>(kellyMinutes * f.totalSpm),
                                        static_cast<double>(kellyMinutes)));
    }
    const float rate = f.totalSpm == 0 ? 1.0f : f.totalSpm;
    const float barrelsPerMinute = rate * f.averageOutput;
    const float gallonsPerMinute = barrelsPerMinute * kGallonsPerBarrel;
    SetText(kBarrelsPerMinute, TwoPlaces(barrelsPerMinute));
    SetText(kGallonsPerMinute, TwoPlaces(gallonsPerMinute));
    SetText(kGallonsPerStroke, TwoPlaces(gallonsPerMinute / rate));
    FillPressures(f);

    const bool noString = lag_.drillPipe1Length <= 0 && lag_.drillCollarLength[0] <= 0;
    if (noString || v.displacement <= 0 || v.annularVolume <= 0 || f.barrelsPerMinute <= 0) {
        if (CounterRuns()) {
            loaded_ = false;
            (void)owner_.driller->rigClock->SetStrokeCounter(false);
            DisableLagByStrokes();
        }
    } else {
        if (owner_.witsLink || strokeCounterMode)
            Enable(kLagByStrokes, true);
        loaded_ = true;
    }
    ShowLagNow();
    washoutEdited_ = false;
    return true;
}

// The lag at the rates the WITS feed reports now, for the pumps the drilling state counts.
void LagCalcDlg::ShowLagNow()
{
    Show(kLagNow, true);
    Show(kLagNowLabel, true);
    float witsRate = 0;
    if (const Driller* d = owner_.driller.get()) {
        for (std::size_t p = 0; p < 3; ++p) {
            if (PumpOnHole(d->lagData, p))
                witsRate += WitsSpm(static_cast<int>(p));
        }
    }
    if (witsRate <= kFewestWitsStrokesPerMinute) {
        SetText(kLagNow, "PUMPS NOT RUNNING");
        return;
    }
    SetText(kLagNow, FormatText("%2.2f at %d SPM", static_cast<double>(lag_.lagStrokes / witsRate),
                                static_cast<int>(witsRate)));
}

bool LagCalcDlg::PumpRatesHoldNumbers()
{
    // No rig pump runs faster; a rate beyond it is a typing slip that would shorten the lag.
    constexpr double kMostStrokesPerMinute = 500;
    const NumberBox boxes[] = {
        {kPump1Spm, "Pump 1 Strokes/Min", 0, kMostStrokesPerMinute, false},
        {kPump2Spm, "Pump 2 Strokes/Min", 0, kMostStrokesPerMinute, false},
        {kPump3Spm, "Pump 3 Strokes/Min", 0, kMostStrokesPerMinute, false},
    };
    for (const NumberBox& box : boxes) {
        if (!NumberBoxHolds(*this, box))
            return false;
    }
    return true;
}

void LagCalcDlg::Save()
{
    if (!PumpRatesHoldNumbers())
        return;
    ReadControls();
    (void)Calculate();
    const float calculated = lag_.lagMinutes;
    if (calculated < LagTime() && calculated > 0 && lag_.openHoleLength > kWashableOpenHole &&
        lag_.washout == 0)
        BackCalculateWashout();
    const float minutes = lag_.lagMinutes;
    if (!owner_.wellSettings.airDrilling && loaded_ &&
        LagTime() < kLeastMeasuredShare * minutes && minutes > 0) {
        SetLagTime(minutes);
        SetText(kMeasuredLagMinutes, FormatText("%.2f", static_cast<double>(minutes)));
    }
    (void)owner_.SaveLagTable(lag_);
}

void LagCalcDlg::BackCalculateWashout()
{
    if (owner_.siteProfile == kLagProfile || !loaded_)
        return;
    ReadControls();
    const float measured = LagTime();
    const auto depth = static_cast<float>(DepthShown());
    const WashoutSearch found = ::BackCalculateWashout(lag_, depth, measured);
    lag_.washout = found.washout;
    SetText(kWashout, TwoPlaces(found.washout * 100));
    (void)Calculate();
    if (measured > 0 && measured < lag_.lagMinutes) {
        lag_.lagMinutes = measured;
        SetText(kLagMinutes, TwoPlaces(measured));
    }
    if (found.reached)
        return;
    ui::MessageBox(FormatText("A lag of %.2f Min can not be reached with this hole and pump data.\n"
                              "The calculated lag is %.2f Min at a washout of %.0f %%.\n",
                              static_cast<double>(measured), static_cast<double>(lag_.lagMinutes),
                              static_cast<double>(found.washout * 100)),
                   "Washout");
}
