#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Per-foot records (extended, mass-spectrometer) one foot apart from `start`.
template <class R>
std::vector<R> Feet(int32_t start, int32_t count)
{
    std::vector<R> records(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        records[static_cast<std::size_t>(i)].depth = static_cast<float>(start + i);
    return records;
}
