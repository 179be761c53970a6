#pragma once

#include <cstdint>

// The test gas interval runs between even feet.
inline int32_t UpToEven(int32_t depth)
{
    return depth + depth % 2;
}

inline int32_t DownToEven(int32_t depth)
{
    return depth - depth % 2;
}
