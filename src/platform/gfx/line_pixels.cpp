/*
 * Turns polylines into lists of pixels, either whole or limited to an area, and tells whether the
 * segments are short enough to walk pixel by pixel. VisitSegment and VisitLinePixelsWithin do the
 * walking; the code here collects what they report, in their order.
 */
#include "platform/gfx/LinePixels.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace gfx::detail {
namespace {

// Far beyond the largest page a painter draws on (6144 pixels).
constexpr int64_t kLongestWalk = 1 << 16;

} // namespace

std::vector<QPoint> LinePixels(std::span<const Point> points)
{
    std::vector<QPoint> pixels;
    // A segment sets one pixel a step along its longer side.
    size_t count = 0;
    // Points (0,0), (5,2), (5,6) reserve 5 + 4 = 9 entries.
    for (size_t i = 1; i < points.size(); ++i)
        count += size_t(std::max(std::abs(points[i].x - points[i - 1].x), std::abs(points[i].y - points[i - 1].y)));
    pixels.reserve(count);
    for (size_t i = 1; i < points.size(); ++i)
        VisitSegment(points[i - 1], points[i], [&](int x, int y) { pixels.emplace_back(x, y); });
    return pixels;
}

std::vector<QPoint> LinePixelsWithin(std::span<const Point> points, const Rect& area)
{
    std::vector<QPoint> pixels;
    VisitLinePixelsWithin(points, area, [&](int x, int y) { pixels.emplace_back(x, y); });
    return pixels;
}

bool FitsPixelWalk(std::span<const Point> points)
{
    for (size_t i = 1; i < points.size(); ++i) {
        // Widened before subtracting, since far-apart coordinates can differ by more than an int
        // holds.
        const int64_t dx = std::abs(int64_t(points[i].x) - points[i - 1].x);
        const int64_t dy = std::abs(int64_t(points[i].y) - points[i - 1].y);
        if (dx > kLongestWalk || dy > kLongestWalk)
            return false;
    }
    return true;
}

} // namespace gfx::detail
