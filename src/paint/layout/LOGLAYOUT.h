#pragma once

#include <cstdint>

#include "platform/gfx/Geometry.h"

// The 800-pixel screen has layout sizes and grids of its own.
inline constexpr int32_t kScreen800 = 800;

// The geometry of the strip log on screen: row and unit sizes, the columns and unit widths of
// every track, their left edges and the rectangles the painters, the hit tests and the grid
// bitmaps read. Pixels in window client coordinates. The window holds it as a base of its
// painting facet, so every painter reads these fields as the window's own.
struct LOGLAYOUT {
    // Row and unit sizes (the set-up values stand until the first layout).
    int32_t rowHeight = 10;
    int32_t charWidth = 10;               // the column unit, cw
    int32_t doubleCharWidth = 20;
    int32_t logTopY = 160;                // y of the first log row
    int32_t paintOriginY = 160;           // painters that reset their origin start from here
    int32_t visibleRows = 0;              // whole rows between the log top and the log bottom
    int32_t halfLogWidth = 0;

    // Column counts and unit widths; a track is count x unit pixels wide.
    int32_t rateColumnCount = 0;
    int32_t rateUnitWidth = 0;
    int32_t depthColumnCount = 0;
    int32_t depthUnitWidth = 0;
    int32_t porColumnCount = 0;
    int32_t hdcaColumnCount = 0;
    int32_t fluColumnCount = 0;
    int32_t cutColumnCount = 0;
    int32_t showCellWidth = 0;            // shared by POR, HD/CA, FLU and CUT
    int32_t lithCells = 0;
    int32_t lithCellWidth = 0;
    int32_t descriptionUnits = 0;
    int32_t descriptionUnitWidth = 0;
    int32_t gasCellCount = 0;
    int32_t gasCellWidth = 0;
    int32_t gasExtraCellCount = 0;        // columns of the second gas track
    int32_t secondGasCellWidth = 0;
    int32_t compositionCellCount = 20;    // cells of the "Gas As Percent of Total" track
    int32_t rateTrackLead = 0;            // (cw - 1) steps between the window edge and the rate track
    int32_t rateLeftOffsetX = 0;

    // Left edges of the tracks and the ends of the row.
    int32_t logLeftX = 0;
    int32_t rateTrackX = 0;
    int32_t depthTrackX = 0;
    int32_t porTrackX = 0;
    int32_t lithologyTrackX = 0;
    int32_t hdcaTrackX = 0;
    int32_t fluTrackX = 0;
    int32_t cutTrackX = 0;
    int32_t mudTrackX = 0;                // the mud-weight track, left of the gas track
    int32_t mudTrackCellCount = 0;
    int32_t mudCellWidth = 0;
    int32_t descriptionTrackX = 0;
    int32_t gasTrackX = 0;
    int32_t gasTrackAltX = 0;             // the second gas track
    int32_t gasTrackRight = 0;            // right end of the gas tracks
    int32_t gasLineEndX = 0;              // the painters' copy of the gas end
    int32_t customAreaX = 0;
    int32_t customAreaWidth = 0;          // enabled custom tracks; 0 while they are off
    int32_t logWidth = 988;
    int32_t surveyTextX = 0;              // where survey values are written on the log

    gfx::Rect logRect;                    // log rows: the painters, scrolling and invalidation
    gfx::Rect gasScaleEdgeRect;           // right 15 gas units of the gas track
    gfx::Rect rightStripRect;             // 10 units right of the log
    gfx::Rect lithHeadingRect;            // the box above the lithology column

    // Grid parameters of the grid bitmaps and the flare track.
    int32_t gasBlocksPerDecade = 20;
    int32_t rateGridColumns = 20;
    int32_t wideRateUnitWidth = 0;
    int32_t flareUnitWidth = 0;           // the standard layout's gas unit

    bool altLayout = false;               // stacked surveys: the depth column's placement and colour
    bool alternateColumnOrder = false;    // an alternate chain or the split gas track is in use

    // Where the row grid starts the flare and air-pressure track's lines: one gas unit left of
    // where its last gas pass stepped to, one second-gas unit past the gas tracks' end.
    int32_t FlareGridX() const { return gasTrackRight + secondGasCellWidth - gasCellWidth; }
};
