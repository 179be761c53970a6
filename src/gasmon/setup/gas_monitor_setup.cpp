// The gas monitor and WITS setup command (51800): reads gasmon.cfg, fills the setup values into a
// record that failed to read and runs the setup dialog on it. The command itself writes nothing.
#include "gasmon/GasMonitorHost.h"

#include "acquisition/Acquisition.h"
#include "services/Installation.h"
#include "services/Notices.h"
#include "gasmon/AutoGas.h"
#include "gasmon/setup/AutoGasDlg.h"
#include "gasmon/setup/AutoGasDlgResource.h"
#include "gasmon/GASMONCFG.h"
#include "gasmon/setup/GasSetupRules.h"

void GasMonitorHost::CmGasMonitorSetup()
{
    GASMONCFG record{};
    const int read = ReadGasMonCfg(record);
    if (read == 0)
        FillSetupDefaults(record, acq().installation.GasSystemInUse());
    else if (const AutoGas* monitor = acq().gasMonitor.get())
        for (int k = 1; k <= 7; ++k)
            record.ratio[k] = monitor->sample.fractions[k];
    {
        AutoGasDlg dialog(nullptr, acq(), record, kAutoGasDlgResourceId);
        dialog.Execute();
        acq().notices.JournalCommand("Close Gas Monitor Setup  at %d  %s");
        if (AutoGas* monitor = acq().gasMonitor.get(); monitor && !monitor->readout)
            monitor->OpenDisplay();
    }
}
