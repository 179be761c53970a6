// The WITS link's services to the gas monitor, until the link itself is built.
#include "gasmon/WitsLinkServices.h"

bool WitsDecidesOnBottom(const LogWindow&)
{
    // Not yet built: whether the WITS link's feed decides the on-bottom state.
    return false;
}

bool WitsPumpRatesReceived(const LogWindow&)
{
    // Not yet built: whether the WITS link has received pump strokes per minute.
    return false;
}

float WitsPumpStrokesPerMinute(const LogWindow&)
{
    // Not yet built: the pumps' strokes per minute of the WITS link's current sample.
    return 0;
}

void SetWitsOutCo2(LogWindow&, float)
{
    // Not yet built: sets the CO2 value the WITS link sends.
}

void SetWitsGasPpm(LogWindow&, bool)
{
    // Not yet built: sets the WITS link's gas-is-ppm switch.
}
