#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

// The gamma curve's full scale in API units over the whole rate track, for the scale codes 1 to 9.
inline constexpr std::array<int32_t, 9> kGammaFullScales = {25,  50,  100, 150, 200,
                                                            300, 500, 800, 1500};

// The full scale of a gamma scale code: codes count from 1, and one outside 1 to 9 (a setting
// of 10, a damaged well file) takes the nearest end of the table.
inline int32_t GammaFullScale(int32_t code)
{
    const int32_t last = static_cast<int32_t>(kGammaFullScales.size());
    return kGammaFullScales[static_cast<std::size_t>(std::clamp(code, 1, last) - 1)];
}
