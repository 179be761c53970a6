#pragma once

#include <cstdint>

#include "platform/gfx/Color.h"

// What of the colour table the grid bitmaps are drawn with: a change of it draws them again.
struct GridPens {
    gfx::Color grid = 0;
    gfx::Color heavyGrid = 0;
    int32_t heavyGridWidth = 0;
    friend bool operator==(const GridPens&, const GridPens&) = default;
};
