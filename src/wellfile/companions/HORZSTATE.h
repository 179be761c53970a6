#pragma once

#include <cstddef>
#include <cstdint>

// The horizontal view's state file, base name + ".hor": 157018 bytes, no header, always read and
// written whole. Settings carry the names of the setup dialog's captions ("Logrithmic Gas" is
// spelled as the dialog spells it); integers little-endian, switches one byte (or four where an
// int32 is given), texts NUL-terminated and NUL-padded, unused bytes 0.

// One stretch of the lateral: its TVD and MD range, the scale the view worked out for it, its dip
// and fault offsets. An entry is valid when its Start MD is above 0; valid entries come first.
#pragma pack(push, 1)
struct HORZSECTION {
    float startTvd = 0;                   // "Start TVD", feet
    float endTvd = 0;                     // "End TVD"
    float startMd = 0;                    // "Start MD"; 0 marks an empty entry
    float endMd = 0;                      // "End MD"
    float verticalScale = 0;              // pixels per foot of TVD, worked out by the view
    int32_t endX = 0;                     // view-image x where the section ends
    float unused24 = 0;
    float dip = 0;                        // "Dip ": degrees below 20, else feet per mile
    float verticalSectionSpan = 0;        // vertical section at End MD less that at Start MD
    float faultOffset = 0;                // "Fault Offset", feet
    float totalFaultOffset = 0;           // "Total Fault Offset"
    uint8_t unused44[12] = {};
};

// One lithology pattern placed on the view at an MD and TVD. Entries in use are packed first.
struct HORZSTAMP {
    uint16_t pattern = 0;                 // 1 to 22; 0 marks an empty entry
    int16_t tvd = 0;                      // feet
    uint16_t md = 0;                      // feet
    uint8_t onWellTrack = 0;              // "Draw Lithology on Well Track" when it was placed
    int32_t verticalOffset = 0;           // pixels below the well path or the lithology strip
    uint8_t unused11[9] = {};
};

struct HORZSTATE {
    static constexpr int kSections = 30;
    static constexpr int kLegacySections = 10;
    static constexpr int kStamps = 775;

    char anchorGammaFile[260] = {};       // "Anchor Gamma File (tvd)": a .dvc path
    char targetGammaFile[260] = {};       // "Target Gamma File (tvd)"
    char targetHorizontalFile[260] = {};  // "Target Horizontal File": a .trg path
    float regionalDip = 0;                // "Regional Dip ( ft/mile or degrees (less than 20) )"
    int32_t reserved784 = 0;
    int32_t drawFrom = 0;                 // "Draw From (depth)": TVD in feet, 0 automatic
    int32_t targetOffsetKb = 0;           // "Target Offset Kb", feet, 0 none
    int32_t anchorOffsetKb = 0;           // "Anchor  Offset KB"
    uint8_t scaleForced = 0;              // 1 from the setup dialog, or a view forcing its scale
    uint8_t gammaOnWellTrackOff = 0;      // 1 while "Draw Gamma  On Well Track" is unchecked
    uint8_t unused802[6] = {};
    float scaling = 0;                    // "Scaling": pixels per foot of MD, 1.0, 2.0 or 5.0
    uint8_t unused812[140] = {};
    int32_t drawLithologyOverlay = 0;     // "Draw Lithology Overlay"
    int32_t saveAsImageFile = 0;          // "Save as Image File": 0 none, 1 BMP, 2 JPG, 3 TIF, 4 PNG
    int32_t fillBehindGas = 0;            // "Fill Behind Gas"
    int32_t rateScale = 0;                // "Rate Scale": 1-based item of "1-2.5" .. "1-50"
    int32_t gasScale = 0;                 // "Gas Scale": 1-based item of "1-100" .. "1-10000"
    int32_t gammaScale = 0;               // "Gamma Scale": 1-based item of "1-25" .. "1-1500"
    uint8_t unused976[8] = {};
    uint8_t blockedRop = 0;               // "Blocked ROP"
    uint8_t drawRates = 0;                // "Draw Rates"
    uint8_t drawGas = 0;                  // "Draw Gas"
    uint8_t drawGamma = 0;                // "Draw Gamma"
    uint8_t drawDescriptions = 0;         // "Draw Descriptions"
    uint8_t drawMemos = 0;                // "Draw Memos"
    int32_t numberOfGases = 0;            // "Number of Gases", 0 to 7
    HORZSECTION sections[kSections] = {};
    uint8_t unused2674[137820] = {};
    HORZSTAMP stamps[kStamps] = {};
    int32_t horizontalOffset = 0;         // view-image x shown at the left margin
    uint8_t drawShows = 0;                // "Draw Shows"
    uint8_t drawHeader = 0;               // "Draw Header"
    uint8_t drawLithologyOnWellTrack = 0; // "Draw Lithology on Well Track"
    uint16_t stampCount = 0;
    uint8_t unused156003[2] = {};
    uint16_t reserved156005 = 0;
    // Older files kept ten sections here; reading moves them into the table above.
    HORZSECTION legacySections[kLegacySections] = {};
    uint8_t logrithmicGas = 0;            // "Logrithmic Gas"
    uint8_t logarithmicRop = 0;           // "Logarithmic ROP"
    uint8_t logarithmicGamma = 0;         // "Logarithmic Gamma"
    uint8_t reserved156570 = 0;
    uint8_t fillBehindTargetGamma = 0;    // "Fill Behind Target Gamma"
    uint8_t drawWrtGamma = 0;             // "Draw WRT Gamma"
    uint8_t drawLithInOrderEntered = 0;   // "Draw Lith In Order Entered"
    int32_t highliteTargetGammaBelow = 0; // "Highlite Target Gamma Below": API, 0 off
    uint8_t drawCustomTracks = 0;         // "Draw Custom Tracks"
    uint8_t useVerticalGasScales = 0;     // "Use Vertical Gas Scales"
    int32_t sectionCount = 0;             // valid entries of the section table
    uint8_t unused156584 = 0;
    uint8_t useMultipleTargetGammas = 0;  // "Use Multiple Target Gamma's"
    uint8_t drawLithPics = 0;             // "Draw Lith Pics"
    uint8_t drawTextInOwnTrack = 0;       // "Draw Text in Own Track"
    int32_t numberOfTextBlocks = 0;       // "Number of Text Blocks", 1 to 20
    uint8_t hidePForPictures = 0;         // "Hide 'P' for Pictures"
    // 1 once the user fixed "Draw From (depth)"; while 0 the build may choose it itself.
    uint8_t drawFromFixed = 0;
    uint8_t unused156594[424] = {};
};
#pragma pack(pop)

static_assert(sizeof(HORZSECTION) == 56);
static_assert(offsetof(HORZSECTION, startTvd) == 0);
static_assert(offsetof(HORZSECTION, endTvd) == 4);
static_assert(offsetof(HORZSECTION, startMd) == 8);
static_assert(offsetof(HORZSECTION, endMd) == 12);
static_assert(offsetof(HORZSECTION, verticalScale) == 16);
static_assert(offsetof(HORZSECTION, endX) == 20);
static_assert(offsetof(HORZSECTION, dip) == 28);
static_assert(offsetof(HORZSECTION, verticalSectionSpan) == 32);
static_assert(offsetof(HORZSECTION, faultOffset) == 36);
static_assert(offsetof(HORZSECTION, totalFaultOffset) == 40);

static_assert(sizeof(HORZSTAMP) == 20);
static_assert(offsetof(HORZSTAMP, tvd) == 2);
static_assert(offsetof(HORZSTAMP, md) == 4);
static_assert(offsetof(HORZSTAMP, onWellTrack) == 6);
static_assert(offsetof(HORZSTAMP, verticalOffset) == 7);

static_assert(sizeof(HORZSTATE) == 157018);
static_assert(offsetof(HORZSTATE, anchorGammaFile) == 0);
static_assert(offsetof(HORZSTATE, targetGammaFile) == 260);
static_assert(offsetof(HORZSTATE, targetHorizontalFile) == 520);
static_assert(offsetof(HORZSTATE, regionalDip) == 780);
static_assert(offsetof(HORZSTATE, reserved784) == 784);
static_assert(offsetof(HORZSTATE, drawFrom) == 788);
static_assert(offsetof(HORZSTATE, targetOffsetKb) == 792);
static_assert(offsetof(HORZSTATE, anchorOffsetKb) == 796);
static_assert(offsetof(HORZSTATE, scaleForced) == 800);
static_assert(offsetof(HORZSTATE, gammaOnWellTrackOff) == 801);
static_assert(offsetof(HORZSTATE, unused802) == 802);
static_assert(offsetof(HORZSTATE, scaling) == 808);
static_assert(offsetof(HORZSTATE, unused812) == 812);
static_assert(offsetof(HORZSTATE, drawLithologyOverlay) == 952);
static_assert(offsetof(HORZSTATE, saveAsImageFile) == 956);
static_assert(offsetof(HORZSTATE, fillBehindGas) == 960);
static_assert(offsetof(HORZSTATE, rateScale) == 964);
static_assert(offsetof(HORZSTATE, gasScale) == 968);
static_assert(offsetof(HORZSTATE, gammaScale) == 972);
static_assert(offsetof(HORZSTATE, unused976) == 976);
static_assert(offsetof(HORZSTATE, blockedRop) == 984);
static_assert(offsetof(HORZSTATE, drawRates) == 985);
static_assert(offsetof(HORZSTATE, drawGas) == 986);
static_assert(offsetof(HORZSTATE, drawGamma) == 987);
static_assert(offsetof(HORZSTATE, drawDescriptions) == 988);
static_assert(offsetof(HORZSTATE, drawMemos) == 989);
static_assert(offsetof(HORZSTATE, numberOfGases) == 990);
static_assert(offsetof(HORZSTATE, sections) == 994);
static_assert(offsetof(HORZSTATE, unused2674) == 2674);
static_assert(offsetof(HORZSTATE, stamps) == 140494);
static_assert(offsetof(HORZSTATE, horizontalOffset) == 155994);
static_assert(offsetof(HORZSTATE, drawShows) == 155998);
static_assert(offsetof(HORZSTATE, drawHeader) == 155999);
static_assert(offsetof(HORZSTATE, drawLithologyOnWellTrack) == 156000);
static_assert(offsetof(HORZSTATE, stampCount) == 156001);
static_assert(offsetof(HORZSTATE, unused156003) == 156003);
static_assert(offsetof(HORZSTATE, reserved156005) == 156005);
static_assert(offsetof(HORZSTATE, legacySections) == 156007);
static_assert(offsetof(HORZSTATE, logrithmicGas) == 156567);
static_assert(offsetof(HORZSTATE, logarithmicRop) == 156568);
static_assert(offsetof(HORZSTATE, logarithmicGamma) == 156569);
static_assert(offsetof(HORZSTATE, reserved156570) == 156570);
static_assert(offsetof(HORZSTATE, fillBehindTargetGamma) == 156571);
static_assert(offsetof(HORZSTATE, drawWrtGamma) == 156572);
static_assert(offsetof(HORZSTATE, drawLithInOrderEntered) == 156573);
static_assert(offsetof(HORZSTATE, highliteTargetGammaBelow) == 156574);
static_assert(offsetof(HORZSTATE, drawCustomTracks) == 156578);
static_assert(offsetof(HORZSTATE, useVerticalGasScales) == 156579);
static_assert(offsetof(HORZSTATE, sectionCount) == 156580);
static_assert(offsetof(HORZSTATE, unused156584) == 156584);
static_assert(offsetof(HORZSTATE, useMultipleTargetGammas) == 156585);
static_assert(offsetof(HORZSTATE, drawLithPics) == 156586);
static_assert(offsetof(HORZSTATE, drawTextInOwnTrack) == 156587);
static_assert(offsetof(HORZSTATE, numberOfTextBlocks) == 156588);
static_assert(offsetof(HORZSTATE, hidePForPictures) == 156592);
static_assert(offsetof(HORZSTATE, drawFromFixed) == 156593);
static_assert(offsetof(HORZSTATE, unused156594) == 156594);
