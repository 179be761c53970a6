#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "wellfile/companions/LAGTABLE.h"
#include "wellfile/records/extRecord.h"

// Byte offsets of the extended record's drilling channels (floats) and of its time stamp (six
// 16-bit values: day, month, year, hour, minute, second).
namespace ext_channel {
inline constexpr std::size_t kPumpPressure = 4;
inline constexpr std::size_t kTorque = 24;
inline constexpr std::size_t kWeightOnBit = 28;
inline constexpr std::size_t kRotarySpeed = 32;
inline constexpr std::size_t kBitDiameter = 52;
inline constexpr std::size_t kMotorRevsPerGallon = 56;
inline constexpr std::size_t kPumpSpm = 60;
inline constexpr std::size_t kWashedAnnularVolume = 64;
inline constexpr std::size_t kTimeStamp = 68;
inline constexpr std::size_t kCasingPressure = 170;
inline constexpr std::size_t kFlow = 174;
inline constexpr std::size_t kPitVolume = 178;
inline constexpr std::size_t kBarrelsPerStroke = 182;
inline constexpr std::size_t kGainLoss = 186;
inline constexpr std::size_t kItem0142 = 190;
inline constexpr std::size_t kItems0835And0836 = 194;
inline constexpr std::size_t kSpecificEnergy = 198;
} // namespace ext_channel

// Byte offsets of the lag data record's fields (floats unless noted).
namespace lag_field {
inline constexpr std::size_t kBitDiameter = 24;
inline constexpr std::size_t kAnnularVolume = 100;
inline constexpr std::size_t kPump1BarrelsPerStroke = 104;
inline constexpr std::size_t kWashout = 112;
inline constexpr std::size_t kPump2BarrelsPerStroke = 128;
inline constexpr std::size_t kMotorRevsPerGallon = 140;
inline constexpr std::size_t kPumpsOnHole = 144;   // three int32, 0 or 1
inline constexpr std::size_t kPump3BarrelsPerStroke = 156;
inline constexpr std::size_t kPumpEfficiency = 164; // three floats, fractions
} // namespace lag_field

inline float ExtChannel(const extRecord& record, std::size_t offset)
{
    float value = 0;
    std::memcpy(&value, reinterpret_cast<const uint8_t*>(&record) + offset, sizeof value);
    return value;
}

inline void SetExtChannel(extRecord& record, std::size_t offset, float value)
{
    std::memcpy(reinterpret_cast<uint8_t*>(&record) + offset, &value, sizeof value);
}

template <class T>
T LagValue(const LAGTABLE& table, std::size_t offset)
{
    T value{};
    std::memcpy(&value, table.bytes + offset, sizeof value);
    return value;
}

inline void SetLagValue(LAGTABLE& table, std::size_t offset, float value)
{
    std::memcpy(table.bytes + offset, &value, sizeof value);
}

inline float LagValue(const LAGTABLE& table, std::size_t offset)
{
    return LagValue<float>(table, offset);
}
