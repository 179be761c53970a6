#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "wellfile/records/FixedText.h"

// The analysis cycle, in seconds, of a settings file that gives none.
inline constexpr int32_t kDefaultCycleSeconds = 300;

// Attenuators, spans and correction factors that are not positive read as 1.
inline float PositiveOrOne(float value) { return value > 0 ? value : 1.0f; }

// The settings of the gas monitor and of the serial WITS port: "gasmon.cfg" in the well folder,
// exactly 1668 bytes, one record, no header, little-endian, no gaps (several fields sit at odd
// offsets). Component tables indexed k = 1..7 (C1, C2, C3, IC4, NC4, IC5, NC5) keep a slot 0
// that no reader uses. A record is valid when gasComPort is 1..9 and witsComPort 0..9; every
// other field may hold anything, and each user applies its own limits.
#pragma pack(push, 1)
struct GASMONCFG {
    float hwSpan = 0;                     // hot-wire (total gas) span
    float chromSpan = 0;                  // chromatograph span
    float hwAttenuator = 0;
    float chromAttenuator = 0;
    float hwZero = 0;
    uint8_t reserved20[8] = {};
    int32_t elutionTime[6] = {};          // seconds: C1, C2, C3, IC4, NC4, IC5
    int32_t c1WindowTime = 0;
    float ratio[8] = {};                  // [1..7] calibration fractions; [0] 1.0 once saved
    int32_t elutionTimeNc5 = 0;
    int32_t ratioMode = 0;                // 1 calculated ratios, 0 none
    int32_t maxReadings = 0;              // chromatograph readings per analysis
    uint32_t auxSetting = 0;              // passed on unchanged; its reader takes it as a float
    int32_t chromZeroTime = 0;
    int32_t hwDelay = 0;
    int32_t displayOn = 0;                // the gas readout window is shown
    uint8_t reserved116[4] = {};
    float drift[8] = {};                  // [1..7] drift of C1..NC5; [0] an unused 32-bit slot
    uint8_t reserved152[4] = {};
    int32_t methaneMode = 0;
    int32_t c4ZeroTime = 0;
    int32_t gasComPort = 0;               // valid 1..9
    uint8_t reserved168[4] = {};
    int32_t witsComPort = 0;              // valid 0..9; 0 takes the port of the well settings
    uint16_t instrumentIp[4] = {};        // first octet first
    float ch3Span = 0;
    float ch4Span = 0;
    float ch3Attenuator = 0;
    float ch4Attenuator = 0;
    float calibrationPsi = 0;
    char calibrationDate[20] = {};        // read through CalibrationDateText
    int32_t cycleTime = 0;                // seconds
    uint8_t reserved228[4] = {};
    int32_t tableA[8] = {};               // kept in the file; no dialog sets them
    int32_t tableB[8] = {};
    int32_t sriIntegrator = 0;
    uint8_t reserved300[4] = {};
    uint8_t storeCalibration = 0;
    uint8_t reserved305[4] = {};
    uint8_t autoTc = 0;
    float ch3Zero = 0;
    float ch4Zero = 0;
    uint8_t depthOnAcromag = 0;
    uint8_t offBottomOnAcromag = 0;
    int32_t depthChannel = 0;             // 3 or 4
    int32_t offBottomChannel = 0;         // 3 or 4
    uint8_t thresholdSet = 0;
    float voltageThreshold = 0;
    uint8_t dvControl = 0;
    int32_t witsMaxChars = 0;
    int32_t witsTimeOut = 0;              // ms; the WITS link reads its low 16 bits
    uint8_t reserved342[4] = {};
    int32_t witsInterval = 0;             // seconds
    int32_t witsBaud = 0;
    uint8_t witsGasPpm = 0;
    int32_t channelTimeOut = 0;           // ms
    int32_t monitorWindowX = 0;           // readout window places kept between runs
    int32_t monitorWindowY = 0;
    int32_t witsWindowX = 0;
    int32_t witsWindowY = 0;
    int32_t linkGasWindowX = 0;
    int32_t linkGasWindowY = 0;
    uint8_t reserved383 = 0;
    char integratorFile[264] = {};        // read through IntegratorFileText
    uint8_t baselineIntegrator = 0;
    uint8_t baselineTga = 0;
    float tgaCorrection[20] = {};         // P0..P19; not above 0 counts as 1.0
    uint8_t autoBypass = 0;
    int32_t autoIsoInterval = 0;          // feet, 0 off
    uint8_t customOnCh3 = 0;
    int32_t custWitsWindowX = 0;
    int32_t custWitsWindowY = 0;
    int32_t custWitsLastDepth = 0;        // last depth stored by the custom WITS link
    int32_t surfaceLagTime = 0;           // seconds: 0 or 10..600
    int32_t relayComPort = 0;             // the WITS link's bypass relay
    uint8_t qcAlarm = 0;
    uint8_t totalChromRatios = 0;
    uint8_t reserved758[910] = {};
};
#pragma pack(pop)

static_assert(sizeof(GASMONCFG) == 1668);
static_assert(offsetof(GASMONCFG, hwZero) == 16);
static_assert(offsetof(GASMONCFG, elutionTime) == 28);
static_assert(offsetof(GASMONCFG, c1WindowTime) == 52);
static_assert(offsetof(GASMONCFG, ratio) == 56);
static_assert(offsetof(GASMONCFG, elutionTimeNc5) == 88);
static_assert(offsetof(GASMONCFG, ratioMode) == 92);
static_assert(offsetof(GASMONCFG, maxReadings) == 96);
static_assert(offsetof(GASMONCFG, auxSetting) == 100);
static_assert(offsetof(GASMONCFG, displayOn) == 112);
static_assert(offsetof(GASMONCFG, drift) == 120);
static_assert(offsetof(GASMONCFG, methaneMode) == 156);
static_assert(offsetof(GASMONCFG, gasComPort) == 164);
static_assert(offsetof(GASMONCFG, witsComPort) == 172);
static_assert(offsetof(GASMONCFG, instrumentIp) == 176);
static_assert(offsetof(GASMONCFG, ch3Span) == 184);
static_assert(offsetof(GASMONCFG, calibrationPsi) == 200);
static_assert(offsetof(GASMONCFG, calibrationDate) == 204);
static_assert(offsetof(GASMONCFG, cycleTime) == 224);
static_assert(offsetof(GASMONCFG, tableA) == 232);
static_assert(offsetof(GASMONCFG, tableB) == 264);
static_assert(offsetof(GASMONCFG, sriIntegrator) == 296);
static_assert(offsetof(GASMONCFG, storeCalibration) == 304);
static_assert(offsetof(GASMONCFG, autoTc) == 309);
static_assert(offsetof(GASMONCFG, ch3Zero) == 310);
static_assert(offsetof(GASMONCFG, ch4Zero) == 314);
static_assert(offsetof(GASMONCFG, depthOnAcromag) == 318);
static_assert(offsetof(GASMONCFG, depthChannel) == 320);
static_assert(offsetof(GASMONCFG, offBottomChannel) == 324);
static_assert(offsetof(GASMONCFG, thresholdSet) == 328);
static_assert(offsetof(GASMONCFG, voltageThreshold) == 329);
static_assert(offsetof(GASMONCFG, dvControl) == 333);
static_assert(offsetof(GASMONCFG, witsMaxChars) == 334);
static_assert(offsetof(GASMONCFG, witsTimeOut) == 338);
static_assert(offsetof(GASMONCFG, witsInterval) == 346);
static_assert(offsetof(GASMONCFG, witsBaud) == 350);
static_assert(offsetof(GASMONCFG, witsGasPpm) == 354);
static_assert(offsetof(GASMONCFG, channelTimeOut) == 355);
static_assert(offsetof(GASMONCFG, monitorWindowX) == 359);
static_assert(offsetof(GASMONCFG, witsWindowX) == 367);
static_assert(offsetof(GASMONCFG, linkGasWindowX) == 375);
static_assert(offsetof(GASMONCFG, linkGasWindowY) == 379);
static_assert(offsetof(GASMONCFG, integratorFile) == 384);
static_assert(offsetof(GASMONCFG, baselineIntegrator) == 648);
static_assert(offsetof(GASMONCFG, baselineTga) == 649);
static_assert(offsetof(GASMONCFG, tgaCorrection) == 650);
static_assert(offsetof(GASMONCFG, autoBypass) == 730);
static_assert(offsetof(GASMONCFG, autoIsoInterval) == 731);
static_assert(offsetof(GASMONCFG, customOnCh3) == 735);
static_assert(offsetof(GASMONCFG, custWitsWindowX) == 736);
static_assert(offsetof(GASMONCFG, custWitsWindowY) == 740);
static_assert(offsetof(GASMONCFG, custWitsLastDepth) == 744);
static_assert(offsetof(GASMONCFG, surfaceLagTime) == 748);
static_assert(offsetof(GASMONCFG, relayComPort) == 752);
static_assert(offsetof(GASMONCFG, qcAlarm) == 756);
static_assert(offsetof(GASMONCFG, totalChromRatios) == 757);

// The two texts of the record, never read beyond their fields: a file may hold them without
// the terminating zero.
inline std::string_view CalibrationDateText(const GASMONCFG& record)
{
    return FixedText(record.calibrationDate);
}

inline std::string_view IntegratorFileText(const GASMONCFG& record)
{
    return FixedText(record.integratorFile);
}

// Valid when both COM ports are in their ranges; the readers rely on nothing else.
bool IsValidGasMonCfg(const GASMONCFG& record);
// The record the reader writes in place of an invalid one.
GASMONCFG RepairedGasMonCfg();
// A new well keeps the instrument settings but none of the calibration of the last one.
void ClearCalibrationForNewWell(GASMONCFG& record);
