// The gas monitor's switch (command 51779) and the instrument's completion notices.
#include "gasmon/GasMonitorHost.h"

#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionFrame.h"
#include "acquisition/AcquisitionTicks.h"
#include "services/Installation.h"
#include "wellfile/WellStore.h"
#include "common/CommandIds.h"
#include "gasmon/AutoGas.h"
#include "gasmon/GasInstruments.h"
#include "gasmon/outputs/LAGBYPASS.h"
#include "platform/ui/MessageHost.h"
#include "common/TimerIds.h"

namespace {

constexpr int kGasMonitorPeriodMs = 500;
constexpr int kSetupPopup = 4;

constexpr const char* kInstrumentNotFound =
    "ACROMAG NOT FOUND. PLEASE CHECK ALL CONNECTIONS\nTO ACROMAG, AND VERIFY THAT IT IS ON "
    "(STEADY GREEN LIGHT)\nCHECK TO BE SURE YOU ARE ON THE CORRECT COM PORT\nPOSSIBLE "
    "CAUSES:\nWRONG INSTRUMENT SETTING IN GAS MONITOR SETUP\nUSING ONBOARD SERIAL PORT RATHER "
    "THAN USB ADAPTOR\nCONNECTED TO THE WRONG COM PORT\nLOOSE OR DIRTY CONNECTIONS TO THE "
    "ACROMAG\nPOOR GROUND ON THE LOGGING TRAILER\nACROMAG NOT PLUGGED IN\n";

} // namespace

// A toggle steered by the stored gasMonitorOn and not by whether a monitor object exists. On leads
// to a stop, off without a monitor leads to a start, and off with a monitor present just saves the
// settings as they were read.
void GasMonitorHost::CmGasMonitor()
{
    if (acq().Store().derivedWell) {
        ui::MessageBox("Can Not enable gas monitor in a TVD file", "");
        return;
    }
    // Has to come before the start below, because GasSystemInUse is asked again there to choose
    // the instrument type of the new AutoGas.
    if (acq().installation.DeveloperLimits() && acq().installation.GasSystemInUse() == 7)
        acq().frame.SetGasSystemInUse(3);
    WELLSETTINGS settings;
    (void)acq().Store().LoadWellSettings(settings);

    if (settings.gasMonitorOn != 0) {
        settings.gasMonitorOn = 0;
        StopGasMonitor();
    } else if (!acq().gasMonitor) {
        acq().gasMonitor = std::make_unique<AutoGas>(acq(), acq().installation.GasSystemInUse());
        // A result other than 1 drops the new object, stores the switch as off and leaves before
        // the timer starts, so no tick is set up for a monitor that never connected.
        if (acq().gasMonitor->Start() != 1) {
            acq().gasMonitor.reset();
            settings.gasMonitorOn = 0;
            (void)acq().Store().SaveWellSettings(settings);
            (void)acq().frame.RebuildMenu(-1);
            return;
        }
        acq().ticks.StartTicks(kGasMonitorTimer, kGasMonitorPeriodMs);
        settings.gasMonitorOn = 1;
        witsGasSource = false;
        acq().frame.AddImportMenuItems();
        acq().frame.CheckMenuItem(kCmGasMonitor, true);
        acq().frame.AddMenuItem(kSetupPopup, kCmGasMonitorSetup, "Gas Monitor Setup");
    }
    (void)acq().Store().SaveWellSettings(settings);
}

void GasMonitorHost::StopGasMonitor()
{
    // The timer and the menu mark are cleared before the check for a monitor, so a stop without
    // one still leaves both off.
    acq().ticks.StopTicks(kGasMonitorTimer);
    acq().frame.CheckMenuItem(kCmGasMonitor, false);
    if (!acq().gasMonitor)
        return;
    // Close must run before the reset: it stores the ratios and the window place, and switches
    // outputs off over the connection that it then closes.
    acq().gasMonitor->Close();
    acq().gasMonitor.reset();
    acq().frame.CloseGasChart();
    acq().frame.AddImportMenuItems();
}

int GasMonitorHost::SaveGasMonitorSwitch(bool on)
{
    // Loads the settings first so that saving the switch writes back the other well settings with
    // it.
    WELLSETTINGS settings;
    (void)acq().Store().LoadWellSettings(settings);
    settings.gasMonitorOn = on ? 1 : 0;
    return acq().Store().SaveWellSettings(settings);
}

void GasMonitorHost::EvModbusConnectState(std::uintptr_t state, std::intptr_t)
{
    constexpr std::uintptr_t kConnectionLost = 4;
    AutoGas* monitor = acq().gasMonitor.get();
    // Reacts to state 4 for a Modbus TCP instrument alone. The monitor stays alive with its link
    // marked down, so it can connect again without a new start.
    if (state != kConnectionLost || !monitor ||
        !gasinstrument::UsesModbusTcp(monitor->instrumentType))
        return;
    monitor->LinkLost();
}

void GasMonitorHost::EvGasMonitorData(std::uintptr_t, std::intptr_t)
{
    // The valve's own connection and the monitor's share this notice: each takes the result
    // of its own exchange once that has ended, and a notice with nothing under way is not its.
    if (acq().lagBypass)
        acq().lagBypass->TakeNotice();
    // LinkLost clears pollInProgress, so a late notice from the broken link ends here too.
    if (!acq().gasMonitor || !acq().gasMonitor->pollInProgress)
        return;
    // Only -1 counts as a missing instrument. After any other result the exchange has ended, which
    // makes room for a write that was waiting.
    if (acq().gasMonitor->ProcessResponse() != -1) {
        acq().gasMonitor->SendQueuedWrite();
        return;
    }
    // The stop alone does not touch the stored switch, so it is saved as off right after.
    // Otherwise the next menu command would find it on and stop again instead of starting.
    StopGasMonitor();
    (void)SaveGasMonitorSwitch(false);
    acq().Store().TellFromIntake(kInstrumentNotFound, "GAS MONITOR NOT CONNECTED",
                                 WellStore::Telling::EachTime);
}
