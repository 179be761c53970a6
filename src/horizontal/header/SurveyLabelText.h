#pragma once

#include <array>
#include <string>

#include "wellfile/records/RECORD.h"

// The seven lines of a station's label on the horizontal view, in Windows-1252 (the degree sign
// is byte 0xB0): MD, TVD, sub-sea depth below the elevation, azimuth, inclination, vertical
// section and dog-leg severity.
std::array<std::string, 7> SurveyLabelLines(const RECORD& station, float elevation);
