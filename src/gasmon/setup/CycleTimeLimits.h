#pragma once

#include <cstdint>

// The gas monitor's analysis cycle, in seconds: the setup holds it between these.
inline constexpr int32_t kLowestCycleTime = 30;
inline constexpr int32_t kHighestCycleTime = 600;
