#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The WITS chart's layout of one well, base name + ".wfg" in the well folder, and the named
// views in the data folder's "views/": exactly 3,664 bytes, little-endian, written whole.
// Four charts side by side, each of up to six curves; the positions and scales in a chart entry
// are derived again from the blocks and the ranges whenever the file is loaded.
inline constexpr int kWitsCharts = 4;
inline constexpr int kWitsCurves = 6;
inline constexpr int kWitsLabelBytes = 20; // 19 characters and the closing zero

#pragma pack(push, 1)
struct WITSCHARTENTRY {
    float pixelsPerUnit[kWitsCurves] = {};
    float minimum[kWitsCurves] = {};
    float maximum[kWitsCurves] = {};
    int32_t leftX = 0;                    // in the chart image
    int32_t rightX = 0;
    int32_t originX = 0;                  // where the curves start, the left x
    float blockWidth = 0;                 // pixels
    int32_t blockCount = 0;
    int32_t direction[kWitsCurves] = {};  // 1 minimum at the left, 0 reversed
    uint32_t colour[kWitsCurves] = {};    // 0x00BBGGRR
    int32_t penWidth[kWitsCurves] = {};
    uint8_t reserved164[24] = {};
    int16_t dataItem[kWitsCurves] = {};   // WitsItem; 0 no curve
    uint8_t reserved200[4] = {};
    char label[kWitsCurves][kWitsLabelBytes] = {};
    uint8_t reserved324[520] = {};
};

struct WITSCHARTCFG {
    int32_t left = 0;                     // the window's rectangle on the screen when it closed
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    WITSCHARTENTRY charts[kWitsCharts] = {};
    uint8_t reserved3392[272] = {};
};
#pragma pack(pop)

static_assert(sizeof(WITSCHARTENTRY) == 844);
static_assert(offsetof(WITSCHARTENTRY, minimum) == 24);
static_assert(offsetof(WITSCHARTENTRY, maximum) == 48);
static_assert(offsetof(WITSCHARTENTRY, leftX) == 72);
static_assert(offsetof(WITSCHARTENTRY, rightX) == 76);
static_assert(offsetof(WITSCHARTENTRY, originX) == 80);
static_assert(offsetof(WITSCHARTENTRY, blockWidth) == 84);
static_assert(offsetof(WITSCHARTENTRY, blockCount) == 88);
static_assert(offsetof(WITSCHARTENTRY, direction) == 92);
static_assert(offsetof(WITSCHARTENTRY, colour) == 116);
static_assert(offsetof(WITSCHARTENTRY, penWidth) == 140);
static_assert(offsetof(WITSCHARTENTRY, dataItem) == 188);
static_assert(offsetof(WITSCHARTENTRY, label) == 204);
static_assert(offsetof(WITSCHARTENTRY, reserved324) == 324);
static_assert(sizeof(WITSCHARTCFG) == 3664);
static_assert(offsetof(WITSCHARTCFG, charts) == 16);
static_assert(offsetof(WITSCHARTCFG, reserved3392) == 3392);

// The values a curve can draw, as the file stores them and the dialog lists them.
enum class WitsItem : int16_t {
    None, Wob, PumpPressure, Rpm, Torque, Spm1, Spm2, Spm3, TotalSpm, FlowOut, PitVolume,
    TotalGas, RopMinutesPerFoot, RopFeetPerHour, BlockHeight, HookloadAverage, Chromatograph,
    CasingPressure, Mse, WitsPercent, GainLoss, PipeVelocity, MudRiserFlow, MudWeightIn,
    MudWeightOut, MudTempIn, MudTempOut, FlowInGpm, CasingPressure2, Spm4, Cgas2, Cgas3,
    HookloadMaximum,
};

inline constexpr std::array<const char*, 33> kWitsItemNames = {
    "NONE", "WOB", "PP", "RPM", "TORQUE", "SPM1", "SPM2", "SPM3", "TOT SPM", "FLOW OUT %",
    "PIT VOLUME", "TOT GAS", "ROP MIN/FT", "ROP FT/HR", "BLOCKHT", "HOOKLOAD AVG",
    "CHROMATOGRAPH", "CASING PRESSURE", "MSE", "WITS PERCENT", "GAIN/LOSS", "PIPE VELOCITY",
    "MUD RISER FLOW", "MUD WT IN", "MUD WT OUT", "MUD TEMP IN", "MUD TEMP OUT", "FLOW IN GPM",
    "CASING PRESSURE 2", "SPM4", "CGAS2", "CGAS3", "HOOKLOAD MAX",
};
