#include "platform/gfx/LinePixels.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace gfx::detail {
namespace {

// Far beyond the largest page a painter draws on (6144 pixels).
constexpr int64_t kLongestWalk = 1 << 16;

// Bresenham's walk from a towards b, b itself left out.
void AppendSegment(Point a, Point b, std::vector<QPoint>& out)
{
    const int dx = std::abs(b.x - a.x);
    const int dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1;
    const int sy = a.y < b.y ? 1 : -1;
    int error = dx + dy;
    int x = a.x;
    int y = a.y;
    while (x != b.x || y != b.y) {
        out.emplace_back(x, y);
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

// A level or upright segment's pixels that lie inside area, the same as the walk's: a grid line
// across a long image drawn onto a small part of it costs that part.
bool AppendStraightSegmentWithin(Point a, Point b, const Rect& area, std::vector<QPoint>& out)
{
    if (a.y == b.y) {
        const int step = a.x < b.x ? 1 : -1;
        // b is left out: the walk covers [a.x, b.x) going right, (b.x, a.x] going left.
        const int low = std::max(step > 0 ? a.x : b.x + 1, area.left);
        const int high = std::min(step > 0 ? b.x - 1 : a.x, area.right - 1);
        for (int x = step > 0 ? low : high; x >= low && x <= high; x += step)
            out.emplace_back(x, a.y);
        return true;
    }
    if (a.x == b.x) {
        const int step = a.y < b.y ? 1 : -1;
        const int low = std::max(step > 0 ? a.y : b.y + 1, area.top);
        const int high = std::min(step > 0 ? b.y - 1 : a.y, area.bottom - 1);
        for (int y = step > 0 ? low : high; y >= low && y <= high; y += step)
            out.emplace_back(a.x, y);
        return true;
    }
    return false;
}

} // namespace

std::vector<QPoint> LinePixels(std::span<const Point> points)
{
    std::vector<QPoint> pixels;
    // A segment sets one pixel a step along its longer side.
    size_t count = 0;
    for (size_t i = 1; i < points.size(); ++i)
        count += size_t(std::max(std::abs(points[i].x - points[i - 1].x), std::abs(points[i].y - points[i - 1].y)));
    pixels.reserve(count);
    for (size_t i = 1; i < points.size(); ++i)
        AppendSegment(points[i - 1], points[i], pixels);
    return pixels;
}

std::vector<QPoint> LinePixelsWithin(std::span<const Point> points, const Rect& area)
{
    std::vector<QPoint> pixels;
    for (size_t i = 1; i < points.size(); ++i) {
        const Point a = points[i - 1];
        const Point b = points[i];
        if (std::max(a.x, b.x) < area.left || std::min(a.x, b.x) >= area.right ||
            std::max(a.y, b.y) < area.top || std::min(a.y, b.y) >= area.bottom)
            continue;
        if (!AppendStraightSegmentWithin(a, b, area, pixels))
            AppendSegment(a, b, pixels);
    }
    return pixels;
}

bool FitsPixelWalk(std::span<const Point> points)
{
    for (size_t i = 1; i < points.size(); ++i) {
        const int64_t dx = std::abs(int64_t(points[i].x) - points[i - 1].x);
        const int64_t dy = std::abs(int64_t(points[i].y) - points[i - 1].y);
        if (dx > kLongestWalk || dy > kLongestWalk)
            return false;
    }
    return true;
}

} // namespace gfx::detail
