#include "curves/CUSTOMDATA.h"

CUSTOMDATA::CUSTOMDATA(LogWindow& window, int printing)
{
    // Not yet built: loads the custom track layout and sizes the tracks for the screen or a printer.
}

void CUSTOMDATA::Refresh()
{
    // Not yet built: reloads the XRF data, the track layout and the lag settings of the open well.
}

void CUSTOMDATA::TakeLagData(const LAGTABLE&)
{
    // Not yet built: keeps a copy of the lag data for the custom tracks.
}
