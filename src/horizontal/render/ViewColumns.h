#pragma once

#include <algorithm>
#include <cstdint>

// A run of the horizontal view's columns, in view-image x.
struct ViewColumns {
    int32_t first = 0;
    int32_t width = 1;
    int32_t End() const { return first + width; }
};

// A range is drawn with a few spare columns either side: the canvas draws what an edge cuts as
// it would draw it whole, and the spare columns take anything that still reaches a pixel or two
// across the cut, so that the range itself holds the view's own pixels.
inline constexpr int32_t kSpareColumns = 8;

// The columns to draw for left..left + width of a view viewWidth wide: with the spare columns,
// within the view.
inline ViewColumns WithSpareColumns(int32_t left, int32_t width, int32_t viewWidth)
{
    const int32_t first = std::clamp(left - kSpareColumns, int32_t{0}, std::max(viewWidth - 1, 0));
    const int32_t end = std::min(left + width + kSpareColumns, viewWidth);
    return {first, std::max(end - first, int32_t{1})};
}

// The window's columns for left..left + width: as wide with spare columns at the view's ends as
// anywhere else, pushed inside the view there, so that a scroll from an end moves the columns
// held instead of drawing them all again.
inline ViewColumns WindowColumns(int32_t left, int32_t width, int32_t viewWidth)
{
    const int32_t wide = std::clamp(width + 2 * kSpareColumns, int32_t{1}, std::max(viewWidth, 1));
    const int32_t first = std::clamp(left - kSpareColumns, int32_t{0}, std::max(viewWidth - wide, 0));
    return {first, wide};
}

// The columns of a range drawn as drawn that hold the view's own pixels: all but its spare
// columns, which only the view's own edges make whole.
inline ViewColumns HeldColumns(const ViewColumns& drawn, int32_t viewWidth)
{
    const int32_t first = drawn.first > 0 ? drawn.first + kSpareColumns : 0;
    const int32_t end = drawn.End() < viewWidth ? drawn.End() - kSpareColumns : drawn.End();
    return {first, std::max(end - first, int32_t{0})};
}

// The columns both runs share; of no width when they share none.
inline ViewColumns SharedColumns(const ViewColumns& a, const ViewColumns& b)
{
    const int32_t first = std::max(a.first, b.first);
    return {first, std::max(std::min(a.End(), b.End()) - first, int32_t{0})};
}

// The most columns of room beside the window's: some pages of scrolling, whatever the screen.
inline constexpr int32_t kMostRoomColumns = 2048;

// The working image's columns for the window's columns `window`: as many again beside them (at
// most kMostRoomColumns), so that a scroll draws what it exposes into columns the image already
// has and slides the image only when the window leaves it. The room lies past the window
// in the direction it goes (right when towards is above 0, left below 0), on both sides alike
// when it is 0; always within the view.
inline ViewColumns ImageColumnsAround(const ViewColumns& window, int32_t viewWidth, int towards)
{
    const int32_t wide = std::clamp(window.width + std::min(window.width, kMostRoomColumns),
                                    int32_t{1}, std::max(viewWidth, 1));
    const int32_t room = wide - window.width;
    const int32_t first = towards > 0   ? window.first
                          : towards < 0 ? window.End() - wide
                                        : window.first - room / 2;
    return {std::clamp(first, int32_t{0}, std::max(viewWidth - wide, 0)), wide};
}

// The offsets a working image of columns `image` slides along its buffer: wherever in the view
// it may stand, from image.first at least.
inline int32_t SlidingReach(const ViewColumns& image, int32_t viewWidth)
{
    return std::max(viewWidth - image.width, image.first);
}
