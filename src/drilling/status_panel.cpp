// The drilling status panel, drawn by the depth step and in the heading's place before the panel
// is built.
#include "drilling/Driller.h"
#include "drilling/DrillingHost.h"

void Driller::ShowDepthStatus()
{
    // Not yet built: redraws the depth status line with the depth, rate and lag.
}

void DrillingHost::DrawStatusPanel(gfx::Canvas&)
{
    // Not yet built: draws the drilling-mode status panel with the curve legend beside it.
}
