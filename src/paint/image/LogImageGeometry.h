#pragma once

#include <cstdint>

// Rows of a log image above and below the interval's own: the heading strip and the spare rows.
inline constexpr int32_t kLogImageHeadingRows = 25;
inline constexpr int32_t kLogImageSpareRows = 20;
