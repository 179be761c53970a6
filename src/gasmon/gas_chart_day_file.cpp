// The gas chart's day file, until the real-time charts are built.
#include "gasmon/GasChartDayFile.h"

void CreateTodaysChartDayFile(LogWindow&)
{
    // Not yet built: creates today's gas chart day file when it does not exist.
}
