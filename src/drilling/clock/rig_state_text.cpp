// The rig state in words, for the journal's drilling lines.
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"

std::string Driller::RigStateText() const
{
    if (!rigClock)
        return {};
    if (!rigClock->offBottom)
        return "Drilling";
    return rigClock->circulating ? "Circulating" : "Off Bottom";
}
