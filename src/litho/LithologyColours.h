#pragma once

#include "platform/gfx/Color.h"

class LogPainter;

// The fixed colours of the lithology fills, with the operator presets of the open well that
// change some of them. The column and the legend take them from here, so both always agree.
namespace lithology_colour {

inline constexpr gfx::Color kDefaultGrey = gfx::Rgb(192, 192, 192);
inline constexpr gfx::Color kYellow = gfx::Rgb(255, 255, 0);
inline constexpr gfx::Color kPaleYellow = gfx::Rgb(255, 255, 135);
inline constexpr gfx::Color kCarbonaceousGrey = gfx::Rgb(130, 130, 130);
inline constexpr gfx::Color kCarbonateWashBlue = gfx::Rgb(0, 128, 255);

gfx::Color Dolomite(const LogPainter& p);
gfx::Color Limestone(const LogPainter& p);
gfx::Color Chert(const LogPainter& p);
gfx::Color ShaleGrey(const LogPainter& p);
gfx::Color SiltstoneOutline(const LogPainter& p);
gfx::Color Anhydrite(const LogPainter& p);
gfx::Color Salt(const LogPainter& p);
// The sixth custom lithology's colour, or a pale pink while it keeps the default grey.
gfx::Color Volcanics(const LogPainter& p);

} // namespace lithology_colour
