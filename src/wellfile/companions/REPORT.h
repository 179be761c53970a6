/*
 * Fixes the byte image of one record of the older ".rpt" form. The order and widths of the members
 * are the file format, so the packing has to surround the struct, and the checks below it stop the
 * build when a member moves. ReadLastReport fills one such record from the end of a well's file.
 * LoadReportDepths takes the depths of these records for the log's marks when the extended reports
 * are off.
 */
#pragma once

#include <cstddef>
#include <cstdint>

// The older morning report: 1264 bytes, little-endian, no padding, one per report in the well's
// ".rpt" file when the extended reports are off. Texts are zero-terminated inside their field.
#pragma pack(push, 1)
struct REPORT {
    uint8_t reserved0[210] = {};
    uint16_t reportNumber = 0;            // 1 for the first report
    uint16_t reportSequence = 0;
    char date[30] = {};
    char time[20] = {};
    // Sixteen unsigned bits end at 65535 feet, and a larger value wraps when it is stored: 65540
    // would be kept as 4. REPORTEX holds the depth as a float instead.
    uint16_t depth = 0;                   // feet
    char operations[80] = {};
    char averageRop[80] = {};
    uint16_t footage = 0;                 // feet since the last report
    char lithology1[80] = {};
    char lithology2[80] = {};
    char formation[80] = {};
    char nextTop[80] = {};
    // Rows of total gas, C1, C2, C3, IC4, NC4: background, formation, connection and trip maxima.
    uint16_t gasRows[4][6] = {};
    // The gas rows take 4 x 6 x 2 = 48 bytes from 748, ending at 796; these two bytes carry the
    // survey to 798.
    uint8_t reserved796[2] = {};
    char survey[80] = {};
    char mudWeightOut[6] = {};
    char viscosity[6] = {};
    char ph[6] = {};
    char filtrate[6] = {};
    char chlorides[10] = {};
    char solids[6] = {};
    char filterCake[10] = {};
    char weightOnBit[10] = {};
    uint16_t rotarySpeed = 0;
    uint16_t pumpStrokes = 0;
    uint16_t pumpPressure = 0;
    char comments[3][80] = {};
    uint16_t formationGasDepth = 0;
    uint16_t connectionGasDepth = 0;
    uint16_t tripGasDepth = 0;
    // Stands at 1190, which is no multiple of 4: copy the value out rather than taking an ordinary
    // float pointer to it.
    float lag = 0;                        // minutes, or pump strokes above 500
    uint8_t twentyFourHourReport = 0;
    // Two bytes longer than the same field of REPORTEX: 7 characters and the zero fit here, 5
    // there.
    char mudWeightIn[8] = {};
    int32_t bitNumber = 0;
    uint8_t reserved1207[57] = {};
};
#pragma pack(pop)

// LoadReportDepths divides a size by this one to count the records, so 2528 bytes are two reports.
static_assert(sizeof(REPORT) == 1264);
static_assert(offsetof(REPORT, reportNumber) == 210);
static_assert(offsetof(REPORT, reportSequence) == 212);
static_assert(offsetof(REPORT, date) == 214);
static_assert(offsetof(REPORT, time) == 244);
static_assert(offsetof(REPORT, depth) == 264);
static_assert(offsetof(REPORT, operations) == 266);
static_assert(offsetof(REPORT, averageRop) == 346);
static_assert(offsetof(REPORT, footage) == 426);
static_assert(offsetof(REPORT, lithology1) == 428);
static_assert(offsetof(REPORT, lithology2) == 508);
static_assert(offsetof(REPORT, formation) == 588);
static_assert(offsetof(REPORT, nextTop) == 668);
static_assert(offsetof(REPORT, gasRows) == 748);
static_assert(offsetof(REPORT, reserved796) == 796);
static_assert(offsetof(REPORT, survey) == 798);
static_assert(offsetof(REPORT, mudWeightOut) == 878);
static_assert(offsetof(REPORT, viscosity) == 884);
static_assert(offsetof(REPORT, ph) == 890);
static_assert(offsetof(REPORT, filtrate) == 896);
static_assert(offsetof(REPORT, chlorides) == 902);
static_assert(offsetof(REPORT, solids) == 912);
static_assert(offsetof(REPORT, filterCake) == 918);
static_assert(offsetof(REPORT, weightOnBit) == 928);
static_assert(offsetof(REPORT, rotarySpeed) == 938);
static_assert(offsetof(REPORT, pumpStrokes) == 940);
static_assert(offsetof(REPORT, pumpPressure) == 942);
static_assert(offsetof(REPORT, comments) == 944);
static_assert(offsetof(REPORT, formationGasDepth) == 1184);
static_assert(offsetof(REPORT, connectionGasDepth) == 1186);
static_assert(offsetof(REPORT, tripGasDepth) == 1188);
static_assert(offsetof(REPORT, lag) == 1190);
static_assert(offsetof(REPORT, twentyFourHourReport) == 1194);
static_assert(offsetof(REPORT, mudWeightIn) == 1195);
static_assert(offsetof(REPORT, bitNumber) == 1203);
static_assert(offsetof(REPORT, reserved1207) == 1207);
