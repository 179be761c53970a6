#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// One entry of the log's colour table: the colour, line width and pen style of a curve, text or
// fill, with the text and custom-lithology options. The colour file (base name + ".clr") is the
// 68 entries in index order, 8704 bytes, no header; an entry is stored exactly as laid out here.
#pragma pack(push, 1)
struct COLORITEM {
    uint32_t colour = 0;                  // 0x00BBGGRR
    int32_t width = 0;                    // pixels; the colour dialog offers 1, 2 and 3
    int32_t style = 0;                    // 0 solid, else the pen style number (gfx::PenStyle)
    char name[30] = {};
    uint8_t rectangleAroundText = 0;
    uint8_t textTransparent = 0;
    uint8_t plusSymbol = 0;               // custom lithologies: "+" instead of dashes
    uint8_t washSymbol = 0;               // custom lithologies: the wash symbol as modifier
    char lithologyLabel[21] = {};         // custom lithologies
    int32_t lithologySymbol = 0;          // custom lithologies: symbol list position
    uint8_t unused71[57] = {};
};
#pragma pack(pop)

static_assert(sizeof(COLORITEM) == 128);
static_assert(offsetof(COLORITEM, width) == 4);
static_assert(offsetof(COLORITEM, style) == 8);
static_assert(offsetof(COLORITEM, name) == 12);
static_assert(offsetof(COLORITEM, rectangleAroundText) == 42);
static_assert(offsetof(COLORITEM, textTransparent) == 43);
static_assert(offsetof(COLORITEM, plusSymbol) == 44);
static_assert(offsetof(COLORITEM, washSymbol) == 45);
static_assert(offsetof(COLORITEM, lithologyLabel) == 46);
static_assert(offsetof(COLORITEM, lithologySymbol) == 67);
static_assert(offsetof(COLORITEM, unused71) == 71);

inline constexpr int kColourItemCount = 68;
using ColourTable = std::array<COLORITEM, kColourItemCount>;
static_assert(sizeof(ColourTable) == 8704);

// Positions of the colour items the painters select by meaning.
namespace colour_item {
inline constexpr int kTotalGas = 0;       // C1 .. NC5 follow at 1 .. 7
inline constexpr int kRates = 8;
inline constexpr int kNotes = 9;
inline constexpr int kDescriptions = 10;
inline constexpr int kHeaderText = 11;
inline constexpr int kCo2 = 12;
inline constexpr int kSurveyData = 13;
inline constexpr int kLagText = 14;
inline constexpr int kFlare = 15;
inline constexpr int kHeaderBackground = 16;
inline constexpr int kSlide = 17;
inline constexpr int kGamma = 18;
inline constexpr int kOffScaleRatesFill = 19;
inline constexpr int kOffScaleGammaFill = 20;
inline constexpr int kHorzGasFill = 21;
inline constexpr int kHorzTarget = 22;
inline constexpr int kRealTimeGamma = 23;
inline constexpr int kReverseRop = 24;
inline constexpr int kPorosityFill = 25;
inline constexpr int kWob = 26;
inline constexpr int kTemperature = 28;
inline constexpr int kCaliper = 29;
inline constexpr int kDensityPorosity = 30;   // e-log curves run on to 43 " BVW "
inline constexpr int kXrfGamma = 37;
inline constexpr int kRedShale = 44;          // the nine lithology fills run 44 .. 52
inline constexpr int kCustomLithology1 = 47;  // custom lithologies 1 .. 6 are 47 .. 52
inline constexpr int kCustomLithology6 = 52;
inline constexpr int kCustomLithologyCount = 6;
inline constexpr int kGrid = 59;
inline constexpr int kHeavyGrid = 60;
inline constexpr int kBorder = 61;
inline constexpr int kHeavyBorder = 62;
inline constexpr int kWellTrack = 63;
inline constexpr int kFillCount = 9;

// What a custom lithology (0 .. 5) is called where the line-and-fill file gives it no code.
inline std::string DefaultCustomLithologyLabel(int custom)
{
    return "CL " + std::to_string(custom + 1);
}
} // namespace colour_item
