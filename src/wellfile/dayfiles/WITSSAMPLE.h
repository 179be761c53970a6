/*
 * Fixes the byte layout of one WITS sample so that the file's bytes and the structure in memory
 * agree. Packing removes padding, which leaves some floats off a four-byte boundary, and the
 * checks after the structure stop the build if a field moves. The date, time and slot say when a
 * sample belongs, and the remaining fields hold its values. Zero is the default of them all, and
 * the filling of feed gaps reads a zero hole depth as a missing sample.
 */
#pragma once

#include <cstddef>
#include <cstdint>

// One six-second WITS sample: 208 bytes, little-endian, packed. The WITS day file holds 14400 of
// them, one per slot; the drilling state keeps the latest values received in the same layout.
#pragma pack(push, 1)
struct WITSSAMPLE {
    uint16_t day = 0;
    uint16_t month = 0;
    // 2024 is stored as 24, so a reader adds 2000 to get the calendar year.
    uint16_t yearSince2000 = 0;
    uint16_t hour = 0;
    uint16_t minute = 0;
    // StampSample stores the start of the six seconds, 0 to 54, but PreStampedDay stores their
    // end, 6 to 60. A reader must therefore accept 60 here.
    uint16_t second = 0;
    float totalGas = 0;
    // FillSampleGaps treats 0 as missing and a value above 0 as present.
    float holeDepth = 0;                  // ft, item 0110
    float bitDepth = 0;                   // ft, item 0108
    // The number in a reserved field's name is its byte offset. These bytes keep the fields after
    // them in place.
    uint8_t reserved24[4] = {};
    float ropFeetPerHour = 0;
    uint16_t weightOnBit = 0;             // items 0116, 0117
    uint16_t rotarySpeed = 0;             // item 0120
    uint16_t standpipePressure = 0;       // item 0121
    uint16_t pumpSpm[3] = {};             // items 0123, 0124, 0125
    // The last slot of a day, at 23:59:54, is 13800 + 590 + 9 = 14399, which fits in 16 bits.
    uint16_t slot = 0;                    // hour x 600 + minute x 10 + second / 6; 0 empty
    uint16_t torque = 0;                  // items 0118, 0119
    uint16_t flowOut = 0;                 // item 0128
    // Starts at byte 50, not a multiple of four, so copy the value rather than point a float
    // pointer at it.
    float hookload = 0;                   // item 0114
    // Signed, unlike the 16-bit fields before it, so it can hold values below zero.
    int16_t blockPosition = 0;            // item 0112
    float item0133 = 0;
    float item0134 = 0;
    float item0146 = 0;
    float item0141 = 0;
    float pitVolume = 0;                  // item 0126
    float casingPressure = 0;             // item 0122
    uint8_t reserved80[4] = {};
    float lagTimeMinutes = 0;
    float flowIn = 0;                     // gallons per minute, item 0130
    float item0131 = 0;
    float item0132 = 0;
    float item0142 = 0;                   // the drilling state's record only
    int16_t items0835And0836 = 0;
    uint8_t reserved106[2] = {};
    float goodReplyPercent = 0;
    float item0137 = 0;
    uint16_t gasMonitorExtra = 0;
    int16_t item0145 = 0;
    float pitVolumeChange = 0;            // item 0127
    uint32_t lagDepth = 0;
    float item0143 = 0;
    float item0142Profile23 = 0;
    uint8_t reserved136[4] = {};
    float hookloadMaximum = 0;            // item 0115
    // Fills the sample up to its full size: 144 + 64 = 208.
    uint8_t reserved144[64] = {};
};
#pragma pack(pop)

// Sample k is found at k x 208, so another size would misplace all samples after the first in
// existing day files.
static_assert(sizeof(WITSSAMPLE) == 208);
// An inserted field shifts those behind it and fails these checks. Room for a new one has to come
// out of reserved bytes, with the array shortened by the same amount.
static_assert(offsetof(WITSSAMPLE, day) == 0);
static_assert(offsetof(WITSSAMPLE, month) == 2);
static_assert(offsetof(WITSSAMPLE, yearSince2000) == 4);
static_assert(offsetof(WITSSAMPLE, hour) == 6);
static_assert(offsetof(WITSSAMPLE, minute) == 8);
static_assert(offsetof(WITSSAMPLE, second) == 10);
static_assert(offsetof(WITSSAMPLE, totalGas) == 12);
static_assert(offsetof(WITSSAMPLE, holeDepth) == 16);
static_assert(offsetof(WITSSAMPLE, bitDepth) == 20);
static_assert(offsetof(WITSSAMPLE, reserved24) == 24);
static_assert(offsetof(WITSSAMPLE, ropFeetPerHour) == 28);
static_assert(offsetof(WITSSAMPLE, weightOnBit) == 32);
static_assert(offsetof(WITSSAMPLE, rotarySpeed) == 34);
static_assert(offsetof(WITSSAMPLE, standpipePressure) == 36);
static_assert(offsetof(WITSSAMPLE, pumpSpm) == 38);
static_assert(offsetof(WITSSAMPLE, slot) == 44);
static_assert(offsetof(WITSSAMPLE, torque) == 46);
static_assert(offsetof(WITSSAMPLE, flowOut) == 48);
static_assert(offsetof(WITSSAMPLE, hookload) == 50);
static_assert(offsetof(WITSSAMPLE, blockPosition) == 54);
static_assert(offsetof(WITSSAMPLE, item0133) == 56);
static_assert(offsetof(WITSSAMPLE, item0134) == 60);
static_assert(offsetof(WITSSAMPLE, item0146) == 64);
static_assert(offsetof(WITSSAMPLE, item0141) == 68);
static_assert(offsetof(WITSSAMPLE, pitVolume) == 72);
static_assert(offsetof(WITSSAMPLE, casingPressure) == 76);
static_assert(offsetof(WITSSAMPLE, reserved80) == 80);
static_assert(offsetof(WITSSAMPLE, lagTimeMinutes) == 84);
static_assert(offsetof(WITSSAMPLE, flowIn) == 88);
static_assert(offsetof(WITSSAMPLE, item0131) == 92);
static_assert(offsetof(WITSSAMPLE, item0132) == 96);
static_assert(offsetof(WITSSAMPLE, item0142) == 100);
static_assert(offsetof(WITSSAMPLE, items0835And0836) == 104);
static_assert(offsetof(WITSSAMPLE, reserved106) == 106);
static_assert(offsetof(WITSSAMPLE, goodReplyPercent) == 108);
static_assert(offsetof(WITSSAMPLE, item0137) == 112);
static_assert(offsetof(WITSSAMPLE, gasMonitorExtra) == 116);
static_assert(offsetof(WITSSAMPLE, item0145) == 118);
static_assert(offsetof(WITSSAMPLE, pitVolumeChange) == 120);
static_assert(offsetof(WITSSAMPLE, lagDepth) == 124);
static_assert(offsetof(WITSSAMPLE, item0143) == 128);
static_assert(offsetof(WITSSAMPLE, item0142Profile23) == 132);
static_assert(offsetof(WITSSAMPLE, reserved136) == 136);
static_assert(offsetof(WITSSAMPLE, hookloadMaximum) == 140);
static_assert(offsetof(WITSSAMPLE, reserved144) == 144);
