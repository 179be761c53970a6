// The survey station text of the custom survey track, which the survey painter calls.
#include "curves/CurveHost.h"

int CurveHost::FormatSurveyStation(const RECORD*, std::string& text, int32_t)
{
    // Not yet built: formats the first survey station of the row's records into text.
    text.clear();
    return 0;
}
