/*
 * Gives the hours to add to the clock on a shared live well, zero for an offset beyond three.
 */
#include "charts/ChartClock.h"

#include "services/SharedFolderModes.h"
#include "services/WellClockZone.h"

int ChartTimeOffset(const SharedFolderModes& sharedFolders, const WellClockZone& wellClock)
{
    const int offset = sharedFolders.ViewsSharedLiveWell() ? wellClock.WellTimeZone() : 0;
    return offset >= -3 && offset <= 3 ? offset : 0;
}
