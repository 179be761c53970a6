// The lag bypass valve's switch: the valve object, its connection and timer 11.
#include "gasmon/GasMonitorHost.h"

#include "acquisition/Acquisition.h"
#include "acquisition/AcquisitionTicks.h"
#include "common/TimerIds.h"
#include "gasmon/outputs/LAGBYPASS.h"
#include "platform/ui/MessageHost.h"

namespace {

constexpr int kLagBypassPeriodMs = 3000;

} // namespace

// Returns 0 only when Connect failed, which has then shown its message. The new valve is deleted
// on that path, and neither the timer nor the switch is touched.
int GasMonitorHost::ToggleLagBypass()
{
    if (lagBypassSwitch) {
        ui::MessageBox("close Bypass", "");
        CloseLagBypass();
        return 1;
    }
    if (acq().lagBypass)
        return 1;
    ui::MessageBox("INIT Bypass", "");
    auto valve = std::make_unique<LAGBYPASS>(acq());
    if (valve->Connect() != 1)
        return 0;
    acq().lagBypass = std::move(valve);
    acq().ticks.StartTicks(kLagBypassTimer, kLagBypassPeriodMs);
    lagBypassSwitch = true;
    bypassActive = false;
    return 1;
}

void GasMonitorHost::CloseLagBypass()
{
    lagBypassSwitch = false;
    // The ticks stop before the valve goes, so that no Update can ask for the bypass again after
    // Close has switched it off.
    acq().ticks.StopTicks(kLagBypassTimer);
    if (!acq().lagBypass)
        return;
    acq().lagBypass->Close();
    acq().lagBypass.reset();
    bypassActive = false;
}
