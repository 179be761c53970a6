#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/gfx/Geometry.h"

namespace gfx {
class Canvas;
}
class LogPainter;
struct RECORD;

// What one draw of the rate curve needs besides the canvas and the pen in hand.
struct RateCurveRun {
    std::span<gfx::Point> points;
    std::span<const gfx::Point> highlight;
    int32_t count = 0;
    int32_t unit = 0;
    int32_t h = 0;
    int32_t left = 0;
    int32_t right = 0;
    bool reversed = false;
    bool blocked = false;
    bool downwardOnly = false;            // point-to-point segments only where they run down
};

// Draws the curve's segments with its off-scale runs and fast-rate shading, as the rate item's
// style asks: a solid (or reversed) line, or copies of a patterned one-pixel line.
void DrawRateCurveRun(LogPainter& painter, gfx::Canvas& dc, const RateCurveRun& run);

// Sizes the curve's points and their highlight points to room each. Without memory for the
// points the painter tells "No Points" and it answers false; without it for the highlight points
// the curve goes without its shading (no highlight points).
bool AllocateRatePoints(const LogPainter& painter, std::size_t room,
                        std::vector<gfx::Point>& points, std::vector<gfx::Point>& highlight);

// On paper the rows past the well's depth are blank rows of the page: the curve drawn from here
// on ends with the last drilled row of the rows from first down, as on the screen.
void EndCurveAtWellDepth(const LogPainter& painter, gfx::Canvas& dc, const RECORD* first,
                         int32_t rows, int32_t h, int32_t y0);
