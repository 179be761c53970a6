#pragma once

#include <cstdint>
#include <span>
#include <string>

// The depth number of the simple depth columns (profiles 16 and 8): the last two digits between
// the hundreds.
std::string SimpleDepthLabel(int32_t depth);
// The four labels of piecewise gas scale 9 or 10, left to right; none for other scales.
std::span<const char* const> PiecewiseGasScaleLabels(uint16_t gasScaleCode);
