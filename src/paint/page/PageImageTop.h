#pragma once

#include <cstdint>

// Where the page image starts, from the window top depth, the file start and the current depth.
// Five-inch: no deeper than 60 ft above the current depth, not above the file start.
int32_t FiveInchImageTop(int32_t top, int32_t start, int32_t current);
// Compressed: no deeper than 200 ft (mode 3) or 150 ft (mode 4) above the current depth, not
// above the file start, then up to a 10-ft mark while more than 10 ft below the start; a top
// exactly 10 ft below a start off the 10-ft marks goes down to the next mark.
int32_t CoarseImageTop(int32_t top, int32_t start, int32_t current, int scaleMode);
