#pragma once

#include <array>
#include <cstddef>
#include <cstring>

#include "wellfile/records/RECORD.h"

// The eight gases of a depth record in their series order: total gas, C1, C2, C3, IC4, NC4,
// IC5, NC5. NC5 was added after the others and lies far from them, so the gases are reached
// by their place in the record, copied in and out.
inline constexpr int kGasSeriesCount = 8;
inline constexpr std::array<std::size_t, kGasSeriesCount> kGasSeriesOffsets = {
    offsetof(RECORD, totalGas), offsetof(RECORD, c1),  offsetof(RECORD, c2),
    offsetof(RECORD, c3),       offsetof(RECORD, ic4), offsetof(RECORD, nc4),
    offsetof(RECORD, ic5),      offsetof(RECORD, nc5),
};

inline float GasValue(const RECORD& record, int k)
{
    float value = 0;
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(&record) + kGasSeriesOffsets[k],
                sizeof value);
    return value;
}

inline void SetGasValue(RECORD& record, int k, float value)
{
    std::memcpy(reinterpret_cast<unsigned char*>(&record) + kGasSeriesOffsets[k], &value,
                sizeof value);
}
