// The device links' and charts' services that the rig clock calls before their owners are built.
#include "drilling/RigClockLinks.h"

namespace rig_links {

bool CustomLaggedGasStored(const LogWindow&)
{
    // Not yet built: the custom WITS link has stored the gas of the current even lag depth.
    return false;
}

void ClearCustomLaggedGasStored(LogWindow&)
{
    // Not yet built: lets the custom WITS link store the gas of the next even lag depth.
}

int StoreCustomLaggedGas(LogWindow&)
{
    // Not yet built: the custom WITS link writes its gas into the record at the lag depth.
    return 0;
}

int32_t GasMonitorPollCount(const LogWindow&)
{
    // Not yet built: the gas monitor's count of polls.
    return 0;
}

} // namespace rig_links
