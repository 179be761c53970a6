// Services of the lag tables and the lag time that drilling mode calls before they are built.
#include "drilling/Driller.h"
#include "drilling/DrillingHost.h"
#include "drilling/STROKES.h"

float Driller::ComputeHoleVolumes(int32_t)
{
    // Not yet built: the hole, string and annular volumes at the depth from the lag data.
    return 0;
}

void DrillingHost::CmSetLagTime()
{
    // Not yet built: sets the lag time of the drilling monitor.
}

void STROKES::CountPumpStrokes()
{
    // Not yet built: counts the strokes of pumps 1 to 3 and redraws the panel.
}
