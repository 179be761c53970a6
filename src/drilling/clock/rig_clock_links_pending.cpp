// The device links' and charts' services that the rig clock calls before their owners are built.
#include "drilling/clock/RigClockLinks.h"

namespace rig_links {

int32_t GasMonitorPollCount(const LogWindow&)
{
    // Not yet built: the gas monitor's count of polls.
    return 0;
}

} // namespace rig_links
