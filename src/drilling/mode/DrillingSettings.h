#pragma once

#include <cstdint>

class Acquisition;
class WellStore;
struct WELLSETTINGS;

// The per-well drilling values that live in the settings record while the mode is off.

// Takes them into the drilling state when the mode starts.
void RestoreDrillingSettings(Acquisition& acq, const WELLSETTINGS& settings);
// Stores them back when the mode stops.
void StoreDrillingSettings(const Acquisition& acq, WELLSETTINGS& settings);
// A depth outside the well's span (above the current depth or shallower than the file start)
// becomes the current depth.
int32_t ClampToWell(const WellStore& well, int32_t depth);
// The anti-bounce seconds kept: 0..limit, anything else 0.
int32_t AntiBounceWithin(int32_t seconds, int32_t limit);
