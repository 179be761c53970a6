#pragma once

#include <cstddef>
#include <cstdint>

#include "wellfile/settings/ELOGLITHSETUP.h"

// The per-well settings record, base name + ".cfg": 5269 bytes, little-endian, no padding, read
// and written whole. A file of any other size is not a settings file. Integers are 32-bit; flags
// are one byte (0 off, 1 on). Fields that only another subsystem interprets are named for that
// subsystem and their offset; unnamed ranges are kept as bytes, so every read-modify-write carries
// them through unchanged. Every member is zero by default: a cleared record is WELLSETTINGS{}.
#pragma pack(push, 1)
struct OFFSETWELLSLOT {
    int32_t depthShift = 0;
    int32_t active = 0;                   // 1 for the slot last used
    char path[260] = {};                  // the offset well's main record file
};

struct CURVEFILEENTRY {
    int32_t depthShift = 0;
    uint8_t reserved4[265] = {};
};

struct WELLSETTINGS {
    int32_t scaleMode = 0;                // 1..4
    int32_t rateLineStyle = 0;            // 1 point to point, else blocked
    int32_t gasLineStyle = 0;             // 1 point to point, else blocked
    int32_t ratesInFeetPerHour = 0;       // "Ft Per Hr"
    int32_t lagDepth = 0;                 // written when drilling mode stops
    int32_t lastDstWrittenAsText = 0;     // "&Save Reports As Text" has written DSTs up to it
    int32_t lastShowWrittenAsText = 0;    // and shows up to this number
    uint8_t reserved28[8] = {};
    int32_t gasEntryValue = 0;
    uint8_t reserved40[8] = {};
    int32_t logarithmicGasScales = 0;     // "Logarithmic Gas Scales"
    int32_t viewTopDepth = 0;             // written at shutdown, restored at opening
    int32_t chromatographPercent = 0;     // 1 percent ("Percent"), else units
    uint8_t hotwireDisplay = 0;           // "&Hotwire": the total gas is the measured total
    uint8_t drillingModeOn = 0;
    uint8_t reserved62[4] = {};
    int32_t lastBackupDepth = 0;          // depth of the last full backup while drilling
    int32_t lagAlarmIntervalFt = 0;       // feet, 0 off
    int32_t strokesFromWits = 0;          // pump strokes come from the WITS feed
    int32_t drawTopsLine = 0;             // "Draw Tops Line"
    int32_t offsetWellSetting = 0;
    int32_t depthSwitchDelay = 0;         // "Delay (anti-bounce)"; never negative
    uint8_t reserved90[30] = {};
    int32_t curveFileValue = 0;
    int32_t curveOption = 0;              // belongs to the curve file named at +129
    uint8_t reserved128 = 0;
    char curveFileName[260] = {};         // the e-log curve file (".dvc")
    uint8_t reserved389[4] = {};          // cleared with +120..+388 for a new well
    // Five further curve entries of 269 bytes from +393, each led by its depth shift; the last
    // ends where the offset wells begin.
    CURVEFILEENTRY furtherCurveFiles[4] = {};
    int32_t sixthCurveFileShift = 0;
    uint8_t reserved1473[261] = {};
    OFFSETWELLSLOT offsetWells[6] = {};
    int32_t schemeIndex = 0;
    int32_t fiveFootRatesOnOneInch = 0;   // "5 Ft Rates On 1 Inch"
    float rateHighlightBelow = 0;         // minutes per foot
    uint8_t reserved3354[16] = {};
    int32_t backupDriveSetting = 0;
    int32_t alternateFormat = 0;          // "Alternate Format"
    int32_t rememberedPrintStartDepth = 0; // feet; the next print proposes to start here
    int32_t gammaScaleIndex = 0;          // also read by the double-click actions
    int32_t gasMonitorOn = 0;
    int32_t rateScaleIndex = 0;           // 0..2
    uint8_t totalGasAsPercent = 0;        // "Draw TG as %"
    uint8_t reserved3395[250] = {};
    char backupDrive[6] = {};             // e.g. "C:\"
    int32_t newWellValue3651 = 0;
    int32_t onBottomSwitchMode = 0;       // always 2
    int32_t markLagDepth = 0;             // "Mark Lag Depth On Log"
    int32_t witsComPort = 0;              // the gas monitor settings' WITS port, copied
    int32_t witsLinkOn = 0;               // the WITS link ran when drilling mode last stopped
    uint8_t witsDrillingBlock[256] = {};
    int32_t gasSystem = 0;                // 0..15; -1 none
    int32_t remoteMonitorOn = 0;
    uint8_t reserved3935[4] = {};
    int32_t witsPollingMode = 0;          // 1 request and reply, 0 time based
    int32_t useWitsDepth = 0;             // "Use Wits Depth"
    int32_t showSurveyData = 0;           // "Show Survey Data on Log"
    uint8_t sendTotalGasAsPercent = 0;    // "Send TG to EDR as %"
    uint8_t sandShaleOnly = 0;            // "Sand and Shale Only"
    uint8_t lasGasPpmInSendFile = 0;      // "LAS Gas Is PPM In Send File"
    uint8_t shaleOnLeft = 0;              // "Shale On Left"
    uint8_t printAll = 0;                 // "Print All": print the whole well from its top
    uint8_t monitorWitsErrors = 0;        // "Monitor Wits Errors", site profile 15 only
    int32_t logarithmicRateScale = 0;     // "Logarithmic Rate Scale"
    uint8_t customTracksStartUnchecked = 0; // site profile 37: setup starts with them off
    uint8_t reserved3962 = 0;
    uint8_t witsUpdate = 0;
    uint8_t combineIc4Nc4 = 0;            // "Combine IC4 And NC4"
    uint8_t reserved3965 = 0;
    int32_t slideRpmThreshold = 0;        // slower rotation marks a foot as slid
    uint8_t profile25Variant = 0;         // site profile 25: its colours, header and curve tracks
    uint8_t reserved3971[4] = {};
    uint8_t interpolateTvdInLas = 0;      // "Interpolate TVD in LAS File"
    uint8_t displayOption3976 = 0;
    uint8_t useWitsGas = 0;               // "Use Wits Gas"
    int32_t linearGasScales = 0;          // "Linear Gas Scales"
    int32_t co2ScaleCode = 0;             // 1..5
    char viewText[100] = {};              // written at shutdown, taken over at opening
    char selectedCustomView[40] = {};     // file name of the custom track view last saved or chosen
    char horizontalViewName[40] = {};     // the horizontal view's current saved view, "<name>.hor"
    char lasViewName[80] = {};            // the custom LAS view last chosen or saved, "<name>.cfg"
    char copyToFolder[260] = {};          // of the transfer functions
    int32_t quickViewBarPosition[2] = {}; // x, y
    uint8_t reserved4514 = 0;
    uint8_t sendTopsFile = 0;             // "Send Tops File"
    uint8_t reverseRop = 0;               // "Reverse ROP"
    uint8_t sendConfigFile = 0;           // "Send Config File"
    uint8_t sendLasFile = 0;              // "Send LAS File"
    uint8_t sendPictures = 0;             // "Send  Pictures"
    int32_t windowRect[4] = {};           // left, top, width, height, written at shutdown
    uint8_t reserved4536[4] = {};
    int32_t kopDepth = 0;
    uint8_t reserved4544[4] = {};
    int32_t customTracksEnabled = 0;      // "Enable Custom Tracks"
    int32_t displayValue4552 = 0;         // 50 at every opening
    int32_t sendHorizontalConfigFile = 0; // "Send Horz Config File"
    int32_t currentDepth = 0;             // end depth, written at shutdown
    uint8_t hideShortReports = 0;         // "Hide Short Reports"
    uint8_t reserved4565 = 0;
    uint8_t unmannedMode = 0;             // "Unmanned ( Auto Correct Depth)"
    uint8_t openingOption4567 = 0;
    uint8_t sendTotalGasToEdr = 0;        // "Send  Total Gas To EDR"
    uint8_t customWitsOn = 0;             // drilling mode starts the custom WITS link
    uint8_t reserved4570[4] = {};
    uint8_t reverseCo2Curve = 0;          // "Reverse Co2 Curve"
    uint8_t reserved4575[30] = {};
    uint8_t secondVeryFastRop = 0;        // on: no lag update while circulating
    uint8_t veryFastRop = 0;              // "Very Fast ROP"
    uint8_t combineShalesInLas = 0;       // "Combine Shales In LAS File"
    uint8_t drawPpmScale = 0;             // "Draw PPM Scale"
    uint8_t headerStampOption = 0;
    // The 56-byte live-update block, +4610..+4665.
    int32_t liveUpdateIntervalFt = 0;     // at least 2
    uint8_t reserved4614[4] = {};
    uint8_t liveUpdate = 0;               // copy changed well files to the live-update folder
    uint8_t liveUpdateKinds[10] = {};
    uint8_t reserved4629[37] = {};
    // The From depth of the last mud-log import made with a stored configuration; the WITS
    // sender raises it to the deepest XRF sample it has sent.
    int32_t lastImportStartDepth = 0;
    uint8_t sendColourFile = 0;           // "Send Color File"
    uint8_t memoOnConnectionClick = 0;    // "Create Memo On Conn Click"
    float gammaSensorOffsetFt = 0;        // feet from the bit to the gamma sensor
    uint8_t witsDepthFromDongle = 0;      // "Wits Depth From Dongle"
    int32_t hardnessLabel = 0;            // written by the scheme editor
    uint8_t disableAutoSlide = 0;         // "Disable Auto Slide"
    uint8_t reserved4682[8] = {};
    int16_t importedFootage = 0;
    uint8_t reserved4692[2] = {};
    uint8_t reserved4694[8] = {};
    int32_t fileStartDepth = 0;           // written at shutdown
    float resistivityLagFt = 0;           // "RT Res Lag ( Ft from Bit)"
    int32_t noteDialogPosition[2] = {};   // screen x, y; 10 or less: not set
    char defaultLithology[48] = {};       // "Set As default" of the lithology entry
    uint8_t customLas = 0;                // "Custom LAS"
    uint8_t sendLithologyToEdr = 0;       // "Send Lith To EDR"
    uint8_t airDrilling = 0;              // "Air Drilling"
    uint8_t alternateSurveyPosition = 0;  // "Use Alternate Survey Position"
    uint8_t optionTakenAtOpening = 0;
    int32_t openingClearedValue4771 = 0;
    uint8_t headerVariant = 0;            // of site profile 17
    uint8_t descriptionColumnSurveys = 0; // "Use Description Column For Surveys on One Inch Log "
    uint8_t downtimeOnZeroPumpPressure = 0; // "Enable Down Time On 0 PP"
    uint8_t headerTypeLabel = 0;          // "Print Type label In Header"
    uint8_t reserved4779[2] = {};
    ELOGLITHSETUP elogLithologyRanges;    // the e-log lithology windows
    uint8_t reserved5001 = 0;
    uint8_t sendChromatographToEdr = 0;   // "Send Chromat GasTo EDR"
    int32_t newWellValue5003 = 0;
    uint8_t morningReportOptions[2] = {};
    uint8_t secondAlternateFormat = 0;
    uint8_t linkSetupOption5010 = 0;
    uint8_t alternateGasGrid = 0;
    uint8_t c5PlusOption = 0;             // "C5_PLUS", a box nothing checks
    int32_t siteProfile = 0;              // the profile the record was written under
    uint8_t reserved5017 = 0;
    uint8_t displayOptions5018[2] = {};
    uint8_t spanishHeader = 0;            // "Use Spanish Header"
    uint8_t sendXrfToEdr = 0;             // "Send XRF To EDR"
    uint8_t profile136HeaderVariant = 0;
    int32_t maxWobScale = 0;              // "Max WOB Scale"
    uint8_t reserved5027[242] = {};
};
#pragma pack(pop)

// Sets the depth shift of all six curve entries to 0.
void ResetCurveFileShifts(WELLSETTINGS& settings);

// The per-kind live-update flags every well opening turns on (the others keep their choice).
void SetOpeningLiveUpdateKinds(WELLSETTINGS& settings);

// A freshly built record: the defaults of every field that has one, the line styles those of
// the current display. The variants of particular site profiles are the caller's.
WELLSETTINGS DefaultWellSettings(int32_t rateLineStyle, int32_t gasLineStyle);

static_assert(sizeof(OFFSETWELLSLOT) == 268);
static_assert(sizeof(WELLSETTINGS) == 5269);
static_assert(offsetof(WELLSETTINGS, scaleMode) == 0);
static_assert(offsetof(WELLSETTINGS, rateLineStyle) == 4);
static_assert(offsetof(WELLSETTINGS, gasLineStyle) == 8);
static_assert(offsetof(WELLSETTINGS, ratesInFeetPerHour) == 12);
static_assert(offsetof(WELLSETTINGS, lagDepth) == 16);
static_assert(offsetof(WELLSETTINGS, lastDstWrittenAsText) == 20);
static_assert(offsetof(WELLSETTINGS, lastShowWrittenAsText) == 24);
static_assert(offsetof(WELLSETTINGS, gasEntryValue) == 36);
static_assert(offsetof(WELLSETTINGS, logarithmicGasScales) == 48);
static_assert(offsetof(WELLSETTINGS, viewTopDepth) == 52);
static_assert(offsetof(WELLSETTINGS, chromatographPercent) == 56);
static_assert(offsetof(WELLSETTINGS, hotwireDisplay) == 60);
static_assert(offsetof(WELLSETTINGS, drillingModeOn) == 61);
static_assert(offsetof(WELLSETTINGS, lastBackupDepth) == 66);
static_assert(offsetof(WELLSETTINGS, lagAlarmIntervalFt) == 70);
static_assert(offsetof(WELLSETTINGS, strokesFromWits) == 74);
static_assert(offsetof(WELLSETTINGS, drawTopsLine) == 78);
static_assert(offsetof(WELLSETTINGS, offsetWellSetting) == 82);
static_assert(offsetof(WELLSETTINGS, depthSwitchDelay) == 86);
static_assert(offsetof(WELLSETTINGS, curveFileValue) == 120);
static_assert(offsetof(WELLSETTINGS, curveOption) == 124);
static_assert(offsetof(WELLSETTINGS, curveFileName) == 129);
static_assert(offsetof(WELLSETTINGS, reserved389) == 389);
static_assert(sizeof(CURVEFILEENTRY) == 269);
static_assert(offsetof(WELLSETTINGS, furtherCurveFiles) == 124 + 269);
static_assert(offsetof(WELLSETTINGS, sixthCurveFileShift) == 124 + 5 * 269);
static_assert(offsetof(WELLSETTINGS, offsetWells) == 1734);
static_assert(offsetof(WELLSETTINGS, schemeIndex) == 3342);
static_assert(offsetof(WELLSETTINGS, fiveFootRatesOnOneInch) == 3346);
static_assert(offsetof(WELLSETTINGS, rateHighlightBelow) == 3350);
static_assert(offsetof(WELLSETTINGS, backupDriveSetting) == 3370);
static_assert(offsetof(WELLSETTINGS, alternateFormat) == 3374);
static_assert(offsetof(WELLSETTINGS, rememberedPrintStartDepth) == 3378);
static_assert(offsetof(WELLSETTINGS, gammaScaleIndex) == 3382);
static_assert(offsetof(WELLSETTINGS, gasMonitorOn) == 3386);
static_assert(offsetof(WELLSETTINGS, rateScaleIndex) == 3390);
static_assert(offsetof(WELLSETTINGS, totalGasAsPercent) == 3394);
static_assert(offsetof(WELLSETTINGS, reserved3395) == 3395);
static_assert(offsetof(WELLSETTINGS, backupDrive) == 3645);
static_assert(offsetof(WELLSETTINGS, newWellValue3651) == 3651);
static_assert(offsetof(WELLSETTINGS, onBottomSwitchMode) == 3655);
static_assert(offsetof(WELLSETTINGS, markLagDepth) == 3659);
static_assert(offsetof(WELLSETTINGS, witsComPort) == 3663);
static_assert(offsetof(WELLSETTINGS, witsLinkOn) == 3667);
static_assert(offsetof(WELLSETTINGS, witsDrillingBlock) == 3671);
static_assert(offsetof(WELLSETTINGS, gasSystem) == 3927);
static_assert(offsetof(WELLSETTINGS, remoteMonitorOn) == 3931);
static_assert(offsetof(WELLSETTINGS, witsPollingMode) == 3939);
static_assert(offsetof(WELLSETTINGS, useWitsDepth) == 3943);
static_assert(offsetof(WELLSETTINGS, showSurveyData) == 3947);
static_assert(offsetof(WELLSETTINGS, sendTotalGasAsPercent) == 3951);
static_assert(offsetof(WELLSETTINGS, sandShaleOnly) == 3952);
static_assert(offsetof(WELLSETTINGS, lasGasPpmInSendFile) == 3953);
static_assert(offsetof(WELLSETTINGS, shaleOnLeft) == 3954);
static_assert(offsetof(WELLSETTINGS, printAll) == 3955);
static_assert(offsetof(WELLSETTINGS, monitorWitsErrors) == 3956);
static_assert(offsetof(WELLSETTINGS, logarithmicRateScale) == 3957);
static_assert(offsetof(WELLSETTINGS, customTracksStartUnchecked) == 3961);
static_assert(offsetof(WELLSETTINGS, witsUpdate) == 3963);
static_assert(offsetof(WELLSETTINGS, combineIc4Nc4) == 3964);
static_assert(offsetof(WELLSETTINGS, slideRpmThreshold) == 3966);
static_assert(offsetof(WELLSETTINGS, profile25Variant) == 3970);
static_assert(offsetof(WELLSETTINGS, interpolateTvdInLas) == 3975);
static_assert(offsetof(WELLSETTINGS, displayOption3976) == 3976);
static_assert(offsetof(WELLSETTINGS, useWitsGas) == 3977);
static_assert(offsetof(WELLSETTINGS, linearGasScales) == 3978);
static_assert(offsetof(WELLSETTINGS, co2ScaleCode) == 3982);
static_assert(offsetof(WELLSETTINGS, viewText) == 3986);
static_assert(offsetof(WELLSETTINGS, selectedCustomView) == 4086);
static_assert(offsetof(WELLSETTINGS, horizontalViewName) == 4126);
static_assert(offsetof(WELLSETTINGS, lasViewName) == 4166);
static_assert(offsetof(WELLSETTINGS, copyToFolder) == 4246);
static_assert(offsetof(WELLSETTINGS, quickViewBarPosition) == 4506);
static_assert(offsetof(WELLSETTINGS, sendTopsFile) == 4515);
static_assert(offsetof(WELLSETTINGS, reverseRop) == 4516);
static_assert(offsetof(WELLSETTINGS, sendConfigFile) == 4517);
static_assert(offsetof(WELLSETTINGS, sendLasFile) == 4518);
static_assert(offsetof(WELLSETTINGS, sendPictures) == 4519);
static_assert(offsetof(WELLSETTINGS, windowRect) == 4520);
static_assert(offsetof(WELLSETTINGS, kopDepth) == 4540);
static_assert(offsetof(WELLSETTINGS, customTracksEnabled) == 4548);
static_assert(offsetof(WELLSETTINGS, displayValue4552) == 4552);
static_assert(offsetof(WELLSETTINGS, sendHorizontalConfigFile) == 4556);
static_assert(offsetof(WELLSETTINGS, currentDepth) == 4560);
static_assert(offsetof(WELLSETTINGS, hideShortReports) == 4564);
static_assert(offsetof(WELLSETTINGS, unmannedMode) == 4566);
static_assert(offsetof(WELLSETTINGS, openingOption4567) == 4567);
static_assert(offsetof(WELLSETTINGS, sendTotalGasToEdr) == 4568);
static_assert(offsetof(WELLSETTINGS, customWitsOn) == 4569);
static_assert(offsetof(WELLSETTINGS, reverseCo2Curve) == 4574);
static_assert(offsetof(WELLSETTINGS, secondVeryFastRop) == 4605);
static_assert(offsetof(WELLSETTINGS, veryFastRop) == 4606);
static_assert(offsetof(WELLSETTINGS, combineShalesInLas) == 4607);
static_assert(offsetof(WELLSETTINGS, drawPpmScale) == 4608);
static_assert(offsetof(WELLSETTINGS, headerStampOption) == 4609);
static_assert(offsetof(WELLSETTINGS, liveUpdateIntervalFt) == 4610);
static_assert(offsetof(WELLSETTINGS, reserved4614) == 4614);
static_assert(offsetof(WELLSETTINGS, liveUpdate) == 4618);
static_assert(offsetof(WELLSETTINGS, liveUpdateKinds) == 4619);
static_assert(offsetof(WELLSETTINGS, reserved4629) == 4629);
static_assert(offsetof(WELLSETTINGS, lastImportStartDepth) == 4666);
static_assert(offsetof(WELLSETTINGS, sendColourFile) == 4670);
static_assert(offsetof(WELLSETTINGS, memoOnConnectionClick) == 4671);
static_assert(offsetof(WELLSETTINGS, gammaSensorOffsetFt) == 4672);
static_assert(offsetof(WELLSETTINGS, witsDepthFromDongle) == 4676);
static_assert(offsetof(WELLSETTINGS, hardnessLabel) == 4677);
static_assert(offsetof(WELLSETTINGS, disableAutoSlide) == 4681);
static_assert(offsetof(WELLSETTINGS, importedFootage) == 4690);
static_assert(offsetof(WELLSETTINGS, reserved4692) == 4692);
static_assert(offsetof(WELLSETTINGS, fileStartDepth) == 4702);
static_assert(offsetof(WELLSETTINGS, resistivityLagFt) == 4706);
static_assert(offsetof(WELLSETTINGS, noteDialogPosition) == 4710);
static_assert(offsetof(WELLSETTINGS, defaultLithology) == 4718);
static_assert(offsetof(WELLSETTINGS, customLas) == 4766);
static_assert(offsetof(WELLSETTINGS, sendLithologyToEdr) == 4767);
static_assert(offsetof(WELLSETTINGS, airDrilling) == 4768);
static_assert(offsetof(WELLSETTINGS, alternateSurveyPosition) == 4769);
static_assert(offsetof(WELLSETTINGS, optionTakenAtOpening) == 4770);
static_assert(offsetof(WELLSETTINGS, openingClearedValue4771) == 4771);
static_assert(offsetof(WELLSETTINGS, headerVariant) == 4775);
static_assert(offsetof(WELLSETTINGS, descriptionColumnSurveys) == 4776);
static_assert(offsetof(WELLSETTINGS, downtimeOnZeroPumpPressure) == 4777);
static_assert(offsetof(WELLSETTINGS, headerTypeLabel) == 4778);
static_assert(offsetof(WELLSETTINGS, elogLithologyRanges) == 4781);
static_assert(offsetof(WELLSETTINGS, reserved5001) == 5001);
static_assert(offsetof(WELLSETTINGS, sendChromatographToEdr) == 5002);
static_assert(offsetof(WELLSETTINGS, newWellValue5003) == 5003);
static_assert(offsetof(WELLSETTINGS, morningReportOptions) == 5007);
static_assert(offsetof(WELLSETTINGS, secondAlternateFormat) == 5009);
static_assert(offsetof(WELLSETTINGS, linkSetupOption5010) == 5010);
static_assert(offsetof(WELLSETTINGS, alternateGasGrid) == 5011);
static_assert(offsetof(WELLSETTINGS, c5PlusOption) == 5012);
static_assert(offsetof(WELLSETTINGS, siteProfile) == 5013);
static_assert(offsetof(WELLSETTINGS, reserved5017) == 5017);
static_assert(offsetof(WELLSETTINGS, displayOptions5018) == 5018);
static_assert(offsetof(WELLSETTINGS, spanishHeader) == 5020);
static_assert(offsetof(WELLSETTINGS, sendXrfToEdr) == 5021);
static_assert(offsetof(WELLSETTINGS, profile136HeaderVariant) == 5022);
static_assert(offsetof(WELLSETTINGS, maxWobScale) == 5023);
static_assert(offsetof(WELLSETTINGS, reserved5027) == 5027);
