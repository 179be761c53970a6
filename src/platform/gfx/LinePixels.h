#pragma once

// Part of the canvas's Qt side, for the drawing area's own source files only.

#include "platform/gfx/Geometry.h"

#include <QPoint>

#include <span>
#include <vector>

namespace gfx::detail {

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
