#pragma once

#include <cstdint>

// The nine layout classes a site profile selects; class 0 has no layout.
inline constexpr int kLayoutClassCount = 9;
// Profile numbers 0 to 154 are in the class table; every number above behaves as class 0.
inline constexpr uint16_t kProfileTableSize = 155;

int LayoutClassOf(uint16_t profile);

// Whether the profile has a print geometry of its own: the others have no tracks to print.
bool HasPrintLayout(uint16_t profile);
