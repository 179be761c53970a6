#pragma once

// Where the lines of the custom tracks' logarithmic grids stand, measured from the scale start
// over the track's width, so that the log and the horizontal view draw the same grid turned.
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/gfx/Trunc.h"

namespace custom_grid {

struct GridLine {
    int32_t offset = 0;                   // pixels from the scale start
    bool closing = false;                 // a decade's closing line, drawn heavier
};

// Pixels from a decade's start to k (1 .. 10) on a scale of span natural-log units over width.
inline int32_t DecadeOffset(int k, double span, int32_t width)
{
    return Trunc(std::log(static_cast<double>(k)) / span * width);
}

// Nine lines a decade (2 .. 10) over `decades` decades from start.
inline void AddDecadeLines(std::vector<GridLine>& lines, int32_t start, int32_t decades,
                           double span, int32_t width)
{
    const int32_t decade = DecadeOffset(10, span, width);
    for (int32_t d = 0; d < decades; ++d)
        for (int k = 2; k <= 10; ++k)
            lines.push_back({start + d * decade + DecadeOffset(k, span, width), k == 10});
}

// The decade boundaries (0.001 .. 1,000,000) that lie from min up to below max: the decades a
// logarithmic grid shows.
inline int32_t DecadeCount(double min, double max)
{
    constexpr double kBoundaries[] = {0.001, 0.01, 0.1, 1, 10, 100, 1000, 10000, 100000, 1000000};
    int32_t decades = 0;
    for (const double boundary : kBoundaries) {
        if (boundary < min)
            continue;
        if (boundary >= max)
            break;
        ++decades;
    }
    return decades;
}

inline constexpr double kResistivityBottom = 0.2;
inline constexpr double kResistivityTop = 2000;

// The 0.2 .. 2000 resistivity scale: 0.3 .. 1.0 of the first, partial decade, three decades,
// and the line of 2000.
inline std::vector<GridLine> ResistivityLines(int32_t width)
{
    const double span = std::log(kResistivityTop) - std::log(kResistivityBottom);
    std::vector<GridLine> lines;
    const int32_t two = DecadeOffset(2, span, width);
    for (int k = 3; k <= 10; ++k)
        lines.push_back({DecadeOffset(k, span, width) - two, k == 10});
    const int32_t decadesStart = lines.back().offset;
    AddDecadeLines(lines, decadesStart, 3, span, width);
    lines.push_back({lines.back().offset + two + 1, true});
    return lines;
}

} // namespace custom_grid
