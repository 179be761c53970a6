#pragma once

// Part of the canvas's Qt side, for the drawing area's own source files only.

#include "platform/gfx/Geometry.h"

#include <QPoint>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <vector>

namespace gfx::detail {

// Bresenham's walk from a towards b, b itself left out: visit(x, y) for each pixel in turn.
template <typename Visit>
void VisitSegment(Point a, Point b, Visit&& visit)
{
    const int dx = std::abs(b.x - a.x);
    const int dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1;
    const int sy = a.y < b.y ? 1 : -1;
    int error = dx + dy;
    int x = a.x;
    int y = a.y;
    while (x != b.x || y != b.y) {
        visit(x, y);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

// A level or upright segment's pixels that lie inside area, the same as the walk's and in its
// order: a grid line across a long image drawn onto a small part of it costs that part. False
// for any other segment.
template <typename Visit>
bool VisitStraightSegmentWithin(Point a, Point b, const Rect& area, Visit&& visit)
{
    if (a.y == b.y) {
        const int step = a.x < b.x ? 1 : -1;
        // b is left out: the walk covers [a.x, b.x) going right, (b.x, a.x] going left.
        const int low = std::max(step > 0 ? a.x : b.x + 1, area.left);
        const int high = std::min(step > 0 ? b.x - 1 : a.x, area.right - 1);
        for (int x = step > 0 ? low : high; x >= low && x <= high; x += step)
            visit(x, a.y);
        return true;
    }
    if (a.x == b.x) {
        const int step = a.y < b.y ? 1 : -1;
        const int low = std::max(step > 0 ? a.y : b.y + 1, area.top);
        const int high = std::min(step > 0 ? b.y - 1 : a.y, area.bottom - 1);
        for (int y = step > 0 ? low : high; y >= low && y <= high; y += step)
            visit(a.x, y);
        return true;
    }
    return false;
}

// The pixels LinePixelsWithin lists, in its order, each handed to visit(x, y) as it is reached.
template <typename Visit>
void VisitLinePixelsWithin(std::span<const Point> points, const Rect& area, Visit&& visit)
{
    for (size_t i = 1; i < points.size(); ++i) {
        const Point a = points[i - 1];
        const Point b = points[i];
        if (std::max(a.x, b.x) < area.left || std::min(a.x, b.x) >= area.right ||
            std::max(a.y, b.y) < area.top || std::min(a.y, b.y) >= area.bottom)
            continue;
        if (!VisitStraightSegmentWithin(a, b, area, visit))
            VisitSegment(a, b, visit);
    }
}

// The pixels of one-pixel lines through the points, each segment from its start up to but not
// including its end, so joints are drawn once and the last point not at all. The same in every
// direction, which QPainter's own lines are not (it leaves out the lower end, not the last one).
std::vector<QPoint> LinePixels(std::span<const Point> points);

// The same pixels inside area, walking only the segments that reach into it: a long solid line
// drawn onto a small part of itself costs that part. (A dashed line needs every pixel counted.)
std::vector<QPoint> LinePixelsWithin(std::span<const Point> points, const Rect& area);

// False when a segment is too long to walk pixel by pixel (coordinates from damaged data);
// such lines go to QPainter, which clips them to the device first.
bool FitsPixelWalk(std::span<const Point> points);

} // namespace gfx::detail
