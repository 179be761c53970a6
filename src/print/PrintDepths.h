#pragma once

#include <cstdint>

// A printed range ends on a ten-foot mark: the depth, raised to the next multiple of 10.
inline int32_t PrintDepthUpToTen(int32_t depth)
{
    const int32_t below = depth % 10;
    return below > 0 ? depth - below + 10 : depth;
}
