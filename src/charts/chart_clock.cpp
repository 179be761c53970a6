#include "charts/ChartClock.h"

#include "app/LogWindow.h"

int ChartTimeOffset(const LogWindow& w)
{
    const int offset = w.sharedLiveWellView ? w.sharedWellTimeZone : 0;
    return offset >= -3 && offset <= 3 ? offset : 0;
}
