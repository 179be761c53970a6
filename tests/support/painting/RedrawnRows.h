#pragma once

#include <cstdint>

#include "paint/LogPainter.h"
#include "platform/gfx/Bitmap.h"

// Rows the window drew again between its paints (a row logged while drilling, a row typed in),
// read against the next paint of the same window across the rate track from top to bottom.
struct RedrawnRows {
    int curve = 0;                        // pixels of the curve's colour shown
    int differing = 0;                    // pixels shown otherwise than the paint draws them
    int textsOver = 0;                    // texts of the paint's depth column over the rows
    int curveInTexts = 0;                 // pixels of the curve's colour shown in their boxes
};

inline RedrawnRows ReadRedrawnRows(const LogPainter& painted, const gfx::Bitmap& shown,
                                   const gfx::Bitmap& paint, gfx::Color curve, int32_t top,
                                   int32_t bottom)
{
    RedrawnRows rows;
    for (int32_t y = top; y < bottom; ++y)
        for (int32_t x = painted.rateTrackX; x < painted.depthTrackX; ++x) {
            rows.curve += shown.Pixel(x, y) == curve;
            rows.differing += shown.Pixel(x, y) != paint.Pixel(x, y);
        }
    for (const gfx::Rect& text : painted.columnTexts) {
        if (text.bottom <= top || text.top >= bottom)
            continue;
        ++rows.textsOver;
        for (int32_t y = text.top; y < text.bottom; ++y)
            for (int32_t x = text.left; x < text.right; ++x)
                rows.curveInTexts += shown.Pixel(x, y) == curve;
    }
    return rows;
}
