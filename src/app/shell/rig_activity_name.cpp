// The rig activity that the memo journal lines name.
#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"

std::string LogWindow::RigActivityName() const
{
    const LogTime* clock = acquisition.driller ? acquisition.driller->rigClock.get() : nullptr;
    if (!clock)
        return "drilling";
    if (clock->circulating)
        return "circulating";
    return clock->offBottom ? "downtime" : "drilling";
}
