// What the rig clock reads of the gas monitor: its good replies, for the connection watchdog.
#include "acquisition/Acquisition.h"
#include "drilling/clock/RigClockLinks.h"
#include "gasmon/AutoGas.h"

namespace rig_links {

int32_t GasMonitorPollCount(const Acquisition& acq)
{
    // Replies, not polls: the count stands still when the instrument falls silent.
    return acq.gasMonitor ? acq.gasMonitor->goodReplies : 0;
}

} // namespace rig_links
