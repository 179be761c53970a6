#pragma once

// The fills both printed header styles give their lithology and mud legend boxes in colour.
#include "platform/gfx/Color.h"

namespace legend_fill {

inline constexpr gfx::Color kRed = gfx::Rgb(255, 0, 0);
inline constexpr gfx::Color kOrange = gfx::Rgb(255, 128, 0);
inline constexpr gfx::Color kYellow = gfx::Rgb(255, 255, 0);
inline constexpr gfx::Color kPaleYellow = gfx::Rgb(255, 255, 192);
inline constexpr gfx::Color kDolomite = gfx::Rgb(0, 192, 248);
inline constexpr gfx::Color kLightBlue = gfx::Rgb(0, 128, 255);
inline constexpr gfx::Color kLightGrey = gfx::Rgb(216, 216, 216);

} // namespace legend_fill
