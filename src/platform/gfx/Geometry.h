/*
 * Holds integer positions, sizes and rectangles, zero until set, so a default Rect is empty.
 */
#pragma once

#include <cstdint>

namespace gfx {

struct Point {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int32_t cx = 0;
    int32_t cy = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// Right and bottom are exclusive: {0, 0, 10, 10} covers pixels 0..9 in both directions.
struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    // Inverted edges count as empty too: {5, 0, 3, 10} has a Width() of -2.
    bool IsEmpty() const { return right <= left || bottom <= top; }
    // Compares the edges, so two empty rectangles can still differ.
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace gfx
