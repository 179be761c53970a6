/*
 * Fixes the byte image of one record of the extended ".rpt" form, with packing and offset checks
 * that hold each member at its place in the file. ReadLastReportEx fills one from the end of a
 * well's file, and LoadReportDepths turns the depths of these records into the log's marks when
 * the extended reports are on. The older REPORT shares the file extension but neither the size nor
 * the order of fields, so a value passes between the two forms field by field, never as a block of
 * bytes.
 */
#pragma once

#include <cstddef>
#include <cstdint>

// The morning report: 1600 bytes, little-endian, no padding, one per report in the well's ".rpt"
// file. Texts are zero-terminated and zero-padded; a new record starts as 1600 zero bytes.
#pragma pack(push, 1)
struct REPORTEX {
    // First in the record here, while REPORT keeps its number at offset 210 in 16 bits.
    int32_t reportNumber = 0;             // 1..n
    char date[30] = {};
    char time[20] = {};
    // A float holds whole feet exactly up to 16777216, so whole depths lose nothing here.
    // LoadReportDepths turns it back into a whole number through StoredWholeOr.
    float depth = 0;                      // feet
    char operations[80] = {};
    float footage = 0;                    // feet since the last report
    // Takes 29 characters and the zero; the field of the same name in REPORT has 80 bytes, so a
    // long text from there must be cut to fit.
    char averageRop[30] = {};             // ft/hr as text
    uint8_t reserved172[4] = {};
    char survey[80] = {};
    char formation[80] = {};
    char nextTop[80] = {};
    // The next top ends at 336 + 80 = 416, and these 20 bytes bring the day number to 436.
    uint8_t reserved416[20] = {};
    int32_t dayNumber = 0;                // days since spud
    int32_t daysLogging = 0;
    int32_t estimatedTotalDepth = 0;
    char unitPhone[20] = {};
    float hoursOnBottom = 0;
    // Rows of TOT, C1, C2, C3, IC4, NC4, IC5, NC5: background, formation, connection, trip.
    float gasRows[4][8] = {};
    // Follows the gas rows here, but precedes the formation in REPORT.
    char lithology1[80] = {};
    char lithology2[80] = {};
    char mudWeightOut[6] = {};
    char viscosity[6] = {};
    char ph[6] = {};
    char filtrate[6] = {};
    char chlorides[10] = {};
    char solids[6] = {};
    char filterCake[10] = {};
    // At 810, the sum of the text fields before it, so this integer and many numbers after it are
    // not aligned to 4 bytes. Read and write them through the struct or by copying bytes, not
    // through plain pointers.
    int32_t mudCheckDepth = 0;
    int32_t yieldPoint = 0;
    int32_t plasticViscosity = 0;
    char gels[20] = {};
    char hthpFiltrate[20] = {};
    float pm = 0;
    float pf = 0;
    float mf = 0;
    char calcium[10] = {};
    float sandPercent = 0;
    float oilPercent = 0;
    float waterPercent = 0;
    char oilWaterRatio[10] = {};
    float electricalStability = 0;
    float calciumChloride = 0;
    float salt = 0;
    float excessLime = 0;
    float lostCirculationMaterial = 0;
    float dailyMudCost = 0;
    float totalMudCost = 0;
    char weightOnBit[10] = {};
    uint16_t rotarySpeed = 0;
    uint16_t pumpStrokes = 0;
    uint16_t pumpPressure = 0;
    // Five lines of 99 characters and a zero each, against three lines of 79 in REPORT.
    char comments[5][100] = {};
    int32_t formationGasDepth = 0;
    char flareLengths[4][10] = {};
    int32_t gasSources[4] = {};           // 1 separator, 0 flow line
    char chokePressures[4][10] = {};
    float lag = 0;                        // minutes, or pump strokes above 500
    uint8_t twentyFourHourReport = 0;
    char mudWeightIn[6] = {};
    uint16_t downDays = 0;
    int32_t averageTotalGas = 0;
    int32_t connectionGasDepth = 0;
    int32_t bitNumber = 0;
    uint8_t reserved1575[25] = {};
};
#pragma pack(pop)

// Size alone can't tell the two report forms apart: 126400 bytes are 79 of these records or 100 of
// the older ones. The setting for extended reports chooses the form in LoadReportDepths.
static_assert(sizeof(REPORTEX) == 1600);
static_assert(offsetof(REPORTEX, date) == 4);
static_assert(offsetof(REPORTEX, time) == 34);
static_assert(offsetof(REPORTEX, depth) == 54);
static_assert(offsetof(REPORTEX, operations) == 58);
static_assert(offsetof(REPORTEX, footage) == 138);
static_assert(offsetof(REPORTEX, averageRop) == 142);
static_assert(offsetof(REPORTEX, survey) == 176);
static_assert(offsetof(REPORTEX, formation) == 256);
static_assert(offsetof(REPORTEX, nextTop) == 336);
static_assert(offsetof(REPORTEX, dayNumber) == 436);
static_assert(offsetof(REPORTEX, unitPhone) == 448);
static_assert(offsetof(REPORTEX, hoursOnBottom) == 468);
static_assert(offsetof(REPORTEX, gasRows) == 472);
static_assert(offsetof(REPORTEX, lithology1) == 600);
static_assert(offsetof(REPORTEX, lithology2) == 680);
static_assert(offsetof(REPORTEX, mudWeightOut) == 760);
static_assert(offsetof(REPORTEX, solids) == 794);
static_assert(offsetof(REPORTEX, filterCake) == 800);
static_assert(offsetof(REPORTEX, mudCheckDepth) == 810);
static_assert(offsetof(REPORTEX, gels) == 822);
static_assert(offsetof(REPORTEX, pm) == 862);
static_assert(offsetof(REPORTEX, calcium) == 874);
static_assert(offsetof(REPORTEX, sandPercent) == 884);
static_assert(offsetof(REPORTEX, oilWaterRatio) == 896);
static_assert(offsetof(REPORTEX, electricalStability) == 906);
static_assert(offsetof(REPORTEX, totalMudCost) == 930);
static_assert(offsetof(REPORTEX, weightOnBit) == 934);
static_assert(offsetof(REPORTEX, rotarySpeed) == 944);
static_assert(offsetof(REPORTEX, pumpPressure) == 948);
static_assert(offsetof(REPORTEX, comments) == 950);
// The comments run from 950 for 5 x 100 bytes, hence 1450. Resizing a field shifts all that follow
// it, and files already written would then be read wrongly.
static_assert(offsetof(REPORTEX, formationGasDepth) == 1450);
static_assert(offsetof(REPORTEX, flareLengths) == 1454);
static_assert(offsetof(REPORTEX, gasSources) == 1494);
static_assert(offsetof(REPORTEX, chokePressures) == 1510);
static_assert(offsetof(REPORTEX, lag) == 1550);
static_assert(offsetof(REPORTEX, twentyFourHourReport) == 1554);
static_assert(offsetof(REPORTEX, mudWeightIn) == 1555);
static_assert(offsetof(REPORTEX, downDays) == 1561);
static_assert(offsetof(REPORTEX, averageTotalGas) == 1563);
static_assert(offsetof(REPORTEX, connectionGasDepth) == 1567);
static_assert(offsetof(REPORTEX, bitNumber) == 1571);
static_assert(offsetof(REPORTEX, reserved1575) == 1575);
