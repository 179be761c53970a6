#pragma once

#include <array>
#include <cstddef>
#include <cstring>

#include "wellfile/records/RECORD.h"

// Gas fields of the depth record that the lagged-gas store fills by their place in the record.

// Component k of the record: 1 C1 .. 6 IC5, 7 NC5 (stored apart, at +401).
inline void SetRecordGasComponent(RECORD& record, int k, float value)
{
    switch (k) {
    case 1: record.c1 = value; break;
    case 2: record.c2 = value; break;
    case 3: record.c3 = value; break;
    case 4: record.ic4 = value; break;
    case 5: record.nc4 = value; break;
    case 6: record.ic5 = value; break;
    default: record.nc5 = value; break;
    }
}

// Further gases 8 to 12, at +328, +336, +340, +318 and +314.
inline void SetRecordFurtherGases(RECORD& record, const std::array<float, 5>& gases)
{
    record.customData1 = gases[0];
    record.customData2 = gases[1];
    record.customData3 = gases[2];
    record.customData4 = gases[3];
    record.customData5 = gases[4];
}

// The total gas over the components of the analyser, at +230.
inline constexpr std::size_t kRecordGasRatioOffset = 230;
// The total gas from the drilling recorder (item 0170), at +369, inside the reserved bytes.
inline constexpr std::size_t kRecordRecorderGasOffset = 369;
static_assert(offsetof(RECORD, importChannels) == kRecordGasRatioOffset);
static_assert(offsetof(RECORD, reserved367) + 2 == kRecordRecorderGasOffset);

inline void SetRecordFloatAt(RECORD& record, std::size_t offset, float value)
{
    std::memcpy(reinterpret_cast<unsigned char*>(&record) + offset, &value, sizeof value);
}

inline float RecordFloatAt(const RECORD& record, std::size_t offset)
{
    float value = 0;
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(&record) + offset, sizeof value);
    return value;
}
