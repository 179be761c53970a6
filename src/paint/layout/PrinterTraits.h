#pragma once

#include <cstdint>

#include "platform/gfx/Geometry.h"

// The numbers the printed log is built from, as the printer's device gives them.

// The printed log is laid out at this resolution whatever the device's: the printer scales the
// page to its own, so every resolution a print queue may print at prints the same page.
inline constexpr int kPrintedLogDotsPerInch = 1200;

// The resolution a printout drawn in print units is laid out at on a device of the resolution
// given. The 1200-dpi page goes to a device that prints it scaled by a whole factor (300, 600,
// 1200, 2400 dpi), each of its pixels on whole device pixels. Any other device lays the page out
// in its own pixels, with the rules of its own units (rows a pixel short of a tenth of an inch
// where the resolution is no multiple of 10, the 360-dpi header).
inline int PrintLayoutDotsPerInch(int deviceDotsPerInch)
{
    const bool wholeFactor = deviceDotsPerInch > 0 &&
                             (kPrintedLogDotsPerInch % deviceDotsPerInch == 0 ||
                              deviceDotsPerInch % kPrintedLogDotsPerInch == 0);
    return wholeFactor ? kPrintedLogDotsPerInch : deviceDotsPerInch;
}

// The print width unit: a tenth of the printer's dots per inch.
inline int32_t PrintWidthUnitOf(int dotsPerInch)
{
    return dotsPerInch / 10;
}

// The print row unit: the same, one less when the resolution is no multiple of 10, so that a
// page of rows never runs past the inch it was counted in.
inline int32_t PrintRowUnitOf(int dotsPerInch)
{
    return dotsPerInch / 10 - (dotsPerInch % 10 != 0 ? 1 : 0);
}

// A continuous-form printer's page measures exactly 3072 or 6144 device pixels one way.
inline bool IsContinuousPage(gfx::Size page)
{
    const auto continuous = [](int32_t pixels) { return pixels == 3072 || pixels == 6144; };
    return continuous(page.cx) || continuous(page.cy);
}

inline bool IsDoubleContinuousPage(gfx::Size page)
{
    return page.cx == 6144 || page.cy == 6144;
}
