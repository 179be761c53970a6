#include "wits/GasMonitorReadings.h"

GasMonitorTotalGas ReadGasMonitorTotalGas(const AutoGas&)
{
    // Not yet built: the gas monitor's total gas, its percent scale, the held total gas and the
    // age of its analysis.
    return {};
}

float ReadGasMonitorExtraValue(const AutoGas&)
{
    // Not yet built: the gas monitor's extra value of its current sample.
    return 0;
}

int TakeWitsItemIntoMonitor(AutoGas&, int32_t, float)
{
    // Not yet built: the gas monitor keeps the WITS item in its current values and sample.
    return 0;
}
