#pragma once

#include <cstddef>
#include <cstdint>

// The drilling alarm settings of the installation, file "drevano.alm" of the data folder, written
// whole. Hour and minute -1 switch the time alarm off; 0 switches the other alarms off.
#pragma pack(push, 1)
struct ALARMCFG {
    float drillingBreakMinutes;       // a foot quicker than this counts towards a break
    int32_t drillingBreakFeet;        // quick feet in a row that make a break
    int32_t drillingBreakCount;       // quick feet so far
    float longFootMinutes;
    int32_t alarmDepth;               // feet
    int32_t alarmHour;                // 0..23
    int32_t alarmMinute;              // 0..59
    uint8_t unused28[1820];
    char soundFile[260];              // a .wav file of the data folder, bare name
    int32_t highGasUnits;
    int32_t lowGasUnits;
    int32_t lowGasMinutes;            // below the low limit this long before the alarm
    int32_t witsPercent;              // threshold
    int32_t flowHigh;
    int32_t flowLow;
    int32_t pitVolumeHigh;
    int32_t pitVolumeLow;
    int32_t casingPressureLimit;
    uint8_t unused2144[8];
    int32_t witsPercentMinutes;
    int32_t flowMinutes;
    int32_t pitVolumeMinutes;         // the pit volume check runs only when above 0
    int32_t casingPressureMinutes;
    uint8_t unused2168[8];
    int32_t emailAlarms;
    uint8_t unused2180[16];
    int32_t lagAlarmDepth;            // feet
    float witsBitDepthAlarm;          // feet
    uint8_t unused2204[44];
};
#pragma pack(pop)

static_assert(sizeof(ALARMCFG) == 2248);
static_assert(offsetof(ALARMCFG, longFootMinutes) == 12);
static_assert(offsetof(ALARMCFG, alarmHour) == 20 && offsetof(ALARMCFG, alarmMinute) == 24);
static_assert(offsetof(ALARMCFG, soundFile) == 1848);
static_assert(offsetof(ALARMCFG, highGasUnits) == 2108);
static_assert(offsetof(ALARMCFG, casingPressureLimit) == 2140);
static_assert(offsetof(ALARMCFG, witsPercentMinutes) == 2152);
static_assert(offsetof(ALARMCFG, casingPressureMinutes) == 2164);
static_assert(offsetof(ALARMCFG, emailAlarms) == 2176);
static_assert(offsetof(ALARMCFG, lagAlarmDepth) == 2196);
static_assert(offsetof(ALARMCFG, witsBitDepthAlarm) == 2200);
