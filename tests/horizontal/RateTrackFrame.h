#pragma once

#include <cstdint>

#include "horizontal/layers/HorizontalCurves.h"

// The frame the curve builds are tried in: the rate track from y 638 down to 798, five pixels a
// foot from 6000 ft, right of a 50-pixel margin.
namespace rate_track_frame {

constexpr int32_t kBottom = 798;
constexpr int32_t kRateTop = 638;

inline horizontal_curves::Frame RateFrame()
{
    return horizontal_curves::Frame{.leftMargin = 50, .scale = 5, .blockHeight = 8,
                                    .bottomLine = kBottom, .rateTop = kRateTop, .gasBottom = 160,
                                    .customTracksHeight = 0, .firstMd = 6000};
}

} // namespace rate_track_frame
