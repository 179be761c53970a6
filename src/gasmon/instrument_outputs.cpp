// The instrument's four outputs and the timed sample cycle, until the outputs are built.
#include "gasmon/AutoGas.h"

void AutoGas::CloseBypassOutput()
{
    // Not yet built: switches the bypass output off.
}

void AutoGas::SetInjectOutput(bool)
{
    // Not yet built: switches the inject output.
}

void AutoGas::SetBypassOutput(bool)
{
    // Not yet built: switches the bypass output.
}

void AutoGas::SetIsotubeOutput(bool)
{
    // Not yet built: switches the isotube output.
}

void AutoGas::SwitchBypassByPumpStrokes()
{
    // Not yet built: opens or closes the bypass by the pump strokes.
}

void AutoGas::RunIsotubeSampler()
{
    // Not yet built: takes an isotube sample every isotube interval.
}

bool AutoGas::RunTimedSampleCycle()
{
    // Not yet built: runs the program-controlled sample cycle.
    return true;
}

void AutoGas::SwitchSecondOutput()
{
    // Not yet built: switches the second output at seconds 5 and 10 of the cycle.
}
