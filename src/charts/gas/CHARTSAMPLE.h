#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// One two-second sample of the gas chart day file chart/<well>@<M-DD-YY>.cht: no header, exactly
// 43,200 of these 56-byte records, record k for slot k = hour x 1800 + minute x 30 + second / 2.
// Packed (fields at odd offsets), little-endian.
#pragma pack(push, 1)
struct CHARTSAMPLE {
    int16_t depth = 0;                    // hole depth when stamped, ft; 0 none
    int16_t lagDepth = 0;                 // ft; 0 none
    int16_t month = 0;
    int16_t day = 0;
    int16_t hour = 0;
    int16_t minute = 0;
    int16_t second = 0;                   // always even
    float hotWire = 0;                    // total gas, units
    float chromatograph = 0;              // detector reading, units
    uint16_t step = 0;                    // component eluting now: 0 none, 1 C1 .. 7 NC5
    int32_t slot = 0;                     // the record's own slot, 0 .. 43,199
    char note[20] = {};                   // NUL-terminated; first byte 0 no note
    int16_t noteX = 0;                    // in chart value units
    uint8_t analysisDone = 0;             // 1 from a completed analysis to the next cycle
    int16_t peakTime = 0;                 // a retention time, s
    uint16_t thermalConductivity = 0;     // 0 .. 10,000; 0 when its option is off
    uint8_t spare = 0;
};
#pragma pack(pop)

static_assert(sizeof(CHARTSAMPLE) == 56);
static_assert(offsetof(CHARTSAMPLE, hotWire) == 14);
static_assert(offsetof(CHARTSAMPLE, chromatograph) == 18);
static_assert(offsetof(CHARTSAMPLE, step) == 22);
static_assert(offsetof(CHARTSAMPLE, slot) == 24);
static_assert(offsetof(CHARTSAMPLE, note) == 28);
static_assert(offsetof(CHARTSAMPLE, noteX) == 48);
static_assert(offsetof(CHARTSAMPLE, analysisDone) == 50);
static_assert(offsetof(CHARTSAMPLE, peakTime) == 51);
static_assert(offsetof(CHARTSAMPLE, thermalConductivity) == 53);
static_assert(offsetof(CHARTSAMPLE, spare) == 55);

// The sample's note text, never past its field.
inline std::string_view ChartNoteText(const CHARTSAMPLE& s)
{
    return {s.note, strnlen(s.note, sizeof s.note)};
}
