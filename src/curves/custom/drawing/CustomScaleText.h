#pragma once

// How the custom tracks write a scale value beside a curve's label.
#include <string>

#include "wellfile/records/FormatText.h"

namespace custom_text {

// Two decimals for a fraction on a track wide enough, else whole units cut toward zero; before
// and after frame the value ("<" and ">").
inline std::string ScaleValueText(double value, bool wide, const char* before, const char* after)
{
    if (wide && value > 0 && value < 1)
        return FormatText("%s%.2f%s", before, value, after);
    return FormatText("%s%d%s", before, static_cast<int>(value), after);
}

// A track wider than this many pixels writes fractions with two decimals.
inline constexpr int32_t kWideScaleTrack = 50;

} // namespace custom_text
