#pragma once

#include <cstdint>

namespace gfx {

// Colours stay 0x00BBGGRR because the well files store them that way; Qt's colours appear only
// at the drawing boundary (QtMapping.h).
using Color = uint32_t;

constexpr Color Rgb(uint8_t r, uint8_t g, uint8_t b)
{
    return Color(r) | (Color(g) << 8) | (Color(b) << 16);
}

constexpr uint8_t RedOf(Color c) { return uint8_t(c & 0xFF); }
constexpr uint8_t GreenOf(Color c) { return uint8_t((c >> 8) & 0xFF); }
constexpr uint8_t BlueOf(Color c) { return uint8_t((c >> 16) & 0xFF); }

constexpr Color kBlack = Rgb(0, 0, 0);
constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kRed = Rgb(255, 0, 0);

} // namespace gfx
