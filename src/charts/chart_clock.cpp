#include "charts/ChartClock.h"

#include "services/Installation.h"
#include "services/WellSession.h"

int ChartTimeOffset(const Installation& installed, const WellSession& session)
{
    const int offset = installed.ViewsSharedLiveWell() ? session.WellTimeZone() : 0;
    return offset >= -3 && offset <= 3 ? offset : 0;
}
