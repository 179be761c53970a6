// The hold count's step at each new analysis.
#include "gasmon/analysis/HoldCountStep.h"

#include "acquisition/Acquisition.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"

// Counts the hold down by one a call, stopping at 0, and only while the rig clock reads off bottom
// or circulating.
void StepHoldCount(Acquisition& acq)
{
    Driller* driller = acq.driller.get();
    if (!driller || !driller->rigClock ||
        !(driller->rigClock->offBottom || driller->rigClock->circulating))
        return;
    if (driller->holdCount > 0)
        --driller->holdCount;
    // A count still above the reload is dropped: with reload 2, 5 becomes 4 and then 0.
    if (driller->holdCount > driller->holdCountReload)
        driller->holdCount = 0;
}
