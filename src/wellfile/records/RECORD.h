#pragma once

#include <cstddef>
#include <cstdint>

// One depth step of the main record file (.dvw): 416 bytes, little-endian, no padding. A record
// describes the two feet that end at its depth; record i of a file holds start depth + 2i.
// Record 0 also carries the file-level fields of the well, which reuse some of the slots below
// (noted beside each slot). Every member has a zero default, so an array of records made with
// std::vector<RECORD>(n) or RECORD{} never holds stale bytes.
#pragma pack(push, 1)
struct RECORD {
    int32_t depth = 0;                    // feet
    float drillRateShallowFoot = 0;       // minutes per foot of the odd foot above the depth
    float drillRateDeepFoot = 0;          // minutes per foot of the even foot at the depth
    float drillRateTwoFoot = 0;           // minutes per foot; record 0: the record size, 416.0
    uint16_t outlineColumn1 = 0;          // 2 top, 1 line, 3 bottom, or one character of the text
    uint16_t outlineColumn2 = 0;
    uint16_t fluorQuality = 0;            // 0..10 or the letter codes t, p, f, g
    uint16_t porosityCode = 0;            // record 0: creation month
    uint16_t fluorPercent = 0;            // record 0: creation day
    uint16_t cutCode = 0;                 // record 0: creation year
    float totalGas = 0;                   // units
    float c1 = 0;
    float c2 = 0;
    float c3 = 0;
    float ic4 = 0;
    float nc4 = 0;
    float ic5 = 0;
    float co2 = 0;
    float mudWeightOut = 0;
    float temperature = 0;
    float totalGasTestFactor = 0;         // the detector's response to a 1 % test gas
    float gasTestFactors[6] = {};         // C1, C2, C3, IC4, NC4, IC5
    uint16_t slideFlag = 0;
    uint16_t rateScaleCode = 0;
    uint16_t gasScaleCode = 0;
    uint16_t notePosition = 0;            // 0..30 in the note column
    uint16_t reserved104 = 0;
    uint16_t reserved106 = 0;
    char lithology[30] = {};              // record 0: the well identification text
    char description[30] = {};            // record 0: the identification text with the version
    char note[46] = {};
    uint8_t reserved214[4] = {};
    int32_t accessoryIndex = 0;           // -1 none; record 0: -2 once old offsets were converted
    int32_t accessoryOffset = 0;
    float surveyMd = 0;
    uint8_t importChannels[28] = {};      // read by the text exports
    uint16_t rateScaleSelector = 0;       // "RS"
    uint16_t temperatureScaleType = 0;
    uint16_t gasCurveScaleType = 0;
    int32_t fileFlagOrSandShale = 0;      // record 0: a 0/1 file flag; others: sand/shale work value
    float surveyAzimuth = 0;
    float surveyInclination = 0;
    float surveyTvd = 0;
    int32_t monitorDepth = 0;             // record 0: the end depth when the well was last closed
    char description2[30] = {};           // record 0: version text of the last closing program
    float customData5 = 0;
    float customData4 = 0;
    uint16_t airPressure = 0;
    uint32_t cutColour = 0;               // 0x00BBGGRR; 0 not set
    float customData1 = 0;
    float nc5TestFactor = 0;
    float customData2 = 0;
    float customData3 = 0;
    float mudWeightIn = 0;
    float gammaFirst = 0;
    float gammaSecond = 0;
    uint16_t hdcaPercent = 0;
    uint16_t flareLength = 0;
    uint32_t fluorColour = 0;             // 0x00BBGGRR; 0 not set
    uint16_t rigEvent = 0;                // 1..5
    uint8_t workingFlag = 0;
    uint8_t reserved367[6] = {};
    float reserveChannel = 0;             // the mud-log import's "RESERVE" channel
    float textExportChannels[2] = {};
    float carriedDrillValue = 0;          // carried from record to record while drilling
    float verticalSection = 0;
    uint16_t topLabelValues[2] = {};
    float dogLegSeverity = 0;
    float nc5 = 0;
    uint32_t hdcaColour = 0;              // 0x00BBGGRR; 0 not set
    int16_t carriedCode = 0;
    uint16_t mudLogImportCode = 0;
    int16_t totalGasFullScale = 0;        // total-gas curves at this record; 0 or less: default
    uint8_t gasMonitorOption = 0;         // record 0: 0 limits the gas monitor to ratio modes 0, 1
};
#pragma pack(pop)

static_assert(sizeof(RECORD) == 416);

// Feet between consecutive records of a depth file.
inline constexpr int32_t kRecordSpacing = 2;
static_assert(offsetof(RECORD, depth) == 0);
static_assert(offsetof(RECORD, drillRateShallowFoot) == 4);
static_assert(offsetof(RECORD, drillRateDeepFoot) == 8);
static_assert(offsetof(RECORD, drillRateTwoFoot) == 12);
static_assert(offsetof(RECORD, outlineColumn1) == 16);
static_assert(offsetof(RECORD, outlineColumn2) == 18);
static_assert(offsetof(RECORD, fluorQuality) == 20);
static_assert(offsetof(RECORD, porosityCode) == 22);
static_assert(offsetof(RECORD, fluorPercent) == 24);
static_assert(offsetof(RECORD, cutCode) == 26);
static_assert(offsetof(RECORD, totalGas) == 28);
static_assert(offsetof(RECORD, c1) == 32);
static_assert(offsetof(RECORD, c2) == 36);
static_assert(offsetof(RECORD, c3) == 40);
static_assert(offsetof(RECORD, ic4) == 44);
static_assert(offsetof(RECORD, nc4) == 48);
static_assert(offsetof(RECORD, ic5) == 52);
static_assert(offsetof(RECORD, co2) == 56);
static_assert(offsetof(RECORD, mudWeightOut) == 60);
static_assert(offsetof(RECORD, temperature) == 64);
static_assert(offsetof(RECORD, totalGasTestFactor) == 68);
static_assert(offsetof(RECORD, gasTestFactors) == 72);
static_assert(offsetof(RECORD, slideFlag) == 96);
static_assert(offsetof(RECORD, rateScaleCode) == 98);
static_assert(offsetof(RECORD, gasScaleCode) == 100);
static_assert(offsetof(RECORD, notePosition) == 102);
static_assert(offsetof(RECORD, reserved104) == 104);
static_assert(offsetof(RECORD, reserved106) == 106);
static_assert(offsetof(RECORD, lithology) == 108);
static_assert(offsetof(RECORD, description) == 138);
static_assert(offsetof(RECORD, note) == 168);
static_assert(offsetof(RECORD, reserved214) == 214);
static_assert(offsetof(RECORD, accessoryIndex) == 218);
static_assert(offsetof(RECORD, accessoryOffset) == 222);
static_assert(offsetof(RECORD, surveyMd) == 226);
static_assert(offsetof(RECORD, importChannels) == 230);
static_assert(offsetof(RECORD, rateScaleSelector) == 258);
static_assert(offsetof(RECORD, temperatureScaleType) == 260);
static_assert(offsetof(RECORD, gasCurveScaleType) == 262);
static_assert(offsetof(RECORD, fileFlagOrSandShale) == 264);
static_assert(offsetof(RECORD, surveyAzimuth) == 268);
static_assert(offsetof(RECORD, surveyInclination) == 272);
static_assert(offsetof(RECORD, surveyTvd) == 276);
static_assert(offsetof(RECORD, monitorDepth) == 280);
static_assert(offsetof(RECORD, description2) == 284);
static_assert(offsetof(RECORD, customData5) == 314);
static_assert(offsetof(RECORD, customData4) == 318);
static_assert(offsetof(RECORD, airPressure) == 322);
static_assert(offsetof(RECORD, cutColour) == 324);
static_assert(offsetof(RECORD, customData1) == 328);
static_assert(offsetof(RECORD, nc5TestFactor) == 332);
static_assert(offsetof(RECORD, customData2) == 336);
static_assert(offsetof(RECORD, customData3) == 340);
static_assert(offsetof(RECORD, mudWeightIn) == 344);
static_assert(offsetof(RECORD, gammaFirst) == 348);
static_assert(offsetof(RECORD, gammaSecond) == 352);
static_assert(offsetof(RECORD, hdcaPercent) == 356);
static_assert(offsetof(RECORD, flareLength) == 358);
static_assert(offsetof(RECORD, fluorColour) == 360);
static_assert(offsetof(RECORD, rigEvent) == 364);
static_assert(offsetof(RECORD, workingFlag) == 366);
static_assert(offsetof(RECORD, reserved367) == 367);
static_assert(offsetof(RECORD, reserveChannel) == 373);
static_assert(offsetof(RECORD, textExportChannels) == 377);
static_assert(offsetof(RECORD, carriedDrillValue) == 385);
static_assert(offsetof(RECORD, verticalSection) == 389);
static_assert(offsetof(RECORD, topLabelValues) == 393);
static_assert(offsetof(RECORD, dogLegSeverity) == 397);
static_assert(offsetof(RECORD, nc5) == 401);
static_assert(offsetof(RECORD, hdcaColour) == 405);
static_assert(offsetof(RECORD, carriedCode) == 409);
static_assert(offsetof(RECORD, mudLogImportCode) == 411);
static_assert(offsetof(RECORD, totalGasFullScale) == 413);
static_assert(offsetof(RECORD, gasMonitorOption) == 415);
