// The gas monitor and WITS setup command, until the setup dialog is built.
#include "gasmon/GasMonitorHost.h"

void GasMonitorHost::CmGasMonitorSetup()
{
    // Not yet built: runs the gas monitor and WITS setup.
}
