/*
 * Reads and writes single values of the extended record and the lag data record by byte offset.
 * Each namespace holds the offsets of one record, and the accessors copy the bytes at an offset to
 * or from a local value. Neither the offset nor the stored type is checked, so a caller has to
 * pair each accessor with a constant from the matching namespace and with the field's own type.
 */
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
// From here on the floats sit at offsets that are not multiples of four (170 = 4 * 42 + 2), so
// they can only be reached by copying bytes, not through a float pointer.
inline constexpr std::size_t kCasingPressure = 170;
inline constexpr std::size_t kFlow = 174;
inline constexpr std::size_t kPitVolume = 178;
inline constexpr std::size_t kBarrelsPerStroke = 182;
inline constexpr std::size_t kGainLoss = 186;
inline constexpr std::size_t kItem0142 = 190;
inline constexpr std::size_t kItems0835And0836 = 194;
inline constexpr std::size_t kSpecificEnergy = 198;
} // namespace ext_channel

// Byte offsets of the lag data record's fields (floats unless noted): inches, feet, barrels.
namespace lag_field {
inline constexpr std::size_t kCasingId = 0;
inline constexpr std::size_t kCasingLength = 4;
inline constexpr std::size_t kLiner1Id = 8;
inline constexpr std::size_t kLiner2Id = 12;
inline constexpr std::size_t kLiner1Length = 16;
inline constexpr std::size_t kLiner2Length = 20;
inline constexpr std::size_t kBitDiameter = 24;
inline constexpr std::size_t kOpenHoleLength = 28;
inline constexpr std::size_t kHoleVolume = 32;
inline constexpr std::size_t kDrillPipe1Od = 36;
inline constexpr std::size_t kDrillPipe2Od = 40;
inline constexpr std::size_t kDrillPipe1Id = 44;
inline constexpr std::size_t kDrillPipe2Id = 48;
inline constexpr std::size_t kDrillPipe1Length = 52;
inline constexpr std::size_t kDrillPipe2Length = 56;
// Collar n, counted from 1, lies 4 * (n - 1) bytes further on: collar 3 has its outer diameter at
// 60 + 8 = 68.
inline constexpr std::size_t kDrillCollarOd = 60;     // three floats, collars 1 to 3
inline constexpr std::size_t kDrillCollarId = 72;     // three floats
inline constexpr std::size_t kDrillCollarLength = 84; // three floats
inline constexpr std::size_t kDisplacement = 96;
inline constexpr std::size_t kAnnularVolume = 100;
inline constexpr std::size_t kPump1BarrelsPerStroke = 104;
inline constexpr std::size_t kPump1StrokesPerMinute = 108;
inline constexpr std::size_t kWashout = 112;
inline constexpr std::size_t kLagMinutes = 116;
inline constexpr std::size_t kLagStrokes = 120;
inline constexpr std::size_t kStringVolume = 124;
// The three pumps' outputs lie at 104, 128 and 156, with no fixed stride, so a pump number cannot
// be multiplied into an offset.
inline constexpr std::size_t kPump2BarrelsPerStroke = 128;
inline constexpr std::size_t kPump2StrokesPerMinute = 132;
inline constexpr std::size_t kMudWeight = 136;       // lb/gal
inline constexpr std::size_t kMotorRevsPerGallon = 140;
inline constexpr std::size_t kPumpsOnHole = 144;   // three int32, 0 or 1
inline constexpr std::size_t kPump3BarrelsPerStroke = 156;
inline constexpr std::size_t kPump3StrokesPerMinute = 160;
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

// Calls that name no type land here, because T cannot be deduced from the parameters.
inline float LagValue(const LAGTABLE& table, std::size_t offset)
{
    return LagValue<float>(table, offset);
}

// The lag data's on-hole switch of pump 0, 1 or 2.
inline bool PumpOnHole(const LAGTABLE& table, std::size_t pump)
{
    // Pump 2 reads the int32 at 144 + 4 * 2 = 152; a pump number of 3 would reach 156, which holds
    // a float.
    return LagValue<int32_t>(table, lag_field::kPumpsOnHole + 4 * pump) != 0;
}
