/*
 * Gives access to fields of the extended record and the lag table by byte offset, so that code can
 * pick a channel from a table or in a loop instead of by member name. The extended record's
 * offsets are plain numbers, four of them checked against named members, while the lag table's
 * come from offsetof and follow that structure. The access functions copy with memcpy because an
 * offset need not be aligned for a float. They check neither offset nor type, so the caller must
 * pass an offset that suits the type being read or written.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "wellfile/companions/LAGTABLE.h"
#include "wellfile/records/extRecord.h"

// Byte offsets of the extended record's drilling channels (floats) and of its time stamp (six
// 16-bit values: day, month, year, hour, minute, second).
namespace ext_channel {
inline constexpr std::size_t kPumpPressure = 4;
// Bytes 8 to 15, just before this one, belong to custom channels 23 and 24.
inline constexpr std::size_t kResistivityA = 16;
inline constexpr std::size_t kResistivityB = 20;
inline constexpr std::size_t kTorque = 24;
inline constexpr std::size_t kWeightOnBit = 28;
inline constexpr std::size_t kRotarySpeed = 32;
// Bytes 36 to 51 before it belong to custom channels 25 to 28.
inline constexpr std::size_t kBitDiameter = 52;
inline constexpr std::size_t kMotorRevsPerGallon = 56;
inline constexpr std::size_t kPumpSpm = 60;
inline constexpr std::size_t kWashedAnnularVolume = 64;
// Takes 12 bytes, 68 to 79, and custom channel 1 follows at 80. It holds 16-bit integers, so
// ExtChannel would return a meaningless float here.
inline constexpr std::size_t kTimeStamp = 68;
// From here to kSpecificEnergy the offsets are two bytes off a multiple of four, so these floats
// must be copied out, not reached through a float pointer.
inline constexpr std::size_t kCasingPressure = 170;
inline constexpr std::size_t kFlow = 174;
inline constexpr std::size_t kPitVolume = 178;
inline constexpr std::size_t kBarrelsPerStroke = 182;
inline constexpr std::size_t kGainLoss = 186;
inline constexpr std::size_t kItem0142 = 190;
// A four-byte float here, whereas the WITS sample keeps its field for the same items in 16 bits;
// convert the value, do not copy bytes.
inline constexpr std::size_t kItems0835And0836 = 194;
// Ends at byte 201; custom channels 29 to 32 follow directly at 202 to 217.
inline constexpr std::size_t kSpecificEnergy = 198;
// Custom data channels 1 to 32 of the mud-log import, kept here by a well without the
// mass-spectrometer file: channel k at kCustomData[k - 1].
inline constexpr std::array<std::size_t, 32> kCustomData = {
    80,  84,  88,  92,  96,  100, 104, 108, 112, 116, 120, 124, 128, 132, 136, 140,
    144, 148, 152, 156, 160, 164, 8,   12,  36,  40,  44,  48,  202, 206, 210, 214};
} // namespace ext_channel

// The channels the record names stand where the offsets say.
static_assert(ext_channel::kWeightOnBit == offsetof(extRecord, wob));
// Only the offsets checked here and just above are tied to members. After a change to extRecord
// the other numbers have to be compared by hand.
static_assert(ext_channel::kBitDiameter == offsetof(extRecord, bitSize));
static_assert(ext_channel::kPumpSpm == offsetof(extRecord, pumpStrokesPerMinute));
static_assert(ext_channel::kBarrelsPerStroke == offsetof(extRecord, pumpOutput));

// Byte offsets of the lag data record's fields, for the code that walks them by offset (the
// sections of the string, the pumps, the calculator's controls).
namespace lag_field {
// Taken from the structure, so these offsets follow when a LAGTABLE field moves, and a renamed
// field stops the build.
inline constexpr std::size_t kCasingId = offsetof(LAGTABLE, casingId);
inline constexpr std::size_t kCasingLength = offsetof(LAGTABLE, casingLength);
inline constexpr std::size_t kLiner1Id = offsetof(LAGTABLE, liner1Id);
inline constexpr std::size_t kLiner2Id = offsetof(LAGTABLE, liner2Id);
inline constexpr std::size_t kLiner1Length = offsetof(LAGTABLE, liner1Length);
inline constexpr std::size_t kLiner2Length = offsetof(LAGTABLE, liner2Length);
inline constexpr std::size_t kBitDiameter = offsetof(LAGTABLE, bitDiameter);
inline constexpr std::size_t kOpenHoleLength = offsetof(LAGTABLE, openHoleLength);
inline constexpr std::size_t kHoleVolume = offsetof(LAGTABLE, holeVolume);
inline constexpr std::size_t kDrillPipe1Od = offsetof(LAGTABLE, drillPipe1Od);
inline constexpr std::size_t kDrillPipe2Od = offsetof(LAGTABLE, drillPipe2Od);
inline constexpr std::size_t kDrillPipe1Id = offsetof(LAGTABLE, drillPipe1Id);
inline constexpr std::size_t kDrillPipe2Id = offsetof(LAGTABLE, drillPipe2Id);
inline constexpr std::size_t kDrillPipe1Length = offsetof(LAGTABLE, drillPipe1Length);
inline constexpr std::size_t kDrillPipe2Length = offsetof(LAGTABLE, drillPipe2Length);
inline constexpr std::size_t kDrillCollarOd = offsetof(LAGTABLE, drillCollarOd);
inline constexpr std::size_t kDrillCollarId = offsetof(LAGTABLE, drillCollarId);
inline constexpr std::size_t kDrillCollarLength = offsetof(LAGTABLE, drillCollarLength);
inline constexpr std::size_t kDisplacement = offsetof(LAGTABLE, displacement);
inline constexpr std::size_t kAnnularVolume = offsetof(LAGTABLE, annularVolume);
inline constexpr std::size_t kPump1BarrelsPerStroke = offsetof(LAGTABLE, pump1BarrelsPerStroke);
inline constexpr std::size_t kPump1StrokesPerMinute = offsetof(LAGTABLE, pump1StrokesPerMinute);
inline constexpr std::size_t kWashout = offsetof(LAGTABLE, washout);
inline constexpr std::size_t kLagMinutes = offsetof(LAGTABLE, lagMinutes);
inline constexpr std::size_t kLagStrokes = offsetof(LAGTABLE, lagStrokes);
inline constexpr std::size_t kStringVolume = offsetof(LAGTABLE, stringVolume);
inline constexpr std::size_t kPump2BarrelsPerStroke = offsetof(LAGTABLE, pump2BarrelsPerStroke);
inline constexpr std::size_t kPump2StrokesPerMinute = offsetof(LAGTABLE, pump2StrokesPerMinute);
inline constexpr std::size_t kMudWeight = offsetof(LAGTABLE, mudWeight);
inline constexpr std::size_t kMotorRevsPerGallon = offsetof(LAGTABLE, motorRevsPerGallon);
// The first of three switches in a row. PumpOnHole reaches the others by adding 4 and 8.
inline constexpr std::size_t kPumpsOnHole = offsetof(LAGTABLE, pumpOnHole);
inline constexpr std::size_t kPumps = 3; // the flags at kPumpsOnHole, four bytes each
inline constexpr std::size_t kPump3BarrelsPerStroke = offsetof(LAGTABLE, pump3BarrelsPerStroke);
inline constexpr std::size_t kPump3StrokesPerMinute = offsetof(LAGTABLE, pump3StrokesPerMinute);
inline constexpr std::size_t kPumpEfficiency = offsetof(LAGTABLE, pumpEfficiency);
// The fields of pumps 1 to 3 that do not stand side by side.
inline constexpr std::array<std::size_t, 3> kPumpBarrelsPerStroke = {
    kPump1BarrelsPerStroke, kPump2BarrelsPerStroke, kPump3BarrelsPerStroke};
// In the same order as kPumpBarrelsPerStroke, so one index, 0 for pump 1, serves both tables and
// PumpOnHole.
inline constexpr std::array<std::size_t, 3> kPumpStrokesPerMinute = {
    kPump1StrokesPerMinute, kPump2StrokesPerMinute, kPump3StrokesPerMinute};
} // namespace lag_field

// Reads four bytes from the offset on, so kFlow covers bytes 174 to 177. The offset must leave
// four bytes before the record's end.
inline float ExtChannel(const extRecord& record, std::size_t offset)
{
    float value = 0;
    std::memcpy(&value, reinterpret_cast<const uint8_t*>(&record) + offset, sizeof value);
    return value;
}

// Overwrites exactly four bytes, whatever stands there: at kTimeStamp it would replace the day and
// the month.
inline void SetExtChannel(extRecord& record, std::size_t offset, float value)
{
    std::memcpy(reinterpret_cast<uint8_t*>(&record) + offset, &value, sizeof value);
}

// T must be the type stored at the offset and one that may be copied as bytes. A switch holding
// the integer 1, read as a float, would come out as about 1.4e-45 instead of 1.
template <class T>
T LagValue(const LAGTABLE& table, std::size_t offset)
{
    T value{};
    std::memcpy(&value, reinterpret_cast<const uint8_t*>(&table) + offset, sizeof value);
    return value;
}

// For float fields only. The on-hole switches are read as integers, and 1.0f stored in one would
// read back as 1065353216.
inline void SetLagValue(LAGTABLE& table, std::size_t offset, float value)
{
    std::memcpy(reinterpret_cast<uint8_t*>(&table) + offset, &value, sizeof value);
}

// A call without a type argument lands here, since the template cannot deduce T from its
// parameters. The explicit <float> inside picks the template and so keeps this function from
// calling itself.
inline float LagValue(const LAGTABLE& table, std::size_t offset)
{
    return LagValue<float>(table, offset);
}

// The lag data's on-hole switch of pump 0, 1 or 2.
inline bool PumpOnHole(const LAGTABLE& table, std::size_t pump)
{
    // Any value but zero counts as on. The pump number is not checked, and 3 would read the four
    // bytes after the last switch.
    return LagValue<int32_t>(table, lag_field::kPumpsOnHole + 4 * pump) != 0;
}
