#include "wits/GasMonitorReadings.h"

GasMonitorTotalGas ReadGasMonitorTotalGas(const AutoGas&)
{
    // Not yet built: the gas monitor's total gas, its percent scale, the held total gas and the
    // age of its analysis.
    return {};
}
