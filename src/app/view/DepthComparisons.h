#pragma once

#include <cstdint>
#include <string>

// The texts that compare the subsea depths of this well with the offset well's or the e-log's at
// a depth c: this well's subsea depth is its KB minus c, the other's its KB minus (c + shift).
std::string OffsetComparisonText(float thisWellKb, float offsetKb, int32_t depth, int32_t shift);
std::string ElogComparisonText(float thisWellKb, float elogKb, int32_t depth, int32_t shift);
