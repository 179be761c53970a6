#pragma once

#include "platform/gfx/Color.h"

// Full-strength colours the drawing tests look for in rendered pixels.
inline constexpr gfx::Color kYellow = gfx::Rgb(255, 255, 0);
inline constexpr gfx::Color kGreen = gfx::Rgb(0, 255, 0);
inline constexpr gfx::Color kLightGrey = gfx::Rgb(192, 192, 192);
inline constexpr gfx::Color kBlue = gfx::Rgb(0, 0, 255);
