// The lag calculator's Calculate and Save, and the washout that matches a measured lag.
#include <string>

#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "acquisition/FootCurveData.h"
#include "services/Installation.h"
#include "wellfile/WellStore.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "drilling/lag/LagCalcDlg.h"
#include "drilling/lag/LagCalculation.h"
#include "platform/ui/MessageHost.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/records/ExtChannels.h"
#include "wellfile/records/FormatText.h"

namespace {

constexpr const char* kOpenHoleWiderThanCasing = "Open Hole ID Greater Than Casing ID\n";
constexpr const char* kValuesOutOfRange = "Values (s) out of range\n";
constexpr float kGallonsPerBarrel = 42.0f;
// Below this share of the calculated lag a measured lag time is taken for a mistake.
constexpr float kLeastMeasuredShare = 0.9f;
// Only a longer open hole washes out enough to explain a lag longer than calculated.
constexpr float kWashableOpenHole = 500.0f;
constexpr float kFewestWitsStrokesPerMinute = 10.0f;

using LagBox = LagCalcDlg;
// No rig pump runs faster; a rate beyond it is a typing slip that would shorten the lag.
constexpr double kLagCalcMostStrokesPerMinute = 500;
// Wider than any conductor pipe, in inches.
constexpr double kLagCalcWidestBore = 60;
constexpr double kLagCalcLongestString = WellStore::kDeepestRecordDepth;
// The calculator shows a larger pump output as none.
constexpr double kLagCalcMostBbls = 2;
// Heavier than any drilling mud, in pounds per gallon.
constexpr double kLagCalcHeaviestMud = 30;
constexpr double kLagCalcMostMotorRevs = 100;
constexpr double kLagCalcMostWashout = 1000;
// The longest lag Set Lag Time takes.
constexpr double kLagCalcLongestLag = 500;

// The typed boxes named by their row and column; an empty one stands for a section not there.
// Efficiencies are typed as a share or as a percentage.
constexpr NumberBox kLagCalcNumberBoxes[] = {
    {LagBox::kCurrentDepth, "Current Depth", 0, kLagCalcLongestString, true},
    {LagBox::kCasingId, "Casing ID", 0, kLagCalcWidestBore, false, true},
    {LagBox::kCasingLength, "Casing Length", 0, kLagCalcLongestString, false, true},
    {LagBox::kLiner1Id, "Liner 1 ID", 0, kLagCalcWidestBore, false, true},
    {LagBox::kLiner1Length, "Liner 1 Length", 0, kLagCalcLongestString, false, true},
    {LagBox::kLiner2Id, "Liner 2 ID", 0, kLagCalcWidestBore, false, true},
    {LagBox::kLiner2Length, "Liner 2 Length", 0, kLagCalcLongestString, false, true},
    {LagBox::kBitDiameter, "Open Hole ID", 0, kLagCalcWidestBore, false, true},
    {LagBox::kOpenHoleLength, "Open Hole Length", 0, kLagCalcLongestString, false, true},
    {LagBox::kDrillPipe1Id, "DP-1 ID", 0, kLagCalcWidestBore, false, true},
    {LagBox::kDrillPipe1Od, "DP-1 OD", 0, kLagCalcWidestBore, false, true},
    {LagBox::kDrillPipe1Length, "DP-1 Length", 0, kLagCalcLongestString, false, true},
    {LagBox::kDrillPipe2Id, "DP-2 ID", 0, kLagCalcWidestBore, false, true},
    {LagBox::kDrillPipe2Od, "DP-2 OD", 0, kLagCalcWidestBore, false, true},
    {LagBox::kDrillPipe2Length, "DP-2 Length", 0, kLagCalcLongestString, false, true},
    {LagBox::kDrillCollar1Id, "DC-1 ID", 0, kLagCalcWidestBore, false, true},
    {LagBox::kDrillCollar1Od, "DC-1 OD", 0, kLagCalcWidestBore, false, true},
    {LagBox::kDrillCollar1Length, "DC-1 Length", 0, kLagCalcLongestString, false, true},
    {LagBox::kDrillCollar2Id, "DC-2 ID", 0, kLagCalcWidestBore, false, true},
    {LagBox::kDrillCollar2Od, "DC-2 OD", 0, kLagCalcWidestBore, false, true},
    {LagBox::kDrillCollar2Length, "DC-2 Length", 0, kLagCalcLongestString, false, true},
    {LagBox::kDrillCollar3Id, "DC-3 ID", 0, kLagCalcWidestBore, false, true},
    {LagBox::kDrillCollar3Od, "DC-3 OD", 0, kLagCalcWidestBore, false, true},
    {LagBox::kDrillCollar3Length, "DC-3 Length", 0, kLagCalcLongestString, false, true},
    {LagBox::kWashout, "Washout Percent", 0, kLagCalcMostWashout, false, true},
    {LagBox::kMudWeight, "Mud Weight", 0, kLagCalcHeaviestMud, false, true},
    {LagBox::kMotorRevsPerGallon, "Motor Rev/Gal", 0, kLagCalcMostMotorRevs, false, true},
    {LagBox::kPump1Spm, "Pump 1 Strokes/Min", 0, kLagCalcMostStrokesPerMinute, false},
    {LagBox::kPump2Spm, "Pump 2 Strokes/Min", 0, kLagCalcMostStrokesPerMinute, false},
    {LagBox::kPump3Spm, "Pump 3 Strokes/Min", 0, kLagCalcMostStrokesPerMinute, false},
    {LagBox::kPump1BarrelsPerStroke, "Pump 1 Bbls/Stroke", 0, kLagCalcMostBbls, false, true},
    {LagBox::kPump2BarrelsPerStroke, "Pump 2 Bbls/Stroke", 0, kLagCalcMostBbls, false, true},
    {LagBox::kPump3BarrelsPerStroke, "Pump 3 Bbls/Stroke", 0, kLagCalcMostBbls, false, true},
    {LagBox::kPump1Efficiency, "Pump 1 Efficiency", 0, 100, false, true},
    {LagBox::kPump2Efficiency, "Pump 2 Efficiency", 0, 100, false, true},
    {LagBox::kPump3Efficiency, "Pump 3 Efficiency", 0, 100, false, true},
    {LagBox::kMeasuredLagMinutes, "Measured Lag Minutes", 0, kLagCalcLongestLag, false, true},
};

} // namespace

bool LagCalcDlg::Validate(bool tell)
{
    outOfRange_ = ValidateLagData(lag_, DepthShown());
    if (outOfRange_.empty())
        return true;
    // The box shows the diameter the rule cleared in the copy, told or not.
    if (outOfRange_ == kOpenHoleWiderThanCasing)
        SetText(kBitDiameter, "0");
    if (tell)
        ui::MessageBox(kValuesOutOfRange + outOfRange_, "");
    return false;
}

bool LagCalcDlg::Calculate(bool tell)
{
    if (!Validate(tell)) {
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
    if (acq_.installation.InstalledSiteProfile() == kLagProfile || washoutEdited_)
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
            (void)acq_.driller->rigClock->SetStrokeCounter(false);
            DisableLagByStrokes();
        }
    } else {
        if (acq_.witsLink || strokeCounterMode)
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
    if (const Driller* d = acq_.driller.get()) {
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

bool LagCalcDlg::FieldsHoldNumbers()
{
    for (const NumberBox& box : kLagCalcNumberBoxes) {
        // A box the calculator fills itself (drill pipe 1, rates read from WITS) is not typed.
        if (!IsEnabled(box.id))
            continue;
        if (!NumberBoxHolds(*this, box))
            return false;
    }
    return true;
}

bool LagCalcDlg::BoxHoldsNumber(int id)
{
    for (const NumberBox& box : kLagCalcNumberBoxes) {
        if (box.id == id)
            return NumberBoxHolds(*this, box);
    }
    return true;
}

bool LagCalcDlg::CalculateAndSaveData(bool tell)
{
    if (!FieldsHoldNumbers())
        return false;
    ReadControls();
    (void)Calculate(tell);
    const float calculated = lag_.lagMinutes;
    if (calculated < LagTime() && calculated > 0 && lag_.openHoleLength > kWashableOpenHole &&
        lag_.washout == 0)
        BackCalculateWashout();
    const float minutes = lag_.lagMinutes;
    if (!acq_.Store().wellSettings.airDrilling && loaded_ &&
        LagTime() < kLeastMeasuredShare * minutes && minutes > 0)
        SetLagTime(minutes);
    return acq_.Store().SaveLagTable(lag_) == 1;
}

// Save stores the data whatever it holds; data the calculation could not take is told after,
// with what was saved, so the box is not read as a refusal.
void LagCalcDlg::Save()
{
    if (!CalculateAndSaveData(false))
        return;
    PutLagTimeInUse();
    if (outOfRange_.empty())
        return;
    // Outside drilling there is no rig clock to take the lag time.
    const Driller* d = acq_.driller.get();
    const std::string inUse =
        d && d->rigClock
            ? FormatText(" and a lag time of %.2f min is in use", static_cast<double>(LagTimeInUse()))
            : std::string();
    ui::MessageBox("The lag data is saved" + inUse + ".\n\nThe lag was not calculated: " +
                       kValuesOutOfRange + outOfRange_,
                   "Lag Data Saved");
}

void LagCalcDlg::BackCalculateWashout()
{
    if (acq_.installation.InstalledSiteProfile() == kLagProfile || !loaded_)
        return;
    if (!FieldsHoldNumbers())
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
