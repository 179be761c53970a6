#pragma once

#include <cstdint>

#include "app/LogWindow.h"

// Where the five-inch page paint puts the row of the record of the depth.
inline int32_t PageRowY(const LogWindow& w, int32_t depth)
{
    return (depth - 2 - w.windowTopDepth) / w.depthStep * w.rowHeight + w.logTopY;
}
