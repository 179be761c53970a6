#include "paint/layout/ClearPlacement.h"

#include <algorithm>

bool BoxesMeet(const gfx::Rect& a, const gfx::Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

gfx::Rect ShiftedLeftClearOf(gfx::Rect box, std::span<const gfx::Rect> taken, int32_t leftLimit)
{
    const int32_t width = box.Width();
    // Each pass moves the box past one box it meets; it can pass each taken box once at most.
    for (std::size_t pass = 0; pass <= taken.size(); ++pass) {
        const auto met = std::find_if(taken.begin(), taken.end(),
                                      [&box](const gfx::Rect& t) { return BoxesMeet(box, t); });
        if (met == taken.end())
            return box;
        box.right = met->left - 1;
        box.left = box.right - width;
        if (box.left < leftLimit)
            return {leftLimit, box.top, leftLimit + width, box.bottom};
    }
    return box;
}

int32_t StartInside(int32_t x, int32_t width, int32_t left, int32_t right)
{
    return std::max(std::min(x, right - width), left);
}
