// The rig clock's keys, passed on by the main window before the clock is built.
#include "drilling/LogTime.h"

void LogTime::HandleKey(uint32_t)
{
    // Not yet built: Ctrl+C circulates, Ctrl+D toggles on and off bottom, Ctrl+F sets the pulse.
}
