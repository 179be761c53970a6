// The lag calculator's switches and side doors: lag by pump strokes with its pump check, the
// stroke source, the bottoms-up counter, the motor's revolutions per gallon over an interval and
// the help documents.
#include <string>

#include "acquisition/Acquisition.h"
#include "platform/sys/Process.h"
#include "acquisition/AcquisitionFrame.h"
#include "acquisition/FootCurveData.h"
#include "services/Installation.h"
#include "wellfile/WellStore.h"
#include "common/DialogParent.h"
#include "dialogs/RangeDlg.h"
#include "common/TypedNumbers.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"
#include "drilling/lag/LagCalcDlg.h"
#include "drilling/lag/MotorRevsInterval.h"
#include "drilling/lag/STROKES.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/ExtChannels.h"
#include "wellfile/records/FormatText.h"

namespace {

// A pump faster than this is running, whatever the lag data says.
constexpr float kRunningPumpSpm = 20.0f;
// The interval of the motor's revolutions per gallon starts below the first feet of the file.
constexpr int32_t kFirstLoggedFeet = 50;

} // namespace

void LagCalcDlg::SwitchLagByStrokes()
{
    const float calculated = lag_.lagMinutes;
    if (((loaded_ && LagTime() == 0) || lag_.washout == 0) && calculated > 0)
        SetLagTime(calculated);
    const bool on = IsChecked(kLagByStrokes);
    if (on && !PumpsCheckOut())
        return;
    if (on) {
        if (!useWitsSpm && totalSpm_ == 0) {
            ui::MessageBox("YOU MUST BE  DRILLING, OR CIRCULATING,WITH WITS FEED ON\n\n"
                           "WHEN LAG DIALOG OPENS TO ENABLE LAG BY STROKES\n\n"
                           "CLOSE DIALOG, AND REOPEN WHEN PUMPS ARE RUNNING",
                           "");
            DisableLagByStrokes();
            acq_.strokesFromWits = 0;
            (void)CloseWindow(ui::IDOK);
            return;
        }
        if (totalSpm_ == 0) {
            ui::MessageBox(" TOTAL SPM IS ZERO, LAG BY STROKES CAN NOT BE ENABLED UNLESS\n\n"
                           "PUMPS ARE RUNNING WHEN THE LAG DIALOG IS OPENED.\n\n"
                           "CLOSE DIALOG, AND REOPEN WHEN PUMPS ARE RUNNING",
                           "");
            Check(kLagByStrokes, false);
            acq_.strokesFromWits = 0;
            (void)acq_.Store().SaveLagTable(lag_);
            (void)CloseWindow(ui::IDOK);
            return;
        }
        if (acq_.witsLink)
            acq_.strokesFromWits = 1;
    } else {
        acq_.strokesFromWits = 0;
    }
    // The box can disagree with the counter (it opens unchecked over a running game-port
    // counter): the lag by strokes follows the box, it is not flipped against it.
    if (on != CounterRuns())
        acq_.ToggleLagByStrokes();
    ShowMaxGasAdjustment();
}

// Pumps that run off the hole are asked about; with the WITS rates, a pump on the hole that stands
// still counts 0 and one without an output stops the switch. False leaves the box unchecked.
bool LagCalcDlg::PumpsCheckOut()
{
    for (int pump = 0; pump < 3; ++pump) {
        if (WitsSpm(pump) <= kRunningPumpSpm || PumpOnHole(lag_, static_cast<std::size_t>(pump)))
            continue;
        const int answer = ui::MessageBox(
            FormatText("PUMP %d IS RUNNING BUT IS NOT CHECKED AS ON THE HOLE\n"
                       "IF THIS IS CORRECT, CLICK OK.\nTO CHANGE THE SETTING, CLICK CANCEL\n",
                       pump + 1),
            "Update Pump Info", ui::MB_OKCANCEL);
        if (answer == ui::IDCANCEL) {
            Check(kLagByStrokes, false);
            return false;
        }
    }
    if (useWitsSpm) {
        bool zeroed = false;
        for (std::size_t p = 0; p < 3; ++p) {
            if (!PumpOnHole(lag_, p))
                continue;
            if (WitsSpm(static_cast<int>(p)) == 0) {
                SetLagValue(lag_, lag_field::kPumpStrokesPerMinute[p], 0);
                zeroed = true;
            }
            if (LagValue(lag_, lag_field::kPumpBarrelsPerStroke[p]) == 0) {
                ui::MessageBox(FormatText("BBLS PER STROKE Pump %d=0", static_cast<int>(p) + 1), "");
                Check(kLagByStrokes, false);
                return false;
            }
        }
        if (zeroed) {
            (void)acq_.Store().SaveLagTable(lag_);
            if (Driller* d = acq_.driller.get()) {
                d->evenRecord.carriedDrillValue = LagTimeInUse();
                d->companionRecord.carriedDrillValue = LagTimeInUse();
            }
        }
    }
    Enable(kSave, false);
    return true;
}

void LagCalcDlg::UseStrokeCounterClicked()
{
    if (acq_.installation.InstalledSiteProfile() != kLagProfile)
        return;
    if (IsChecked(kUseWitsStrokes))
        acq_.strokesFromWits = 0;
    Save();
}

void LagCalcDlg::CounterClicked()
{
    if (!CounterRuns())
        return;
    STROKES& counter = *acq_.driller->rigClock->strokes;
    SetText(kCounter, counter.bottomsUpCounting ? "Start Counter" : "Stop Counter");
    counter.ToggleBottomsUpCount();
}

void LagCalcDlg::StoreMotorRevsOverInterval()
{
    // A value that is no number is not spread over the well's records.
    if (!BoxHoldsNumber(kMotorRevsPerGallon))
        return;
    const float revsPerGallon = TypedFloat(GetText(kMotorRevsPerGallon));
    const int32_t lowest = acq_.Store().startDepth + kFirstLoggedFeet;
    const int32_t highest = acq_.Store().currentDepth;
    std::string from = FormatText("%d", lowest);
    std::string to = FormatText("%d", highest);
    int32_t noLas3 = -1;
    int32_t noTab = 0;
    int32_t noPpm = -1;
    RangeDlg interval(DialogParent(acq_.frame.Surface()), acq_.Store(),
                      acq_.installation.GasSystemInUse(), from, to, "From", "", "To", "Enter Interval To Store RevPerGal Values", lowest, highest,
                      &noLas3, &noTab, &noPpm);
    if (interval.Execute() != ui::IDOK) {
        SetFocus(kMotorRevsPerGallon);
        return;
    }
    (void)StoreMotorRevsPerGallon(acq_, lag_, revsPerGallon, TypedInteger(from),
                                  TypedInteger(to));
}

void LagCalcDlg::OpenHelp(const char* file, const char* question)
{
    const std::string path = sys::JoinPath(acq_.installation.InstallationFolder(), file);
    if (!sys::Exists(path)) {
        ui::MessageBox(path, "File Not Found");
        return;
    }
    if (ui::MessageBox(question, "SAVE CHANGES", ui::MB_OKCANCEL) != ui::IDOK)
        return;
    Save();
    (void)sys::OpenDocument(path);
    (void)CloseWindow(ui::IDOK);
}
