#include "curves/CurveHost.h"

#include "app/LogWindow.h"

int CurveHost::LoadCurveFile(const std::string&)
{
    // Not yet built: loads the e-log curve file into a new curves object and sets its pens.
    return 0;
}

void CurveHost::LoadCustomTrackLayout(int)
{
    // Not yet built: reads the custom track layout and copies its switches into the scheme.
}

void CurveHost::ClearCustomTrackState()
{
    LogWindow& w = win();
    if (w.screenCustomData)
        w.customTracksWidth = 0;
    w.descriptionsInCustomTrack = false;
    customTracksCoverShortReports = false;
    customTracksCoverPictures = false;
}

bool CurveHost::CustomTrackLayoutLoaded() const
{
    // Not yet built: tells whether the custom track layout is loaded.
    return false;
}
