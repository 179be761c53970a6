#pragma once

#include "platform/gfx/Color.h"

// Colours the paint tests look for that the program names nowhere.
inline constexpr gfx::Color kBlue = gfx::Rgb(0, 0, 255);
