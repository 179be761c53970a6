#pragma once

#include "platform/gfx/Color.h"

#include <cstdint>

namespace gfx {

// The values are those the colour items of the well files store (0 solid, 1 dash, ...).
enum class PenStyle : int32_t { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Null = 5 };

struct Pen {
    PenStyle style = PenStyle::Solid;
    int32_t width = 1; // device pixels; 0 means one pixel
    Color color = kBlack;

    static Pen Null() { return Pen{PenStyle::Null, 0, kBlack}; }
    friend bool operator==(const Pen&, const Pen&) = default;
};

} // namespace gfx
