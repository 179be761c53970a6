#pragma once

#include <cstdint>
#include <span>
#include <string_view>

class Notices;

// A C1 reading not above 0 beside C2 to NC5 (gas values 2 to 7) whose truncated sum is at least
// 11 units is a detector out of calibration: those values are cleared as noise. While the lag
// depth is a multiple of 10 ft the user is told, the reader named ("WITS", "the SRI") with the
// units cleared, and "ZERO C1 ERROR" is journalled. gasValues holds total gas and C1 first;
// true when the values were cleared.
bool ClearDeadC1Noise(std::span<float> gasValues, int32_t lagDepth, std::string_view reader,
                      Notices& notices);
