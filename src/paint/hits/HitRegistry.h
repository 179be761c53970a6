#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/Geometry.h"

// What the painters drew where, for the mouse: each table is filled again by its painter on
// every paint, and the mouse handlers only read it (a drag moves an entry until the next paint).
struct HitRegistry {
    static constexpr int kAccessoryCells = 100;
    static constexpr int kReportBoxes = 200;
    static constexpr int kCustomTrackHeaders = 15;
    // Offset-well points the mouse looks at, from the first.
    static constexpr int kOffsetPointsTested = 31;

    // The accessory palette: cell i stands for accessory bitmap i.
    std::array<gfx::Rect, kAccessoryCells> paletteCells{};
    int32_t paletteCellCount = 0;
    // Display names of the accessory bitmaps, kept beside the bitmaps by their loader.
    std::vector<std::string> accessoryNames;
    // Accessory bitmaps drawn in the lithology track.
    std::array<gfx::Rect, kAccessoryCells> placedAccessories{};
    int32_t placedAccessoryCount = 0;
    // Short-report blocks on screen and their grab handles: box i goes with handle i.
    std::array<gfx::Rect, kReportBoxes> mudReportBoxes{};
    std::array<gfx::Rect, kReportBoxes> mudReportHandles{};
    int32_t mudReportCount = 0;
    std::array<gfx::Rect, kReportBoxes> mechanicalReportBoxes{};
    std::array<gfx::Rect, kReportBoxes> mechanicalReportHandles{};
    int32_t mechanicalReportCount = 0;
    // The first e-log curve on screen: points 2r and 2r + 1 belong to screen row r.
    std::vector<gfx::Point> elogCurvePoints;
    // Heading rectangle of each custom track in log coordinates (the window's sideways scroll
    // is subtracted before a point is tested), and the number of custom tracks.
    std::array<gfx::Rect, kCustomTrackHeaders> customTrackHeaders{};
    int32_t customTrackCount = 0;
    // The cuttings pictures of the well: where the picture painter last drew each.
    struct Picture {
        int32_t depth = 0;
        std::string fileName;
        int32_t y = 0;
    };
    std::vector<Picture> pictures;
};

// Left and top edges belong to a rectangle, right and bottom edges do not.
constexpr bool RectContains(const gfx::Rect& r, int32_t x, int32_t y)
{
    return r.left <= x && x < r.right && r.top <= y && y < r.bottom;
}
constexpr bool RectContains(const gfx::Rect& r, const gfx::Point& p)
{
    return RectContains(r, p.x, p.y);
}
