#pragma once

#include <cstdint>

// Pixel positions are cut toward zero, never rounded, so painted and printed pages line up.
inline int32_t Trunc(double value) { return static_cast<int32_t>(value); }
