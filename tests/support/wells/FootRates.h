#pragma once

#include <cstdint>

// Minutes per foot of foot F in the rate tests: odd and even feet, and odd feet two apart, far
// from one another, so that a rate one foot or one record off shows wherever it is read. Each is
// the float a text of two decimals reads as.
inline float FootRate(int32_t foot)
{
    constexpr int32_t kHundredthsByFoot[4] = {50, 200, 100, 800};
    return static_cast<float>((kHundredthsByFoot[foot % 4] + foot % 100) / 100.0);
}
