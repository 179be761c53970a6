// The pump-stroke counter's services that the rig clock and the lag tables call before the
// lag by pump strokes is built.
#include "drilling/STROKES.h"

void STROKES::CountPumpStrokes()
{
    // Not yet built: counts the strokes of pumps 1 to 3 and redraws the panel.
}

void STROKES::LoadLagData(bool)
{
    // Not yet built: takes the pumps' outputs and the lag strokes from the lag data.
}

void STROKES::UpdateLagDepth(bool)
{
    // Not yet built: moves the lag depth by the pumped volume and hands it to the gas stores.
}

void STROKES::DrawLagLine()
{
    // Not yet built: draws the lag line of the stroke counter in the status panel.
}
