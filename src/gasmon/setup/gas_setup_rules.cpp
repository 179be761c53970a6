// What the gas monitor setup dialog shows, and what its Save takes into the record: the rules
// run on control states, so they are tested without any widget.
#include "gasmon/setup/GasSetupRules.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "gasmon/setup/AutoGasDlgResource.h"
#include "gasmon/setup/CycleTimeLimits.h"
#include "platform/ui/dialogs/NumberBox.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "common/TypedNumbers.h"
#include "common/OneOf.h"

namespace {

using namespace AutoGasId;

constexpr uint16_t kDefaultIp[4] = {192, 168, 1, 222};

// The number boxes of the setup; a box the dialog hides or disables is not the user's to type.
constexpr int32_t kLongestSurfaceLag = 600;
constexpr double kLongestSetupTime = 3600;
constexpr double kLargestSetupReading = 100000;
// The order decides which box is reported first when several are wrong. The fifth value is true
// for boxes that Save reads with TypedInteger and false for those it reads with TypedFloat; keep
// the two in step when a box is added.
constexpr NumberBox kGasSetupNumberBoxes[] = {
    {ElutionEdits[0], "Elution time C1", 0, kLongestSetupTime, true},
    {ElutionEdits[1], "Elution time C2", 0, kLongestSetupTime, true},
    {ElutionEdits[2], "Elution time C3", 0, kLongestSetupTime, true},
    {ElutionEdits[3], "Elution time IC4", 0, kLongestSetupTime, true},
    {ElutionEdits[4], "Elution time NC4", 0, kLongestSetupTime, true},
    {ElutionEdits[5], "Elution time IC5", 0, kLongestSetupTime, true},
    {ElutionNc5, "Elution time NC5", 0, kLongestSetupTime, true},
    {DriftEdits[0], "Drift C1", -kLargestSetupReading, kLargestSetupReading, false},
    {DriftEdits[1], "Drift C2", -kLargestSetupReading, kLargestSetupReading, false},
    {DriftEdits[2], "Drift C3", -kLargestSetupReading, kLargestSetupReading, false},
    {DriftEdits[3], "Drift IC4", -kLargestSetupReading, kLargestSetupReading, false},
    {DriftEdits[4], "Drift NC4", -kLargestSetupReading, kLargestSetupReading, false},
    {DriftEdits[5], "Drift IC5", -kLargestSetupReading, kLargestSetupReading, false},
    {DriftEdits[6], "Drift NC5", -kLargestSetupReading, kLargestSetupReading, false},
    {ChromZero, "Chrom Zero", 0, kLongestSetupTime, true},
    {C4ZeroTime, "C4 Zero", 0, kLongestSetupTime, true},
    {HwSpan, "HW Span", 0, kLargestSetupReading, false},
    {HwAttenuator, "HW Attenuator", 0, kLargestSetupReading, false},
    {HwZero, "HW Zero", -kLargestSetupReading, kLargestSetupReading, false},
    {ChromSpan, "Chrom Span", 0, kLargestSetupReading, false},
    {ChromAttenuator, "Chrom Attenuator", 0, kLargestSetupReading, false},
    {Ch3Span, "Channel 3 Span", 0, kLargestSetupReading, false},
    {Ch3Attenuator, "Channel 3 Attenuator", 0, kLargestSetupReading, false},
    {Ch3Zero, "Channel 3 Zero", -kLargestSetupReading, kLargestSetupReading, false},
    {Ch4Span, "Channel 4 Span", 0, kLargestSetupReading, false},
    {Ch4Attenuator, "Channel 4 Attenuator", 0, kLargestSetupReading, false},
    {Ch4Zero, "Channel 4 Zero", -kLargestSetupReading, kLargestSetupReading, false},
    {MaxReadings, "Max Readings", 1, 6, true},
    {HwDelay, "HW Delay", 0, kLongestSetupTime, true},
    {SurfaceLagTime, "Surface Lag Time", 0, kLongestSurfaceLag, true},
    {CalibrationPsi, "Calibrated at (PSI)", 0, kLargestSetupReading, false, true},
    {CycleTime, "Cycle Time", kLowestCycleTime, kHighestCycleTime, true},
    {AutoIsoInterval, "Auto ISO Interval", 0, kLongestSetupTime, true},
    {GasComPort, "Gas Com Port", 0, 9, true},
    {WitsComPort, "Wits Com Port", 0, 9, true},
    {IpEdits[0], "IP Address", 0, 255, true},
    {IpEdits[1], "IP Address", 0, 255, true},
    {IpEdits[2], "IP Address", 0, 255, true},
    {IpEdits[3], "IP Address", 0, 255, true},
    {WitsTimeOut, "WTO", 0, kLongestSetupTime, true},
};

// Correction factors are typed only while the baseline TGA takes them.
constexpr NumberBox CorrectionBox(int p, int id)
{
    // Indexed without a check, so p must lie between 0 and 19. SetupNumbersInRange, the caller,
    // loops over that range.
    constexpr std::string_view kNames[20] = {"P0",  "P1",  "P2",  "P3",  "P4",  "P5",  "P6",
                                             "P7",  "P8",  "P9",  "P10", "P11", "P12", "P13",
                                             "P14", "P15", "P16", "P17", "P18", "P19"};
    return {id, kNames[p], -kLargestSetupReading, kLargestSetupReading, false, true};
}

// Both states must hold. Text left in a hidden or greyed box therefore cannot block a save, since
// the user would have no way to correct it.
bool Typed(const CustWitsControls& c, int id)
{
    return c[id].shown && c[id].enabled;
}

// True means refused. In that case the message, caption and box id are filled in for the dialog;
// otherwise save is left as it was.
bool BoxRefused(const CustWitsControls& c, const NumberBox& box, GasSetupSave& save)
{
    if (!Typed(c, box.id) || NumberTextFits(c.Text(box.id), box))
        return false;
    save.message = NumberBoxRefusal(box);
    save.caption = kNumberBoxCaption;
    save.refusedId = box.id;
    return true;
}

// Stops at the first bad box, so the user gets one message at a time and save describes a single
// box.
bool SetupNumbersInRange(const CustWitsControls& c, GasSetupSave& save)
{
    for (const NumberBox& box : kGasSetupNumberBoxes) {
        if (BoxRefused(c, box, save))
            return false;
    }
    // With the baseline TGA unticked the factors are not stored either, so wrong text in them does
    // no harm.
    if (!c.IsChecked(BaselineTga))
        return true;
    for (int p = 0; p < 20; ++p) {
        if (BoxRefused(c, CorrectionBox(p, CorrectionEdits[p]), save))
            return false;
    }
    return true;
}

std::string Number(const char* format, float value)
{
    return FormatText(format, static_cast<double>(value));
}

// The elution slot k of the record: 1..6 the table, 7 the C1 window time.
int32_t& ElutionSlot(GASMONCFG& record, int k)
{
    // Returns a reference so that FillSetupDefaults can write through it. k must be 1 to 7: 0
    // would reach before the table, and the NC5 time has no slot here.
    return k <= 6 ? record.elutionTime[k - 1] : record.c1WindowTime;
}

void ShowIntegratorControls(CustWitsControls& c, bool shown)
{
    c.Show({IntegratorFile, Browse, IntegratorLabel}, shown);
}

void ShowCycleControls(CustWitsControls& c, bool shown)
{
    c.Show({CycleTimeLabel, CycleTime, SampleNow, CloseBlock}, shown);
}

void ShowRatioButtons(CustWitsControls& c, int32_t ratioMode)
{
    // The two buttons are set together as opposites. A mode other than 1 counts as no ratios.
    c.Check(CalculatedRatios, ratioMode == 1);
    c.Check(NoRatios, ratioMode != 1);
}

// Sets the record as well as the buttons, then locks them, so neither the user nor a later redraw
// from ratioMode brings the calculated ratios back.
void ForceNoRatios(CustWitsControls& c, GASMONCFG& record)
{
    record.ratioMode = 0;
    ShowRatioButtons(c, 0);
    c.Enable({CalculatedRatios, NoRatios}, false);
}

void ShowMethaneRows(CustWitsControls& c, bool methane)
{
    c.SetText(FirstRowLabel, methane ? "SUM" : "C1");
    c.SetText(SixthRowLabel, methane ? "METH" : "C5");
}

// Rules 1 to 23: which controls the type, the profile and the running objects leave.
void ApplyDisplayRules(CustWitsControls& c, const GasSetupFacts& f, GASMONCFG& record)
{
    // The order of the rules matters, because later ones undo earlier ones: type 12 gets its cycle
    // time back after a general rule has hidden it, and profile 37 its span button. The rules also
    // correct the record, and FillValues relies on that.
    const int32_t type = f.type;
    const uint16_t profile = f.siteProfile;
    if (profile != 23)
        c.Show(QcAlarm, false);
    if (profile == 136 && type != 14)
        c.SetText(SriIntegrator, "Strat Integrator");
    if (!OneOf(type, {3, 14})) {
        ShowIntegratorControls(c, false);
        c.Show({BaselineIntegrator, BaselineTga, SriIntegrator}, false);
        c.Enable({BaselineIntegrator, BaselineTga, SriIntegrator}, false);
    }
    record.relayComPort = 0;
    if (!f.monitorRunning || !OneOf(profile, {2, 110})) {
        c.Show(AutoBypass, false);
        record.autoBypass = 0;
    }
    // A surface lag and the automatic bypass exclude each other. With a lag of 30 the bypass is
    // cleared and locked; Save takes the bypass tick only when the lag is 0.
    if (record.surfaceLagTime > 0) {
        record.autoBypass = 0;
        c.Enable(AutoBypass, false);
    }
    // Only profile 23 with type 15 lets the user choose. For the rest the option is fixed at 1 and
    // hidden.
    if (!(profile == 23 && type == 15)) {
        c.Show(TotalChromRatios, false);
        record.totalChromRatios = 1;
    }
    if (!OneOf(profile, {2, 110}))
        c.Show({AutoIsoInterval, AutoIsoIntervalLabel, IsoSampleNow}, false);
    c.Check(SendTgPercent, f.sendTgPercent);
    // This overrides the tick set just above, so it must come after it.
    if (IsWitsGasType(type)) {
        c.Check(SendTgPercent, false);
        c.Enable(SendTgPercent, false);
    }
    c.Show(OpenClear, false);
    c.Enable(OpenClear, false);
    // AutoTc and CustomOnCh3 start hidden here, and the analog rule further down shows them again
    // for the types that have them. Moving this line below that rule would lose both.
    c.Show({SpanInfo, StoreCalibration, TriggerOnHigh, AutoTc, CustomOnCh3}, false);
    if (!f.extendedWitsFields)
        c.Enable({WitsTimeOut, WitsMaxChars}, false);
    c.Show({WitsTimeOut, WitsTimeOutLabel, WitsMaxChars, BaudLabel, WitsMaxCharsLabel,
            WitsIntervalLabel, WitsInterval, WitsBaud, ChannelTimeOut, ChannelTimeOutLabel},
           false);

    const bool sri = record.sriIntegrator != 0;
    if (OneOf(type, {2, 6, 10, 11, 14}) || sri || f.customWitsMode2 || OneOf(profile, {88, 141}) ||
        (profile == 136 && type == 3)) {
        c.Show(WitsGasPpm, true);
        c.Check(WitsGasPpm, record.witsGasPpm != 0);
    }
    // Type 14 implies the SRI integrator and readings in PPM. The PPM box is ticked and then
    // locked, so Save, which reads the tick, stores witsGasPpm as 1. The two baseline options are
    // ruled out at the same time.
    if (type == 14 || sri) {
        c.SetText(WitsGasPpm, "SRI Gas Is PPM");
        c.Enable(SriIntegrator, true);
        c.Check(SriIntegrator);
        c.Check(WitsGasPpm);
        c.Enable(WitsGasPpm, false);
        c.UncheckAndDisable({BaselineIntegrator, BaselineTga});
        ShowRatioButtons(c, record.ratioMode);
        // Must follow the ratio buttons above, since it overrides what they show for the stored
        // mode.
        if (profile == 23)
            ForceNoRatios(c, record);
    } else {
        c.SetText(WitsGasPpm,
                  profile == 88 && type == 3 ? "BaseLine Gas Is PPM" : "Wits Gas Is PPM");
    }

    if (IsAnalogType(type)) {
        const bool stratProfile = profile == 136 && type == 3;
        c.Show(AutoTc, !stratProfile);
        if (stratProfile)
            c.SetText(AutoTc, "Channel 4");
        c.Show(CustomOnCh3, true);
        // CO2 takes priority over a custom gas on channel 3. The box is ticked and locked, and
        // FillValues leaves it alone in this case so that the tick is not replaced by the stored
        // value.
        if (f.co2OnCh3) {
            c.SetText(CustomOnCh3, "CO2");
            c.Check(CustomOnCh3);
            c.Enable(CustomOnCh3, false);
        } else if (record.customOnCh3) {
            c.SetText(CustomOnCh3, "Custom On 3");
            c.Enable(CustomOnCh3, true);
            c.Check(CustomOnCh3);
        }
        c.SetText(Ch4Label, " TC on Ch4");
        c.SetText(AutoIsoInterval, std::to_string(record.autoIsoInterval));
    }
    if (profile != 37) {
        c.Show({AutoIsoInterval, AutoIsoIntervalLabel, VoltageThreshold}, false);
        // Narrows the earlier bypass rule: WITS must be running too, and types 6, 7, 10 and 11 are
        // left out.
        if (!f.witsRunning || !f.monitorRunning || OneOf(type, {7, 6, 10, 11}) ||
            record.surfaceLagTime > 0)
            c.Show(AutoBypass, false);
        c.Show({DepthOnCh4, DepthOnCh3, OffBottomOnCh4, OffBottomOnCh3, DepthOnAcromag,
                OffBottomOnAcromag, TriggerOnHigh, DepthChannelGroup, OffBottomGroup, DepthFrame,
                VoltageThresholdLabel},
               false);
    }
    c.Show({OffBottomOnCh4, OffBottomOnCh3, OffBottomOnAcromag, OffBottomGroup}, false);
    // The box is locked for other types and profiles, but Save still reads it, so the text
    // FillValues puts there goes back into the record.
    c.Enable(ChromZero, OneOf(type, {7, 12}) || OneOf(profile, {12, 37, 110}));

    // The request buttons act on a live monitor and would do nothing without one. Types 6, 10, 11
    // and 14 may still view their gas data, as the listing can create a temporary monitor for its
    // readers.
    if (!f.monitorRunning) {
        c.Show({SampleNow, CloseBlock}, false);
        if (!OneOf(type, {6, 10, 11, 14}))
            c.Show({SaveToFile, ViewGasData}, false);
        c.Show({SetChromSpan, Calibrate, ViewChartData, CycleTime, CycleTimeLabel}, false);
    }
    if (type == 9)
        c.Show({SetChromSpan, Calibrate}, false);
    if (!OneOf(type, {0, 4})) {
        c.Show(SetChromSpan, false);
        c.Enable(SetChromSpan, false);
    }
    // Comes after the rules that hide the button for want of a monitor or because of the type, so
    // profile 37 gets it in each of those cases, under its hot-wire caption.
    if (profile == 37) {
        c.SetText(SetChromSpan, "Set HW Span");
        c.Show(SetChromSpan, true);
        c.Enable(SetChromSpan, true);
    }
    // Can only hide. For types 8 and 15 the controls stay as the earlier rules left them, so they
    // remain hidden when no monitor runs.
    if (!OneOf(type, {8, 15}) && profile != 81)
        ShowCycleControls(c, false);
    // Type 12 lost its cycle controls just above. They return only with dvControl set, and without
    // CloseBlock, which has its own profile rule.
    if (type == 12) {
        c.Show(DvControl, true);
        if (record.dvControl)
            c.Show({CycleTimeLabel, CycleTime, SampleNow}, true);
    }
    if (!OneOf(profile, {2, 110, 91, 60}))
        c.Show(CloseBlock, false);
    // Clears the flags in the record as well as the ticks, so a setting kept from an earlier type
    // 3 or 14 does not reach FillValues. The test on baselineTga below depends on this.
    if (!OneOf(type, {3, 14})) {
        c.UncheckAndHide({SriIntegrator, BaselineIntegrator, BaselineTga});
        record.baselineTga = 0;
        record.baselineIntegrator = 0;
        record.sriIntegrator = 0;
        if (profile != 23)
            c.Show(TotalChromRatios, false);
    }
    if (record.baselineTga == 0)
        c.Show(Advanced, false);
    if (profile == 17 && type == 3 && record.sriIntegrator) {
        c.SetText(Ch4Label, "10% Factor");
        c.SetText(Ch3Label, "50% Factor");
    }
    if (IsNetworkType(type))
        c.Show({IpLabel, IpEdits[0], IpEdits[1], IpEdits[2], IpEdits[3]}, true);
    c.Select(InstrumentType, type);
    // The type and port are in use while either the monitor or WITS runs, so they can be changed
    // only when both are stopped.
    if (f.monitorRunning || f.witsRunning)
        c.Enable({InstrumentType, GasComPort}, false);
}

// Rules 22 to 44: the values of the record into the controls.
void FillValues(CustWitsControls& c, const GasSetupFacts& f, GASMONCFG& record)
{
    const int32_t type = f.type;
    const uint16_t profile = f.siteProfile;
    // The mode belongs to the well, not to this record. Types 6 and 11 ignore it: they are fixed
    // at 0 with both buttons locked.
    int32_t witsMode = f.wellWitsMode;
    if (OneOf(type, {6, 11})) {
        witsMode = 0;
        if (type == 11)
            c.SetText(TimeBasedMode, "IBALL");
        c.Enable({PasonMode, TimeBasedMode}, false);
    }
    c.Check(PasonMode, witsMode == 1);
    c.Check(TimeBasedMode, witsMode != 1);
    if (f.witsRunning) {
        c.Enable({WitsComPort, WitsTimeOut, WitsMaxChars, WitsInterval, WitsBaud, PasonMode,
                  TimeBasedMode, ChannelTimeOut, ChannelTimeOutLabel},
                 false);
        if (OneOf(type, {10, 11, 6}))
            c.Enable(InstrumentType, false);
    }
    if (OneOf(type, {10, 11, 6}))
        c.Enable(GasComPort, false);

    // There is nothing to save until a listing is open; ShowListing reveals the button and
    // ToggleListing hides it again.
    c.Show(SaveToFile, false);
    for (const int id : RatioEdits)
        c.Enable(id, false);
    c.SetText(GasComPort, std::to_string(std::max(record.gasComPort, 1)));
    const bool noRange = OneOf(type, {1, 5, 7, 9}) || !f.monitorRunning;
    // The range is read from the running monitor, so it needs one. The test on shown means this
    // line can hide the box but not reveal one that was hidden already.
    c.Show({MvRangeLabel, MvRange}, !noRange && c[MvRange].shown);
    if (!noRange)
        c.SetText(MvRange, Number("%.1f", f.monitorInputRange));
    if (record.baselineTga) {
        for (int i = 0; i < 20; ++i) {
            // A factor of zero or below is shown as 1.00, which leaves a multiplied reading
            // unchanged.
            const float factor = record.tgaCorrection[i];
            c.SetText(CorrectionEdits[i], Number("%.2f", factor > 0 ? factor : 1.0f));
        }
    }

    const bool sri = record.sriIntegrator != 0;
    c.SetText(HwSpan, Number("%.2f", record.hwSpan));
    c.SetText(ChromSpan, Number("%.4f", record.chromSpan));
    c.SetText(HwAttenuator, Number("%.2f", record.hwAttenuator));
    c.SetText(HwDelay, std::to_string(record.hwDelay));
    c.SetText(ChromAttenuator, Number("%.2f", record.chromAttenuator));
    // The decimals matter because Save reads this text back. With five of them 0.00123 survives;
    // with two it would show as 0.00, which TypedAttenuator turns into 1.0.
    c.SetText(Ch3Attenuator, Number(profile == 17 ? "%.5f" : "%.2f", record.ch3Attenuator));
    c.SetText(Ch4Attenuator, Number("%.1f", record.ch4Attenuator));
    c.SetText(Ch3Span, Number(type == 3 && sri ? "%.3f" : "%.1f", record.ch3Span));
    c.SetText(Ch4Span,
              Number(type == 3 && sri && profile != 136 ? "%.3f" : "%.1f", record.ch4Span));
    c.SetText(CalibrationPsi, Number("%.1f", record.calibrationPsi));
    const std::string_view date = FixedText(record.calibrationDate);
    // Only text of 7 to 14 characters is shown as a date; a shorter or longer remnant leaves the
    // box blank.
    c.SetText(CalibrationDate, date.size() >= 7 && date.size() <= 14 ? std::string(date) : "");

    // A reference, so the corrections below change the record too. For type 8 a stored 9 becomes
    // 6, a 0 becomes 6 and a 4 stays. Types 4 and 10 are exempt from the upper cap.
    int32_t& readings = record.maxReadings;
    if (!OneOf(type, {4, 10}) && readings > 6)
        readings = 6;
    if (OneOf(profile, {2, 110}) && type == 2)
        readings = 6;
    if (readings < 1)
        readings = 6;
    if (OneOf(type, {11, 10, 14}) || profile == 136) {
        if ((sri && profile != 23) || record.baselineIntegrator)
            readings = 6;
    }
    c.SetText(MaxReadings, std::to_string(readings));
    if (type == 2)
        c.Enable(MaxReadings, false);

    for (int k = 1; k <= 6; ++k)
        c.SetText(ElutionEdits[k - 1], std::to_string(record.elutionTime[k - 1]));
    c.SetText(ElutionNc5, std::to_string(record.elutionTimeNc5));
    record.c1WindowTime = std::max(record.c1WindowTime, 0);
    record.c4ZeroTime = std::max(record.c4ZeroTime, 0);
    c.SetText(ChromZero, std::to_string(record.chromZeroTime));
    c.SetText(C4ZeroTime, std::to_string(record.c4ZeroTime));
    // The record's drift and ratio arrays count the components from 1, while the lists of boxes
    // count from 0.
    for (int k = 1; k <= 7; ++k) {
        c.SetText(DriftEdits[k - 1], Number("%2.2f", record.drift[k]));
        c.SetText(RatioEdits[k - 1], Number("%2.2f", record.ratio[k]));
    }
    c.SetText(HwZero, Number("%2.1f", record.hwZero));
    c.SetText(Ch3Zero, Number("%2.2f", record.ch3Zero));
    c.SetText(Ch4Zero, Number("%2.1f", record.ch4Zero));
    // Uses the same limit as the number box, so a stored 900 opens as 600 and does not make an
    // untouched setup fail its range check.
    record.surfaceLagTime = std::clamp(record.surfaceLagTime, 0, kLongestSurfaceLag);
    c.SetText(SurfaceLagTime, std::to_string(record.surfaceLagTime));
    if (profile == 23)
        c.Check(QcAlarm, record.qcAlarm != 0);
    // Other types leave the box unfilled. That does no harm, because Save takes the cycle time
    // only when its label is shown.
    if (OneOf(type, {8, 15}) || (type == 12 && record.dvControl)) {
        if (profile == 23)
            record.cycleTime = std::clamp(record.cycleTime, kLowestCycleTime, kHighestCycleTime);
        c.SetText(CycleTime, std::to_string(record.cycleTime));
    }
    if (IsNetworkType(type)) {
        // A first octet of 0 counts as no address. Type 9 keeps its empty address, as it does in
        // FillSetupDefaults.
        if (record.instrumentIp[0] == 0 && type != 9)
            std::copy(std::begin(kDefaultIp), std::end(kDefaultIp), record.instrumentIp);
        for (int i = 0; i < 4; ++i)
            c.SetText(IpEdits[i], std::to_string(record.instrumentIp[i]));
    }
    if (f.displaySwitchAllowed) {
        c.Check(DisplayOn, record.displayOn != 0);
    } else {
        // Ticked although hidden, to agree with Save, which stores 1 whenever the switch is not
        // allowed.
        c.Check(DisplayOn);
        c.Show(DisplayOn, false);
    }
    c.Check(StoreCalibration, record.storeCalibration != 0);
    if (OneOf(type, {0, 1, 2, 3, 4, 5, 8, 12, 15, 16})) {
        c.Check(AutoTc, record.autoTc != 0);
        if (!f.co2OnCh3)
            c.Check(CustomOnCh3, record.customOnCh3 != 0);
    }
    // Save tests the same conditions before it takes the tick. Change them in both places.
    if (f.witsRunning && f.monitorRunning && type != 7 && record.surfaceLagTime == 0 &&
        OneOf(profile, {2, 110}))
        c.Check(AutoBypass, record.autoBypass != 0);
    if (type == 12)
        c.Check(DvControl, record.dvControl != 0);
    // These options apply only when depth does not come from WITS.
    if (!f.witsRunning && !f.useWitsDepth && OneOf(type, {0, 1, 2, 3, 4, 5, 8, 12})) {
        c.Check(DepthOnAcromag, record.depthOnAcromag != 0);
        c.SetText(VoltageThreshold, Number("%2.1f", record.voltageThreshold));
        c.Check(TriggerOnHigh);
        c.Enable(TriggerOnHigh, false);
        c.Check(DepthOnCh4, record.depthChannel == 4);
        // The fallbacks differ: an unknown depth channel shows as channel 3, while below an
        // unknown off-bottom channel shows as channel 4.
        c.Check(DepthOnCh3, record.depthChannel != 4);
        c.Check(OffBottomOnAcromag, record.offBottomOnAcromag != 0);
        if (record.offBottomOnAcromag) {
            c.Check(OffBottomOnCh3, record.offBottomChannel == 3);
            c.Check(OffBottomOnCh4, record.offBottomChannel != 3);
        }
    }
    // From here the WITS values are repaired in the record itself. Save reads only the time-out
    // back from its box, so the others keep what is set here.
    if (record.witsMaxChars < 10)
        record.witsMaxChars = 200;
    // Small values mean no time-out and large ones are capped: 50 becomes 0, 400 stays and 1500
    // becomes 1000.
    if (record.channelTimeOut < 100)
        record.channelTimeOut = 0;
    if (record.channelTimeOut > 1000)
        record.channelTimeOut = 1000;
    if (record.witsTimeOut < 500)
        record.witsTimeOut = 2000;
    // Only 1 to 10 is accepted; 0 or 11 falls back to 4, not to the nearest limit.
    if (record.witsInterval < 1 || record.witsInterval > 10)
        record.witsInterval = 4;
    if (record.witsBaud < 9600)
        record.witsBaud = 9600;
    c.SetText(WitsMaxChars, std::to_string(record.witsMaxChars));
    c.SetText(ChannelTimeOut, std::to_string(record.channelTimeOut));
    c.SetText(WitsTimeOut, std::to_string(record.witsTimeOut));
    c.SetText(WitsInterval, std::to_string(record.witsInterval));
    c.SetText(WitsBaud, std::to_string(record.witsBaud));

    if (OneOf(type, {11, 14}) || (type == 10 && profile != 21)) {
        c.Show(ClearRatios, false);
        if (profile != 23 && type == 11) {
            // Type 11 has to work with calculated ratios, so the mode is set in the record before
            // the buttons are locked. Profile 23 keeps its stored mode.
            record.ratioMode = 1;
            ShowRatioButtons(c, 1);
            c.Enable({CalculatedRatios, NoRatios}, false);
        }
        if (type == 14)
            c.Check(SriIntegrator);
        c.Enable({ChromSpan, HwSpan, Ch3Span, Ch4Span, Ch3Attenuator, Ch4Attenuator, Ch3Zero,
                  Ch4Zero, HwDelay, ChromZero},
                 false);
        for (const int id : ElutionEdits)
            c.Enable(id, false);
        // Type 14 is left out, so its drift boxes stay editable.
        if (type != 14) {
            for (const int id : DriftEdits)
                c.Enable(id, false);
            std::fill(std::begin(record.drift), std::end(record.drift), 0.0f);
            c.SetText(MaxReadings, std::to_string(record.maxReadings));
        }
        c.Enable({HwAttenuator, ChromAttenuator, CalibrationPsi}, false);
    }
    c.SetText(IntegratorFile, std::string(FixedText(record.integratorFile)));
    if (profile == 17 && OneOf(type, {3, 14})) {
        c.Check(SriIntegrator, sri);
        if (sri) {
            c.Enable(SriIntegrator, true);
            c.Show({SetChromSpan, Calibrate}, false);
            if (profile != 23)
                record.maxReadings = 6;
            c.SetText(MaxReadings, std::to_string(record.maxReadings));
        }
        if (type == 14) {
            c.Enable(SriIntegrator, true);
            c.Check(SriIntegrator);
            c.Check(BaselineIntegrator, false);
            c.Show({BaselineIntegrator, BaselineTga}, false);
        }
    }
    if (OneOf(type, {3, 14})) {
        // The SRI integrator wins over the two baseline options: they are ticked only when its
        // flag is clear, whatever the record holds for them.
        c.Check(SriIntegrator, type == 14 || sri);
        c.Check(BaselineIntegrator, !sri && record.baselineIntegrator);
        c.Check(BaselineTga, !sri && record.baselineTga);
        if (record.baselineIntegrator || sri) {
            if (record.baselineTga) {
                c.Show(AutoTc, false);
                if (profile == 23)
                    ForceNoRatios(c, record);
            }
            if (profile != 23)
                record.maxReadings = 6;
            c.SetText(MaxReadings, std::to_string(record.maxReadings));
            c.Show({SetChromSpan, Calibrate}, false);
        }
    }
    // Skipped only when the buttons are locked and the mode is 0, the state ForceNoRatios leaves,
    // where they already show the right choice.
    if (c[CalculatedRatios].enabled || record.ratioMode != 0)
        ShowRatioButtons(c, record.ratioMode);
    if (profile == 23) {
        // Profile 23 can use this option only together with calculated ratios; in other modes the
        // box is greyed.
        c.Enable(TotalChromRatios, record.ratioMode == 1);
        if (record.ratioMode == 1)
            c.Check(TotalChromRatios, record.totalChromRatios != 0);
    } else if (record.ratioMode != 1) {
        c.Show(TotalChromRatios, false);
    }
    if (type == 4) {
        c.Check(PlotMethane, record.methaneMode != 0);
        c.Check(PlotSummary, record.methaneMode == 0);
        ShowMethaneRows(c, record.methaneMode != 0);
    } else {
        c.Show({PlotMethane, PlotSummary, MethaneGroup}, false);
    }
    c.Enable(OpenClear, false);
    c.Show(OpenClear, false);
    c.SetText(WitsComPortLabel, "Wits Com Port");
    c.Show({WitsComPortLabel, WitsComPort}, true);
    // A port of 0 in the record means none was chosen, so the well's port is shown. With 0 in the
    // record and 3 in the well the box reads 3, and a save then writes 3 into the record.
    c.SetText(WitsComPort,
              std::to_string(record.witsComPort > 0 ? record.witsComPort : f.wellWitsComPort));
}

// Replaces zero and negative values by 1.0, the factor that leaves a channel as it is, so a blank
// or wrong entry cannot wipe out a reading or flip its sign.
float TypedAttenuator(const CustWitsControls& c, int id)
{
    const float value = TypedFloat(c.Text(id));
    return value > 0 ? value : 1.0f;
}

} // namespace

// Searches the fixed table, so the returned reference stays valid. An id that is not in it throws;
// that includes the correction factors, whose boxes are built by CorrectionBox instead.
const NumberBox& GasSetupNumberBox(int id)
{
    for (const NumberBox& box : kGasSetupNumberBoxes) {
        if (box.id == id)
            return box;
    }
    throw std::out_of_range("no number box " + std::to_string(id));
}

// The three groups overlap and leave gaps: type 5 is both analog and network, while types 1 and 14
// are in none. Do not treat them as alternatives.
bool IsAnalogType(int32_t type) { return OneOf(type, {0, 2, 3, 4, 5, 8, 12, 15, 16}); }
bool IsNetworkType(int32_t type) { return OneOf(type, {5, 7, 9}); }
bool IsWitsGasType(int32_t type) { return OneOf(type, {6, 10, 11}); }

// The lead is a fifth of the C1 time up to 30 and a quarter above that: 30 gives 6 and 40 gives
// 10.
float ZeroTimeLead(int32_t c1)
{
    const float fraction = c1 <= 30 ? 0.2f : 0.25f;
    return static_cast<float>(c1) * fraction;
}

// The cast drops the fraction, so the proposal errs towards the earlier second. A C1 time of 40
// gives 30, and 31 gives 31 - 7.75 = 23.25, stored as 23.
int32_t ProposedZeroTime(int32_t c1)
{
    return static_cast<int32_t>(static_cast<float>(c1) - ZeroTimeLead(c1));
}

// Sets only the fields that must not be zero, plus the two tables, and leaves the rest as the
// caller had them. The setup command therefore passes a record that starts out zeroed.
void FillSetupDefaults(GASMONCFG& record, int32_t type)
{
    record.displayOn = 1;
    record.gasComPort = 1;
    // Type 9's feed has no fixed server: its address stays empty until the user types one.
    if (type != 9)
        std::copy(std::begin(kDefaultIp), std::end(kDefaultIp), record.instrumentIp);
    const float span = type == 7 ? 0.1f : 200.0f;
    record.hwSpan = span;
    record.chromSpan = span;
    record.hwAttenuator = record.chromAttenuator = 1.0f;
    record.ch3Span = record.ch4Span = 1.0f;
    record.ch3Attenuator = record.ch4Attenuator = 1.0f;
    record.ratioMode = 1;
    record.maxReadings = type == 4 ? 5 : 4;
    for (int k = 1; k <= 7; ++k) {
        // Covers the six elution times and, at slot 7, the C1 window time. The NC5 elution time is
        // not part of this loop.
        ElutionSlot(record, k) = 1;
        record.tableA[k] = 0;
        record.tableB[k] = 0;
    }
}

CustWitsControls GasSetupStates(const GasSetupFacts& facts, GASMONCFG& record)
{
    CustWitsControls controls(AutoGasDlgResource().controls);
    // The rules must run before the values. FillValues looks at what they left shown or enabled
    // and reads flags that they may have cleared in the record. The caller's record is changed by
    // both steps.
    ApplyDisplayRules(controls, facts, record);
    FillValues(controls, facts, record);
    return controls;
}

// Checks everything first and writes afterwards, so a refused save leaves the record untouched.
// The controls are not const because a chromatograph zero that is too late is corrected in its box
// as well.
GasSetupSave StoreGasSetupControls(CustWitsControls& c, const GasSetupFacts& f, GASMONCFG& record)
{
    GasSetupSave save;
    // The ports keep their own words for a number past the last port.
    if (TypedInteger(c.Text(GasComPort)) > 9) {
        save.message = "Gas com port out of range, must be less than 10";
        return save;
    }
    if (TypedInteger(c.Text(WitsComPort)) > 9) {
        save.message = "Wits com port out of range, must be less than 10";
        return save;
    }
    if (!SetupNumbersInRange(c, save))
        return save;
    const int32_t type = f.type;
    const uint16_t profile = f.siteProfile;
    record.hwSpan = TypedFloat(c.Text(HwSpan));
    record.gasComPort = TypedInteger(c.Text(GasComPort));
    record.chromSpan = TypedFloat(c.Text(ChromSpan));
    for (int k = 1; k <= 6; ++k)
        record.elutionTime[k - 1] = TypedInteger(c.Text(ElutionEdits[k - 1]));
    const int32_t c1 = record.elutionTime[0];
    // The window opens a fifth of the C1 time before the peak, rounded down: 43 gives 43 - 8.6 =
    // 34.4, stored as 34.
    record.c1WindowTime = static_cast<int32_t>(static_cast<float>(c1) - static_cast<float>(c1) * 0.2f);
    record.elutionTimeNc5 = TypedInteger(c.Text(ElutionNc5));
    for (int k = 1; k <= 7; ++k)
        record.drift[k] = TypedFloat(c.Text(DriftEdits[k - 1]));

    record.chromZeroTime = TypedInteger(c.Text(ChromZero));
    // Keeps the baseline reading ahead of the C1 peak. With C1 at 40 the limit is 32, so a typed
    // 35 becomes 32 in the record and in the box. Values up to 10 are accepted as typed, and
    // without a running monitor nothing is limited.
    if (record.chromZeroTime > 10 && (OneOf(type, {7, 12}) || OneOf(profile, {2, 12, 110})) &&
        f.monitorRunning && c1 > 0) {
        const float lead = static_cast<float>(c1) * 0.2f;
        const auto limit = static_cast<int32_t>(static_cast<float>(c1) - lead);
        if (record.chromZeroTime > limit) {
            record.chromZeroTime = limit;
            c.SetText(ChromZero, std::to_string(limit));
        }
    }
    record.c4ZeroTime = std::max(TypedInteger(c.Text(C4ZeroTime)), 0);
    // The C4 zero must come before the IC4 peak. With IC4 at 120, a typed 115 is stored as 110,
    // and for profiles 2 and 110 as 105. A 0 skips this first cap.
    if (record.c4ZeroTime > 0)
        record.c4ZeroTime = std::min(record.c4ZeroTime, record.elutionTime[3] - 10);
    if (OneOf(profile, {2, 110}))
        record.c4ZeroTime = std::min(record.c4ZeroTime, record.elutionTime[3] - 15);

    record.hwAttenuator = TypedAttenuator(c, HwAttenuator);
    record.hwDelay = TypedInteger(c.Text(HwDelay));
    record.chromAttenuator = TypedAttenuator(c, ChromAttenuator);
    record.calibrationPsi = TypedFloat(c.Text(CalibrationPsi).substr(0, 8));
    SetFixedText(record.calibrationDate, std::string_view(c.Text(CalibrationDate)).substr(0, 18));
    record.ch3Attenuator = TypedAttenuator(c, Ch3Attenuator);
    record.ch4Attenuator = TypedAttenuator(c, Ch4Attenuator);
    // Channel 3 follows the attenuator rule, so 0 becomes 1.0. Channel 4 below replaces only
    // negative spans and keeps a 0.
    record.ch3Span = TypedAttenuator(c, Ch3Span);
    record.ch4Span = TypedFloat(c.Text(Ch4Span));
    if (record.ch4Span < 0)
        record.ch4Span = 1.0f;

    // Stored before the reading count, which depends on the new choice: type 4 in methane mode
    // takes 5 readings whatever the box says.
    if (type == 4)
        record.methaneMode = c.IsChecked(PlotMethane) ? 1 : 0;
    record.maxReadings =
        type == 4 && record.methaneMode == 1 ? 5 : TypedInteger(c.Text(MaxReadings));
    record.maxReadings = std::min(record.maxReadings, 6);
    for (int k = 1; k <= 7; ++k)
        record.ratio[k] = TypedFloat(c.Text(RatioEdits[k - 1]));
    // Slot 0 has no box; the seven boxes fill slots 1 to 7.
    record.ratio[0] = 1.0f;
    record.hwZero = TypedFloat(c.Text(HwZero));
    record.ch3Zero = TypedFloat(c.Text(Ch3Zero));
    record.ch4Zero = TypedFloat(c.Text(Ch4Zero));

    record.surfaceLagTime = TypedInteger(c.Text(SurfaceLagTime));
    record.qcAlarm = profile == 23 && c.IsChecked(QcAlarm) ? 1 : 0;
    // Lags below 10 count as none: 9 becomes 0 and 10 stays. This must happen before the bypass
    // test further down, which looks for a lag of 0.
    if (record.surfaceLagTime < 10)
        record.surfaceLagTime = 0;
    record.relayComPort = 0;
    // Other types keep the address already in the record.
    if (IsNetworkType(type)) {
        for (int i = 0; i < 4; ++i)
            record.instrumentIp[i] = static_cast<uint16_t>(TypedInteger(c.Text(IpEdits[i])));
    }
    record.displayOn = f.displaySwitchAllowed ? (c.IsChecked(DisplayOn) ? 1 : 0) : 1;
    record.storeCalibration = c.IsChecked(StoreCalibration) ? 1 : 0;
    record.autoTc = c.IsChecked(AutoTc) ? 1 : 0;
    record.customOnCh3 = c.IsChecked(CustomOnCh3) ? 1 : 0;
    if (profile == 23)
        record.totalChromRatios = c.IsChecked(TotalChromRatios) ? 1 : 0;
    record.dvControl = c.IsChecked(DvControl) ? 1 : 0;
    record.witsGasPpm = c.IsChecked(WitsGasPpm) ? 1 : 0;
    record.reserved383 = 0;
    record.depthOnAcromag = 0;
    record.offBottomOnAcromag = 0;
    if (OneOf(type, {0, 1, 2, 3, 4, 5, 8, 12})) {
        record.autoIsoInterval = TypedInteger(c.Text(AutoIsoInterval));
        // The interval must be divisible by 2 or 5. Others move one step towards zero, which makes
        // them even: 7 becomes 6 and 1 becomes 0, while 15 stays.
        if (record.autoIsoInterval % 2 != 0 && record.autoIsoInterval % 5 != 0)
            record.autoIsoInterval += record.autoIsoInterval > 0 ? -1 : 1;
    } else {
        record.autoBypass = 0;
    }
    // Takes the tick under the conditions FillValues used to show it. The lag tested is the one
    // just stored, so entering a lag switches this off in the same save.
    if (f.witsRunning && f.monitorRunning && type != 7 && record.surfaceLagTime == 0 &&
        OneOf(profile, {2, 110}))
        record.autoBypass = c.IsChecked(AutoBypass) ? 1 : 0;
    // Without the extended fields the box is locked, so the record keeps its own time-out.
    if (f.extendedWitsFields)
        record.witsTimeOut = TypedInteger(c.Text(WitsTimeOut));
    if (OneOf(profile, {2, 110}) && type == 2)
        record.maxReadings = 5;
    SetFixedText(record.integratorFile, c.Text(IntegratorFile));
    if (OneOf(type, {3, 14})) {
        record.sriIntegrator = c.IsChecked(SriIntegrator) ? 1 : 0;
        // Only one integrator may be stored. If both boxes are ticked, the SRI one is kept.
        record.baselineIntegrator =
            record.sriIntegrator ? 0 : (c.IsChecked(BaselineIntegrator) ? 1 : 0);
        record.baselineTga = c.IsChecked(BaselineTga) ? 1 : 0;
        if (record.baselineTga || (record.sriIntegrator && profile != 23))
            record.maxReadings = 5;
    } else {
        record.sriIntegrator = record.baselineIntegrator = record.baselineTga = 0;
    }
    // With the option off, the old factors stay in the record and are there again when it is
    // switched back on.
    if (record.baselineTga) {
        for (int i = 0; i < 20; ++i)
            record.tgaCorrection[i] = TypedFloat(c.Text(CorrectionEdits[i]));
    }
    record.ratioMode = c.IsChecked(CalculatedRatios) ? 1 : 0;
    record.witsComPort = TypedInteger(c.Text(WitsComPort));
    // This and the WITS mode go back in the result, not in the record, so the caller has to pass
    // them on.
    save.sendTgPercent = !IsWitsGasType(type) && c.IsChecked(SendTgPercent);
    save.wellWitsMode = c.IsChecked(PasonMode) ? 1 : 0;
    if (save.wellWitsMode == 1)
        save.sendTgPercent = c.IsChecked(SendTgPercent);
    // A hidden cycle time box may never have been filled from the record, so its text must not
    // overwrite the stored time.
    if (c[CycleTimeLabel].shown)
        record.cycleTime = TypedInteger(c.Text(CycleTime));
    // Set only once every field has been taken; the refusals above return before this point.
    save.stored = true;
    return save;
}
