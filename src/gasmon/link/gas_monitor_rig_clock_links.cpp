// What the rig clock reads of the gas monitor: its good replies, for the connection watchdog.
#include "app/LogWindow.h"
#include "drilling/clock/RigClockLinks.h"
#include "gasmon/AutoGas.h"

namespace rig_links {

int32_t GasMonitorPollCount(const LogWindow& w)
{
    // Replies, not polls: the count stands still when the instrument falls silent.
    return w.acquisition.gasMonitor ? w.acquisition.gasMonitor->goodReplies : 0;
}

} // namespace rig_links
