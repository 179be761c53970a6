#pragma once

#include <cstdint>
#include <string_view>

#include "paint/layout/LOGLAYOUT.h"

namespace gfx {
class Canvas;
}
class LogRenderer;

// The parts of the log heading that only a composed log image carries.

// The centre of the rate track, where its titles and the gamma scale title sit.
inline int32_t RateTitleCentre(const LOGLAYOUT& layout)
{
    return layout.rateTrackX + (layout.depthTrackX - layout.rateTrackX) / 2;
}

// The 25 rows the heading grows by in an image: the well header in three columns, the track
// titles and, with e-log curves, the gamma scale. rateTitle is the rate title as stored.
void DrawHeadingImageBlock(LogRenderer& w, gfx::Canvas& dc, std::string_view rateTitle);
// The gamma scale over the rate track, in the gamma colour, above the title baseline; the texts
// are centred on their points.
void DrawHeadingGammaScale(const LogRenderer& w, gfx::Canvas& dc, int32_t titleBaseline);
