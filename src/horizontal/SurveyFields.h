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

// A hole within this many degrees of vertical has no vertical section to speak of: 0 is its own.
constexpr float kVerticalHoleInclination = 3;

// A station leaning further than that with a vertical section of 0 is one whose vertical section
// nobody entered: the survey dialog refuses it and the horizontal view counts it as missing.
inline bool LacksVerticalSection(const RECORD& station)
{
    return station.verticalSection == 0 && station.surveyInclination >= kVerticalHoleInclination;
}
