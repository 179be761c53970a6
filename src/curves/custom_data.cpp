#include "curves/CUSTOMDATA.h"

CUSTOMDATA::CUSTOMDATA(LogWindow& window, int printing) : owner_(window)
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

void CUSTOMDATA::EditTrackAtPoint(const gfx::Point&)
{
    // Not yet built: edits the layout of the custom track under the point.
}

void CUSTOMDATA::MoveTrack(int32_t, int)
{
    // Not yet built: moves the custom track one place, writes the layout and repaints.
}

int CUSTOMDATA::ComputeCurvePoints(float*, int32_t, int32_t, const RECORD*, const extRecord*, int,
                                   int, int32_t)
{
    // Not yet built: computes the values of one custom-track curve.
    return 0;
}
