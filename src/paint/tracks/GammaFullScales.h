#pragma once

#include <array>
#include <cstdint>

// The gamma curve's full scale in API units over the whole rate track, for the scale codes 1 to 9.
inline constexpr std::array<int32_t, 9> kGammaFullScales = {25,  50,  100, 150, 200,
                                                            300, 500, 800, 1500};
