// The drilling status panel, drawn by the depth step before the panel is built.
#include "drilling/Driller.h"

void Driller::ShowDepthStatus()
{
    // Not yet built: redraws the depth status line with the depth, rate and lag.
}
