#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "horizontal/render/PathTrace.h"
#include "platform/gfx/Geometry.h"
#include "wellfile/companions/TOPSEX.h"

// One 2-ft row of the horizontal view as the mouse read-out takes it: the record's depth, its
// station (TVD 0 where there is none) and the values shown beside the cursor.
#pragma pack(push, 1)
struct HORZVIEWROW {
    int32_t depth = 0;
    float tvd = 0;                        // 0 when the record is no station on the view
    float meanRate = 0;                   // two-foot mean rate, minutes per foot
    float totalGas = 0;
    float azimuth = 0;                    // rows between stations carry the last station's
    float inclination = 0;
    float verticalSection = 0;
    float dogLeg = 0;
    int32_t x = 0;                        // view-image x of the row's depth
    char lithology[30] = {};
};
#pragma pack(pop)
static_assert(sizeof(HORZVIEWROW) == 66);
static_assert(offsetof(HORZVIEWROW, x) == 32);
static_assert(offsetof(HORZVIEWROW, lithology) == 36);

// The horizontal bands of the view image, top to bottom, in image pixels.
struct HorizontalTrackLayout {
    float unitFactor = 1;                 // 0.75 while custom tracks take the top
    int32_t blockHeight = 8;              // one grid block of the gas, rate and gamma tracks
    int32_t gasBlocks = 20;
    int32_t rateBlocks = 20;
    int32_t lithologyRowHeight = 6;
    int32_t showsBlockHeight = 5;
    int32_t textBlockHeight = 10;         // 0 without "Draw Text in Own Track"
    int32_t pictureSize = 0;              // 0 without "Draw Lith Pics"
    int32_t customTracksHeight = 0;
    int32_t gasBottom = 0;                // the gas track runs from customTracksHeight to here
    int32_t sectionPlotTop = 0;
    int32_t sectionPlotBottom = 0;
    int32_t bottomLine = 0;
    int32_t rateTop = 0;                  // the rate and gamma track runs from here to bottomLine
    int32_t lithologyStripTop = 0;
    int32_t pictureBandTop = 0;
    int32_t pictureBandBottom = 0;
    int32_t textTrackTop = 0;
    int32_t textTrackBottom = 0;
    int32_t showsTop = 0;
    int32_t rightEnd = 0;                 // the last x the tracks draw to
    int32_t gasTrackHeight() const { return gasBlocks * blockHeight; }
    int32_t rateTrackHeight() const { return rateBlocks * blockHeight; }
};

// What the path pass leaves for the layers drawn after it.
struct HorizontalPath {
    std::vector<gfx::Point> points;       // one per station on the view, in depth order
    std::vector<float> dy;                // per loaded row: to the previous path point
    std::vector<float> dx;
    std::vector<float> slope;             // dy / dx, carried over rows without a station
    PathTrace trace;                      // one per image column from the first path point
    gfx::Rect endMarker;                  // hit box around the last station drawn
    std::vector<HORZVIEWROW> rows;        // one per loaded row from the first station on
};

// The formation tops drawn on the view, as the last render chose them.
struct HorizontalTops {
    static constexpr int kMostTops = 12;
    std::vector<TOPSEX> chosen;
    int32_t firstIndex = -1;              // in the well's tops list; -1 when none
};
