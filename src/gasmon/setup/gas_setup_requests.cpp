// The buttons of the setup dialog that act on the running gas monitor: the elution time setup
// and calibration with test gas, the span check and the one-shot sample requests.
#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "services/Installation.h"
#include "gasmon/AutoGas.h"
#include "gasmon/setup/AutoGasDlg.h"
#include "gasmon/setup/AutoGasDlgResource.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/records/FormatText.h"

namespace {

using namespace AutoGasId;

// The profile is tested before the type, so type 8 at profile 17 gets the first text, not the one
// for type 8. The texts are literals, so the returned pointer stays valid.
const char* CalibrationPrompt(int32_t type, uint16_t profile)
{
    if (profile == 17 || profile == 52 || profile == 55 || profile == 78)
        return "Click OK, THEN inject your test gas.You must use enough test gas\nto insure at "
               "least a 25 unit increase for EACH GAS.\nElution times for each gas curve "
               "(Sum-NC4)will be set with the NEXT cycle.\nThe next cycle MUST be a component "
               "cycle\nOr Click cancel to abort";
    if (type == 8)
        return "Click OK, THEN inject your test gas. You must use enough\ntest gas to insure at "
               "least a 25 unit increase for EACH GAS.\nElution times for each gas curve "
               "(C1-NC4)will be set with the NEXT cycle.\nYou have 20 seconds to inject the test "
               "gas\nOr Click cancel to abort";
    if (type == 12 || type == 15 || type == 16)
        return "INJECT/FLOW THE TEST GAS 20-30 SECONDS BEFORE THE NEXT CHROMAT\n\nCYCLE IS DUE TO "
               "START TO ENSURE THE CHROMAT GETS A FULL SAMPLE\n\nOF TEST GAS. THEN CLICK OK. YOU "
               "MUST USE ENOUGH TEST GAS TO GET \n\nAT LEAST A 25 UNIT UNCREASE FOR EACH GAS. "
               "ELUTION TIMES FOR\n\nEACH GAS CURVE (C1-NC4) WILL BE SET WITH THE NEXT "
               "CYCLE.\n\nYOU WILL ALSO HAVE THE OPTION TO UPDATE THE TEST GAS VALUES\n\nAT THE "
               "END OF THE CYCLE.\n\nCLICK CANCEL TO ABORT";
    return "Click OK, THEN inject your test gas.You must use enough\ntest gas to insure at least a "
           "25 unit increase for EACH GAS.\nElution times for each gas curve will be set with the "
           "NEXT cycle.\n(C5 must be entered manually)\nOr Click cancel to abort";
}

constexpr const char* kHwCalibrationPrompt =
    "Inject 1% Methane to HW and allow reading to stabilize for 15 seconds or more.Then click OK "
    "to continue, OR click Cancel to return unchanged";
// CmSetChromSpan fills the number with the C1 elution time plus 3, so a C1 time of 40 tells the
// user to wait for 43 seconds.
constexpr const char* kSpanInfoFormat =
    "Wait until the cycle time reaches %d seconds. Then use the zero pod to cause the "
    "chromatograph needle to move out to 50 +- units. Adjust the span up or down (up if reading "
    "is to low,down if to high) and click on the save button. The new span value will then be "
    "used to calculate gas. Repeat process  until the c1 reading is within 1 or 2 units of the "
    "chart reading Repeat process at different chart positions,(20 +-, 80 +-) the readings "
    "shouldbe accurate at all chart positions";

} // namespace

// Raises or clears the learning requests on the running monitor and does no calibration itself.
// Without a monitor, or when it works with the SRI integrator or a correction table, the button
// does nothing.
void AutoGasDlg::CmCalibrate()
{
    AutoGas* monitor = acq_.gasMonitor.get();
    if (!monitor || monitor->sriIntegrator || monitor->correctionByTable)
        return;
    const uint16_t profile = acq_.installation.InstalledSiteProfile();
    // The chart is closed before the question is put, so it is gone even when the user then
    // cancels. Profiles 2 and 110 keep it open.
    if (profile != 2 && profile != 110)
        acq_.frame.CloseGasChart();
    const int answer = ui::MessageBox(CalibrationPrompt(acq_.installation.GasSystemInUse(), profile),
                                      "GC Elution Time Setup and Calibration", ui::MB_OKCANCEL);
    // The monitor may have stopped while the prompt was open.
    monitor = acq_.gasMonitor.get();
    if (!monitor)
        return;
    const bool learn = answer == ui::IDOK;
    // Cancel writes too: both flags become false, which withdraws a request made earlier. The
    // dialog closes on OK only, so after a cancel the user is still in the setup.
    monitor->learningRequested = learn;
    monitor->outputLearningRequested = learn;
    if (learn)
        EndDialog(ui::IDOK);
}

void AutoGasDlg::CmSetChromSpan()
{
    if (!acq_.gasMonitor)
        return;
    if (acq_.installation.InstalledSiteProfile() == 37) {
        if (ui::MessageBox(kHwCalibrationPrompt, "HW CALIBRATION", ui::MB_OKCANCEL) != ui::IDOK)
            return;
        // The message box lets other work run, so the monitor is looked up again before it is
        // dereferenced.
        if (!acq_.gasMonitor)
            return;
        acq_.gasMonitor->calibrationRequested = true;
        EndDialog(ui::IDOK);
    }
    AutoGas& monitor = *acq_.gasMonitor;
    // The time comes from record_, not from the edit box, so a C1 time that has been typed but not
    // stored does not count yet.
    const std::string info = FormatText(kSpanInfoFormat, record_.elutionTime[0] + 3);
    // The button is a toggle. The two flags are written as a pair with opposite values, so a
    // monitor reading them can tell a check that has just ended from one that is under way.
    if (monitor.spanCheckOn) {
        monitor.spanCheckOn = false;
        monitor.spanCheckEnded = true;
        Show(SpanInfo, false);
        return;
    }
    monitor.spanCheckOn = true;
    monitor.spanCheckEnded = false;
    SetText(SpanInfo, info);
    Show(SpanInfo, true);
}

void AutoGasDlg::CmSampleNow()
{
    AutoGas* monitor = acq_.gasMonitor.get();
    if (!monitor)
        return;
    // Profile 81 starts the sample directly in this call. For other profiles only a flag is set,
    // and the sample is left to the monitor.
    if (acq_.installation.InstalledSiteProfile() == 81)
        monitor->BeginSample();
    else
        monitor->sampleNowRequested = true;
}

void AutoGasDlg::CmCloseBlock()
{
    // Sets a request flag and returns; with no monitor the click has no effect.
    if (AutoGas* monitor = acq_.gasMonitor.get())
        monitor->blockCloseRequested = true;
}

void AutoGasDlg::CmIsoSampleNow()
{
    if (AutoGas* monitor = acq_.gasMonitor.get())
        monitor->isotubeRequested = true;
}

void AutoGasDlg::CmOpenClear()
{
    // The caption names the opposite of the present state: "Flow Off" while injectOn is set. The
    // monitor is only read here.
    if (const AutoGas* monitor = acq_.gasMonitor.get())
        SetText(OpenClear, monitor->injectOn ? "Flow Off" : "Flow On");
}
