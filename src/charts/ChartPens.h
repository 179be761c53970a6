#pragma once

#include "platform/gfx/Color.h"
#include "platform/gfx/Pen.h"

// The grid pens of the charts, on screen and on paper.
namespace chart_pens {

inline constexpr gfx::Color kGridGrey = gfx::Rgb(192, 192, 192);
inline constexpr gfx::Color kHeavyBlue = gfx::Rgb(0, 0, 255);
// The window's own background, where no chart is drawn.
inline constexpr gfx::Color kButtonFace = gfx::Rgb(240, 240, 240);
inline constexpr gfx::Pen kDottedGrid{gfx::PenStyle::Dot, 1, kGridGrey};
inline constexpr gfx::Pen kSolidGrid{gfx::PenStyle::Solid, 1, kGridGrey};
inline constexpr gfx::Pen kHeavyGrid{gfx::PenStyle::Solid, 2, kHeavyBlue};
inline constexpr gfx::Pen kBlueGrid{gfx::PenStyle::Solid, 1, kHeavyBlue};

} // namespace chart_pens
