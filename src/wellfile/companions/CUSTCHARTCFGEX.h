#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "wellfile/records/FixedText.h"

// The custom track layout of a well, file <well folder><well>.grdx: exactly 16,576 bytes,
// written whole, no header or version mark, little-endian. Fifteen track entries stand left to
// right; the first entry with no blocks or no block width ends the list. Every change is a
// read-modify-write of the whole block, so reserved bytes come back as they were read.
// Named views are copies of this file in the data folder's "VIEWS/".

// One custom track: up to twelve curves (slot 0 is "Curve 1"), its grid and its options.
// Fields marked computed are rewritten whenever the tracks are laid out.
#pragma pack(push, 1)
struct CUSTOMTRACKENTRY {
    static constexpr int kCurves = 12;
    static constexpr std::size_t kLabelBytes = 20;
    static constexpr std::size_t kTitleBytes = 48;

    float sf[kCurves] = {};               // computed: pixels per curve unit
    float Min[kCurves] = {};              // value at the scale's start
    float Max[kCurves] = {};              // value at the scale's end
    int32_t reserved144 = 0;
    int32_t xRight = 0;                   // computed: xLeft + blks x wd
    int32_t xLeft = 0;                    // computed
    int32_t wd = 0;                       // width of one grid block, screen pixels
    int32_t blks = 0;                     // grid blocks across the track
    int32_t dir[kCurves] = {};            // 1: Min at the left edge; 0: reversed
    uint32_t color[kCurves] = {};         // pen colour, 0x00BBGGRR
    int32_t penWidth[kCurves] = {};       // 1 thin, 2 medium, 3 heavy
    int32_t reserved308[kCurves] = {};    // the predefined tracks write 1; nothing reads it
    uint16_t Id[kCurves] = {};            // catalogue position of the curve; 0 none
    int32_t reserved380 = 0;
    char label[kCurves][kLabelBytes] = {};
    uint8_t isLog = 0;                    // logarithmic scale
    uint8_t mudWeight = 0;                // write the mud weight where it changes
    uint8_t fillBehind[kCurves] = {};     // fill between the curve and the track edge
    char title[kTitleBytes] = {};         // the track's heading label
    int16_t reserved686 = 0;
    int32_t trackType = 0;                // predefined track type 0 .. 38; 0 a free track
    uint8_t OL = 0;                       // pictures at their actual size
    uint8_t reserved693 = 0;
    uint8_t onHorz = 0;                   // also drawn in the horizontal view
    uint8_t reserved695 = 0;
    int32_t reserved696 = 0;
    int32_t reserved700 = 0;
    uint8_t hideDesc = 0;                 // a text track replaces the descriptions column
    uint8_t lithFromElog = 0;             // lithology interpreted from the e-log curves
    uint8_t fillAll = 0;
    uint8_t labelVertical = 0;
    uint8_t reserved708[2] = {};
    int32_t reserved710[3] = {};
    uint8_t reserved722[5] = {};
    uint8_t wantsDepthColumn = 0;         // the log's depth column is drawn beside the custom tracks
    uint8_t reserved728[154] = {};
    uint8_t drawSurveys = 0;              // survey stations written into the track
    uint8_t stacked = 0;                  // curves accumulate left to right, filled
    uint8_t reserved884[140] = {};
};

// The whole layout file: the tracks and the switches of the standard mud-log tracks kept
// visible beside them (indexed like a display scheme's switches).
struct CUSTCHARTCFGEX {
    static constexpr int kTracks = 15;
    static constexpr int kSwitches = 40;

    uint8_t head[16] = {};
    CUSTOMTRACKENTRY track[kTracks] = {};
    int32_t mudlogTrack[kSwitches] = {};  // 0 off, 1 on
    uint8_t tail[1040] = {};
};
#pragma pack(pop)

static_assert(sizeof(CUSTOMTRACKENTRY) == 1024);
static_assert(offsetof(CUSTOMTRACKENTRY, sf) == 0);
static_assert(offsetof(CUSTOMTRACKENTRY, Min) == 48);
static_assert(offsetof(CUSTOMTRACKENTRY, Max) == 96);
static_assert(offsetof(CUSTOMTRACKENTRY, reserved144) == 144);
static_assert(offsetof(CUSTOMTRACKENTRY, xRight) == 148);
static_assert(offsetof(CUSTOMTRACKENTRY, xLeft) == 152);
static_assert(offsetof(CUSTOMTRACKENTRY, wd) == 156);
static_assert(offsetof(CUSTOMTRACKENTRY, blks) == 160);
static_assert(offsetof(CUSTOMTRACKENTRY, dir) == 164);
static_assert(offsetof(CUSTOMTRACKENTRY, color) == 212);
static_assert(offsetof(CUSTOMTRACKENTRY, penWidth) == 260);
static_assert(offsetof(CUSTOMTRACKENTRY, reserved308) == 308);
static_assert(offsetof(CUSTOMTRACKENTRY, Id) == 356);
static_assert(offsetof(CUSTOMTRACKENTRY, reserved380) == 380);
static_assert(offsetof(CUSTOMTRACKENTRY, label) == 384);
static_assert(offsetof(CUSTOMTRACKENTRY, isLog) == 624);
static_assert(offsetof(CUSTOMTRACKENTRY, mudWeight) == 625);
static_assert(offsetof(CUSTOMTRACKENTRY, fillBehind) == 626);
static_assert(offsetof(CUSTOMTRACKENTRY, title) == 638);
static_assert(offsetof(CUSTOMTRACKENTRY, reserved686) == 686);
static_assert(offsetof(CUSTOMTRACKENTRY, trackType) == 688);
static_assert(offsetof(CUSTOMTRACKENTRY, OL) == 692);
static_assert(offsetof(CUSTOMTRACKENTRY, reserved693) == 693);
static_assert(offsetof(CUSTOMTRACKENTRY, onHorz) == 694);
static_assert(offsetof(CUSTOMTRACKENTRY, reserved695) == 695);
static_assert(offsetof(CUSTOMTRACKENTRY, reserved696) == 696);
static_assert(offsetof(CUSTOMTRACKENTRY, reserved700) == 700);
static_assert(offsetof(CUSTOMTRACKENTRY, hideDesc) == 704);
static_assert(offsetof(CUSTOMTRACKENTRY, lithFromElog) == 705);
static_assert(offsetof(CUSTOMTRACKENTRY, fillAll) == 706);
static_assert(offsetof(CUSTOMTRACKENTRY, labelVertical) == 707);
static_assert(offsetof(CUSTOMTRACKENTRY, reserved708) == 708);
static_assert(offsetof(CUSTOMTRACKENTRY, reserved710) == 710);
static_assert(offsetof(CUSTOMTRACKENTRY, reserved722) == 722);
static_assert(offsetof(CUSTOMTRACKENTRY, wantsDepthColumn) == 727);
static_assert(offsetof(CUSTOMTRACKENTRY, drawSurveys) == 882);
static_assert(offsetof(CUSTOMTRACKENTRY, stacked) == 883);
static_assert(offsetof(CUSTOMTRACKENTRY, reserved884) == 884);

static_assert(sizeof(CUSTCHARTCFGEX) == 16576);
static_assert(offsetof(CUSTCHARTCFGEX, head) == 0);
static_assert(offsetof(CUSTCHARTCFGEX, track) == 16);
static_assert(offsetof(CUSTCHARTCFGEX, mudlogTrack) == 15376);
static_assert(offsetof(CUSTCHARTCFGEX, tail) == 15536);

// The mud-log switches the layout keeps, by their scheme switch numbers.
namespace mudlog_switch {
inline constexpr int kLithology = 16;
inline constexpr int kGas = 17;
inline constexpr int kDescriptions = 18;
inline constexpr int kShows = 19;
inline constexpr int kNotes = 20;
inline constexpr int kOutlines = 21;
inline constexpr int kRop = 22;
inline constexpr int kSlide = 23;
inline constexpr int kWob = 27;
inline constexpr int kMemoDescriptions = 33;
inline constexpr int kUnbound34 = 34; // no standard track; only the read repair sets it
} // namespace mudlog_switch
static_assert(offsetof(CUSTCHARTCFGEX, mudlogTrack) + 4 * mudlog_switch::kLithology == 15440);
static_assert(offsetof(CUSTCHARTCFGEX, mudlogTrack) + 4 * mudlog_switch::kWob == 15484);
static_assert(offsetof(CUSTCHARTCFGEX, mudlogTrack) + 4 * mudlog_switch::kUnbound34 == 15512);

// Texts of an entry as the file holds them: never read past their fields, whether or not
// a zero ends them.
inline std::string_view CurveLabel(const CUSTOMTRACKENTRY& entry, int curve)
{
    return FixedText(entry.label[curve]);
}
inline std::string_view TrackTitle(const CUSTOMTRACKENTRY& entry) { return FixedText(entry.title); }
