// The rig clock's ticks, called by the drilling timer before the clock is built.
#include "drilling/LogTime.h"

void LogTime::Tick(bool)
{
    // Not yet built: times the foot or the stop, moves the time-based lag, raises the alarms.
}
