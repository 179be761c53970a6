#pragma once

#include <cstdint>

#include "paint/tracks/RateTrackSpan.h"
#include "platform/gfx/Color.h"

// The scales the flare painters share: flare lengths run 0 to 50 ft and air pressures 500 to
// 0 psi across ten units.
inline constexpr gfx::Color kFlareRed = gfx::Rgb(255, 0, 0);
inline constexpr int32_t kFlareFullScaleFeet = 50;
inline constexpr double kFlareUnitsPerFoot = 0.2;
inline constexpr double kAirPressureUnitsPerPsi = 0.02;
inline constexpr int32_t kFlareTrackUnits = 10;

// Pixels from the track's edge for a flare length at pixelsPerFoot.
inline int32_t FlareOffset(double pixelsPerFoot, int32_t flare)
{
    return PixelFromPosition(pixelsPerFoot * flare);
}
