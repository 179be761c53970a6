#pragma once

#include <cstdint>

// The first 50 ft below a well's file start hold no drilled footage of their own: the lag depth
// and the drilled-foot rules start counting below them.
inline constexpr int32_t kLoggedDepthAboveStart = 50;
