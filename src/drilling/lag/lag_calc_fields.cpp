// The lag calculator's controls: filled from its copy of the lag data, read back into it, and
// the lengths and pressures that follow from the depth.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "acquisition/FootCurveData.h"
#include "services/Installation.h"
#include "wellfile/WellStore.h"
#include "common/TypedNumbers.h"
#include "drilling/Driller.h"
#include "drilling/lag/LagCalcDlg.h"
#include "drilling/lag/LagCalculation.h"
#include "wellfile/records/ExtChannels.h"
#include "wellfile/records/FormatText.h"

namespace {

using D = LagCalcDlg;
using namespace lag_field;

// Sets how many decimals a field shows. Length also serves pump rates and mud weight, which show
// two places as well, and Output makes FillFields apply the upper limit for pump output.
enum class FieldKind { Diameter, Length, Output, Efficiency, MotorRevs };

// Ties a box to a number in LAGTABLE by its byte offset, so one loop can move the values in either
// direction.
struct FieldControl {
    int id;
    std::size_t offset;
    FieldKind shown;
};

// FillFields and ReadControls both run over this table, so a row here is shown and read back. The
// D:: names are control ids, the plain ones offsets; + 4 and + 8 step to the second and third
// float of an array. Washout is absent because it is shown as a percentage. The count must match
// the rows: a spare one would be a row of zeros that writes to offset 0.
constexpr std::array<FieldControl, 34> kFields{{
    {D::kCasingId, kCasingId, FieldKind::Diameter},
    {D::kCasingLength, kCasingLength, FieldKind::Length},
    {D::kLiner1Id, kLiner1Id, FieldKind::Diameter},
    {D::kLiner1Length, kLiner1Length, FieldKind::Length},
    {D::kLiner2Id, kLiner2Id, FieldKind::Diameter},
    {D::kLiner2Length, kLiner2Length, FieldKind::Length},
    {D::kBitDiameter, kBitDiameter, FieldKind::Diameter},
    {D::kOpenHoleLength, kOpenHoleLength, FieldKind::Length},
    {D::kDrillPipe1Id, kDrillPipe1Id, FieldKind::Diameter},
    {D::kDrillPipe1Od, kDrillPipe1Od, FieldKind::Diameter},
    {D::kDrillPipe1Length, kDrillPipe1Length, FieldKind::Length},
    {D::kDrillPipe2Id, kDrillPipe2Id, FieldKind::Diameter},
    {D::kDrillPipe2Od, kDrillPipe2Od, FieldKind::Diameter},
    {D::kDrillPipe2Length, kDrillPipe2Length, FieldKind::Length},
    {D::kDrillCollar1Id, kDrillCollarId, FieldKind::Diameter},
    {D::kDrillCollar1Od, kDrillCollarOd, FieldKind::Diameter},
    {D::kDrillCollar1Length, kDrillCollarLength, FieldKind::Length},
    {D::kDrillCollar2Id, kDrillCollarId + 4, FieldKind::Diameter},
    {D::kDrillCollar2Od, kDrillCollarOd + 4, FieldKind::Diameter},
    {D::kDrillCollar2Length, kDrillCollarLength + 4, FieldKind::Length},
    {D::kDrillCollar3Id, kDrillCollarId + 8, FieldKind::Diameter},
    {D::kDrillCollar3Od, kDrillCollarOd + 8, FieldKind::Diameter},
    {D::kDrillCollar3Length, kDrillCollarLength + 8, FieldKind::Length},
    {D::kPump1BarrelsPerStroke, kPump1BarrelsPerStroke, FieldKind::Output},
    {D::kPump2BarrelsPerStroke, kPump2BarrelsPerStroke, FieldKind::Output},
    {D::kPump3BarrelsPerStroke, kPump3BarrelsPerStroke, FieldKind::Output},
    {D::kPump1Efficiency, kPumpEfficiency, FieldKind::Efficiency},
    {D::kPump2Efficiency, kPumpEfficiency + 4, FieldKind::Efficiency},
    {D::kPump3Efficiency, kPumpEfficiency + 8, FieldKind::Efficiency},
    {D::kPump1Spm, kPump1StrokesPerMinute, FieldKind::Length},
    {D::kPump2Spm, kPump2StrokesPerMinute, FieldKind::Length},
    {D::kPump3Spm, kPump3StrokesPerMinute, FieldKind::Length},
    {D::kMudWeight, kMudWeight, FieldKind::Length},
    {D::kMotorRevsPerGallon, kMotorRevsPerGallon, FieldKind::MotorRevs},
}};

// The sections of the string, ID and OD fields.
struct Section {
    int idField, odField;
    std::size_t id, od;
};
// Only parts with both an inside and an outside diameter belong here. Casing, liners and bit have
// one diameter box, so there is nothing to swap.
constexpr std::array<Section, 5> kSections{{
    {D::kDrillPipe1Id, D::kDrillPipe1Od, kDrillPipe1Id, kDrillPipe1Od},
    {D::kDrillPipe2Id, D::kDrillPipe2Od, kDrillPipe2Id, kDrillPipe2Od},
    {D::kDrillCollar1Id, D::kDrillCollar1Od, kDrillCollarId, kDrillCollarOd},
    {D::kDrillCollar2Id, D::kDrillCollar2Od, kDrillCollarId + 4, kDrillCollarOd + 4},
    {D::kDrillCollar3Id, D::kDrillCollar3Od, kDrillCollarId + 8, kDrillCollarOd + 8},
}};

// In these three arrays the index is the pump, 0 to 2, in the same order as the pump arrays of the
// lag table.
constexpr std::array<int, 3> kSpmFields = {D::kPump1Spm, D::kPump2Spm, D::kPump3Spm};
constexpr std::array<int, 3> kOnHoleBoxes = {D::kPump1OnHole, D::kPump2OnHole, D::kPump3OnHole};
constexpr std::array<int, 3> kEfficiencyFields = {D::kPump1Efficiency, D::kPump2Efficiency,
                                                  D::kPump3Efficiency};

// An output above 2 barrels a stroke is no pump's: it shows as 0.
constexpr float kLargestPumpOutput = 2.0f;
// Efficiencies typed above 1 are percentages; 0.5 or less is no pump's and reads as 1.
constexpr float kLowestEfficiency = 0.5f;
constexpr float kPercent = 0.01f;
// Below this total the pumps count as not running: the WITS rates are dropped and lag by strokes
// is switched off.
constexpr int32_t kFewestStrokesPerMinute = 10;

// A value of 4.5 reads 4.500 as a diameter, 4.5000 as a pump output and 4.50 as a length. Length
// leaves the switch and takes the last return.
std::string FieldText(float value, FieldKind shown)
{
    const auto v = static_cast<double>(value);
    switch (shown) {
    case FieldKind::Diameter:
        return FormatText("%2.3f", v);
    case FieldKind::Output:
        return FormatText("%2.4f", v);
    case FieldKind::Efficiency:
        return FormatText("%2.3f", v);
    case FieldKind::MotorRevs:
        return FormatText("%2.4f", v);
    case FieldKind::Length:
        break;
    }
    return FormatText("%2.2f", v);
}

// The upper bound is raised to 0 for a negative depth, because std::clamp requires the low bound
// not to exceed the high one. At depth 1000 a typed 1200 becomes 1000.
float Clamped(float value, float depth) { return std::clamp(value, 0.0f, std::max(depth, 0.0f)); }

} // namespace

// Puts lag_ in order first and shows it afterwards, so the later calculation and the boxes start
// from the same numbers.
void LagCalcDlg::FillFields()
{
    SetText(kCurrentDepth, FormatText("%5d", acq_.Store().currentDepth));
    const auto depth = static_cast<float>(acq_.Store().currentDepth);
    // Both lengths are derived from the depth and replace the stored ones, which belong to an
    // earlier depth. At 10000 with 3000 of casing and no liner the open hole is 7000.
    lag_.openHoleLength = depth - (lag_.liner1Length + lag_.liner2Length + lag_.casingLength);
    lag_.drillPipe1Length = depth - (lag_.drillCollarLength[0] + lag_.drillCollarLength[1] +
                                     lag_.drillCollarLength[2] + lag_.drillPipe2Length);
    for (std::size_t p = 0; p < 3; ++p) {
        const float efficiency = lag_.pumpEfficiency[p];
        // An efficiency is kept as a fraction above 0 and up to 1. One outside that range, such as
        // the 0 of an empty table, becomes 1.
        if (efficiency <= 0 || efficiency > 1)
            lag_.pumpEfficiency[p] = 1.0f;
    }
    lag_.washout = std::fabs(lag_.washout);
    lag_.holeVolume = lag_.annularVolume + lag_.displacement + lag_.stringVolume;

    for (const FieldControl& field : kFields) {
        float value = LagValue(lag_, field.offset);
        // Only the box shows 0; lag_ keeps its value until ReadControls reads the box back.
        if (field.shown == FieldKind::Output && value > kLargestPumpOutput)
            value = 0;
        SetText(field.id, FieldText(value, field.shown));
    }
    // This length is what the other sections leave of the depth, so it cannot be typed.
    Enable(kDrillPipe1Length, false);
    // Kept as a fraction and shown in percent: 0.15 reads 15.00. ReadControls divides it again.
    SetText(kWashout, TwoPlaces(lag_.washout * 100));
    const bool witsRates = useWitsSpm && !strokeCounterMode;
    for (std::size_t p = 0; p < 3; ++p) {
        Check(kOnHoleBoxes[p], PumpOnHole(lag_, p));
        if (!witsRates)
            continue;
        // Live rates take the place of the stored ones in the boxes, which are then locked against
        // typing.
        SetText(kSpmFields[p], FormatText("%d", static_cast<int>(WitsSpm(static_cast<int>(p)))));
        Enable(kSpmFields[p], false);
    }
    ShowResults();
}

std::string LagCalcDlg::TwoPlaces(float value)
{
    return FormatText("%2.2f", static_cast<double>(value));
}

// Shows what lag_ holds and computes nothing, so the figures must be up to date before the call.
void LagCalcDlg::ShowResults()
{
    SetText(kHoleVolume, TwoPlaces(lag_.holeVolume));
    SetText(kDisplacement, TwoPlaces(lag_.displacement));
    SetText(kAnnularVolume, TwoPlaces(lag_.annularVolume));
    SetText(kStringVolume, TwoPlaces(lag_.stringVolume));
    SetText(kLagMinutes, TwoPlaces(lag_.lagMinutes));
    SetText(kLagStrokes, TwoPlaces(lag_.lagStrokes));
}

// Sets totalSpm_ and returns the plain mean output per stroke of the pumps on the hole, with
// efficiency applied. Two pumps at 60 and 50 spm giving 0.10 at 0.9 and 0.12 at 1.0 yield a total
// of 110 and a mean of 0.105.
float LagCalcDlg::SumPumpsOnHole()
{
    totalSpm_ = 0;
    int pumps = 0;
    float outputSum = 0;
    for (std::size_t p = 0; p < 3; ++p) {
        if (!PumpOnHole(lag_, p))
            continue;
        int32_t rate = static_cast<int32_t>(LagValue(lag_, kPumpStrokesPerMinute[p]));
        // The live rate is also written into lag_, so the calculation uses the same rates as this
        // total. Pumps off the hole keep their stored rate.
        if (useWitsSpm) {
            const float wits = WitsSpm(static_cast<int>(p));
            SetLagValue(lag_, kPumpStrokesPerMinute[p], wits);
            rate = static_cast<int32_t>(wits);
        }
        totalSpm_ += rate;
        outputSum += LagValue(lag_, kPumpBarrelsPerStroke[p]) * lag_.pumpEfficiency[p];
        ++pumps;
    }
    // With no pump on the hole the mean is 0, which avoids a division by zero and tells the
    // callers there is no output.
    return pumps > 0 ? outputSum / static_cast<float>(pumps) : 0;
}

// Stroke counter mode is exempt from the minimum. Otherwise weak or missing pumps only change
// which sources may be used: the sums are returned as they were found.
float LagCalcDlg::TotalPumpsAtOpening()
{
    const float averageOutput = SumPumpsOnHole();
    if ((totalSpm_ >= kFewestStrokesPerMinute && averageOutput != 0) || strokeCounterMode)
        return averageOutput;
    useWitsSpm = false;
    DisableLagByStrokes();
    return averageOutput;
}

// The mark is cleared as well, since a disabled box would keep it and still read as checked.
void LagCalcDlg::DisableLagByStrokes()
{
    Check(kLagByStrokes, false);
    Enable(kLagByStrokes, false);
}

// The reverse of FillFields. Raw values come first, then the corrections, then the pump flags and
// totals that rest on them; lag_ is passed on last, when it is consistent.
void LagCalcDlg::ReadControls()
{
    for (const FieldControl& field : kFields)
        SetLagValue(lag_, field.offset, std::max(TypedFloat(GetText(field.id)), 0.0f));
    // A minus sign is ignored: both 12 and -12 give 0.12.
    lag_.washout = std::fabs(TypedFloat(GetText(kWashout))) * kPercent;
    SwapOdBelowId();
    ReadEfficiencies();

    // The box shows the lag time to two places: only a text the logger changed replaces it, so
    // a calculated lag is not taken for a longer measured one.
    if (const std::string typed = GetText(kMeasuredLagMinutes); typed != LagTimeText(LagTime()))
        SetLagTime(std::max(TypedFloat(typed), 0.0f));
    // On this profile a typed measured lag does not count: the last calculated one replaces it.
    if (acq_.installation.InstalledSiteProfile() == kLagProfile)
        SetLagTime(lag_.lagMinutes);
    // The flags must be read before the sum, which counts only pumps marked as on the hole.
    for (std::size_t p = 0; p < 3; ++p)
        lag_.pumpOnHole[p] = IsChecked(kOnHoleBoxes[p]) ? 1 : 0;
    (void)SumPumpsOnHole();
    lag_.totalStrokesPerMinute = static_cast<float>(totalSpm_);
    SetText(kTotalSpm, FormatText("%d spm", totalSpm_));
    if (totalSpm_ < kFewestStrokesPerMinute) {
        useWitsSpm = false;
        DisableLagByStrokes();
    }

    // Of the driller's own copy only this value is updated here.
    if (acq_.driller)
        acq_.driller->lagData.motorRevsPerGallon = lag_.motorRevsPerGallon;
    acq_.curveData.TakeLagData(lag_);
}

// An inside diameter cannot exceed the outside one, so such a pair is taken as typed in the wrong
// order. ID 4.5 with OD 3.8 becomes 3.8 and 4.5; equal or empty pairs stay. The boxes are
// rewritten to match lag_.
void LagCalcDlg::SwapOdBelowId()
{
    for (const Section& s : kSections) {
        const float id = LagValue(lag_, s.id);
        const float od = LagValue(lag_, s.od);
        if (od >= id)
            continue;
        SetLagValue(lag_, s.id, od);
        SetLagValue(lag_, s.od, id);
        SetText(s.idField, FormatText("%.2f", static_cast<double>(od)));
        SetText(s.odField, FormatText("%.2f", static_cast<double>(id)));
    }
}

// The percentage is converted before the lower limit is tested, or 40 would pass as a large
// number. So 95 becomes 0.95, while 40 becomes 0.40 and then 1, as does an empty box.
void LagCalcDlg::ReadEfficiencies()
{
    for (std::size_t p = 0; p < 3; ++p) {
        float efficiency = lag_.pumpEfficiency[p];
        if (efficiency > 1)
            efficiency *= kPercent;
        if (efficiency <= kLowestEfficiency)
            efficiency = 1.0f;
        lag_.pumpEfficiency[p] = efficiency;
        SetText(kEfficiencyFields[p], FieldText(efficiency, FieldKind::Efficiency));
    }
}

// Reads the boxes, because lag_ receives the typed lengths only in ReadControls. At 10000 with 600
// of collars and 2000 of drill pipe 2, drill pipe 1 is 7400.
void LagCalcDlg::RecomputeDrillPipe1Length()
{
    const auto depth = static_cast<float>(DepthShown());
    const float collars = TypedFloat(GetText(kDrillCollar1Length)) +
                          TypedFloat(GetText(kDrillCollar2Length)) +
                          TypedFloat(GetText(kDrillCollar3Length));
    const float pipe2 = Clamped(TypedFloat(GetText(kDrillPipe2Length)), depth);
    lag_.drillPipe1Length = std::min(depth - (Clamped(collars, depth) + pipe2), depth);
    SetText(kDrillPipe1Length, TwoPlaces(lag_.drillPipe1Length));
}

void LagCalcDlg::RecomputeOpenHoleLength()
{
    const auto depth = static_cast<float>(DepthShown());
    const float liner1 = Clamped(TypedFloat(GetText(kLiner1Length)), depth);
    const float liner2 = TypedFloat(GetText(kLiner2Length));
    const float casing = Clamped(TypedFloat(GetText(kCasingLength)), depth);
    // The open hole never goes below 0: casing typed as 12000 at a depth of 10000 counts as 10000
    // and leaves none.
    lag_.openHoleLength = std::max(depth - (liner1 + liner2) - casing, 0.0f);
    SetText(kOpenHoleLength, TwoPlaces(lag_.openHoleLength));
}

// Takes only the mud weight and the depth from the boxes; other typed values wait for
// ReadControls. Of the figures that come back, only the pressures are shown.
void LagCalcDlg::RecomputePressures()
{
    lag_.mudWeight = std::max(TypedFloat(GetText(kMudWeight)), 0.0f);
    FillPressures(CalculateLag(lag_, static_cast<float>(DepthShown())));
}

void LagCalcDlg::FillPressures(const LagFigures& figures)
{
    // Without a mud weight the boxes keep what they showed before, so at opening they stay blank.
    if (lag_.mudWeight <= 0)
        return;
    SetText(kHydrostatic, TwoPlaces(figures.hydrostatic));
    SetText(kFormationPressure, TwoPlaces(figures.formationPressure));
    SetText(kMatrixStress, TwoPlaces(figures.matrixStress));
    SetText(kDifferential, TwoPlaces(figures.differential));
}
