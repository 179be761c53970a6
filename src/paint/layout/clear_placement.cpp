#include "paint/layout/ClearPlacement.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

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

namespace {

// The box moved past every taken box it meets, down or up, until it meets none; one that would
// have to pass the limit stays where it was.
gfx::Rect ShiftedUpOrDownClearOf(gfx::Rect box, std::span<const gfx::Rect> taken, bool down,
                                 int32_t limit)
{
    const gfx::Rect wanted = box;
    const int32_t height = box.Height();
    // Each pass moves the box past one box it meets; it can pass each taken box once at most.
    for (std::size_t pass = 0; pass <= taken.size(); ++pass) {
        const auto met = std::find_if(taken.begin(), taken.end(),
                                      [&box](const gfx::Rect& t) { return BoxesMeet(box, t); });
        if (met == taken.end())
            return box;
        box.top = down ? met->bottom + 1 : met->top - 1 - height;
        box.bottom = box.top + height;
        if (down ? box.bottom > limit : box.top < limit)
            return wanted;
    }
    return box;
}

} // namespace

gfx::Rect Joined(const gfx::Rect& a, const gfx::Rect& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

gfx::Rect Overlap(const gfx::Rect& a, const gfx::Rect& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

gfx::Rect ShiftedDownClearOf(gfx::Rect box, std::span<const gfx::Rect> taken, int32_t bottomLimit)
{
    return ShiftedUpOrDownClearOf(box, taken, true, bottomLimit);
}

gfx::Rect ShiftedUpClearOf(gfx::Rect box, std::span<const gfx::Rect> taken, int32_t topLimit)
{
    return ShiftedUpOrDownClearOf(box, taken, false, topLimit);
}

int32_t StartInside(int32_t x, int32_t width, int32_t left, int32_t right)
{
    return std::max(std::min(x, right - width), left);
}

gfx::Size NarrowedToFit(gfx::Canvas& dc, std::string_view text, int32_t room)
{
    gfx::Size extent = dc.TextExtent(text);
    if (extent.cx <= room || room <= 0 || extent.cx <= 0)
        return extent;
    gfx::Font font = dc.CurrentFont();
    const int32_t average =
        font.width != 0 ? std::abs(font.width) : dc.GetTextMetrics().averageCharWidth;
    font.width = std::max(1, average * room / extent.cx);
    dc.SetFont(font);
    extent = dc.TextExtent(text);
    // The face's rounding of a stretch can leave the text a pixel or two over.
    while (extent.cx > room && font.width > 1) {
        --font.width;
        dc.SetFont(font);
        extent = dc.TextExtent(text);
    }
    return extent;
}

gfx::Rect WithAir(const gfx::Rect& box)
{
    const int32_t air = std::max(box.Height() / 8, 1);
    return {box.left - air, box.top - air, box.right + air, box.bottom + air};
}

ClippedAround::ClippedAround(gfx::Canvas& dc, std::span<const gfx::Rect> boxes) : dc_(dc)
{
    dc_.Save();
    std::vector<gfx::Rect> aired(boxes.size());
    std::transform(boxes.begin(), boxes.end(), aired.begin(), WithAir);
    dc_.ExcludeClipRects(aired);
}

ClippedAround::~ClippedAround()
{
    dc_.Restore();
}
