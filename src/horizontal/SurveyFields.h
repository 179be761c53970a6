#pragma once

#include "wellfile/records/RECORD.h"

// A record stops being a survey station: its station MD, TVD, azimuth, inclination, vertical
// section and dog-leg severity go to 0; the rest of its log data stays.
inline void ClearSurveyFields(RECORD& record)
{
    record.surveyMd = 0;
    record.surveyTvd = 0;
    record.surveyAzimuth = 0;
    record.surveyInclination = 0;
    record.verticalSection = 0;
    record.dogLegSeverity = 0;
}
