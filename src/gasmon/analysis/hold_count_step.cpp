// The hold count's step at each new analysis.
#include "gasmon/analysis/HoldCountStep.h"

#include "app/LogWindow.h"
#include "drilling/Driller.h"
#include "drilling/clock/LogTime.h"

void StepHoldCount(LogWindow& w)
{
    Driller* driller = w.acquisition.driller.get();
    if (!driller || !driller->rigClock ||
        !(driller->rigClock->offBottom || driller->rigClock->circulating))
        return;
    if (driller->holdCount > 0)
        --driller->holdCount;
    if (driller->holdCount > driller->holdCountReload)
        driller->holdCount = 0;
}
