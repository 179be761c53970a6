// The gas chart's day file, written by the gas monitor and made by the change of day.
#include "charts/ChartHost.h"

int ChartHost::WriteChartSamples(const CHARTSAMPLE*, const std::string&, int)
{
    // Not yet built: makes the day file when missing and writes the samples at their slots.
    return 0;
}
