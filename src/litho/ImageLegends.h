#pragma once

#include <cstdint>

#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"

namespace gfx {
class Canvas;
}
class LogRenderer;

// The legends of the heading as a composed log image holds them. The image is only as wide as
// the log and may be drawn at 300 dpi, where the rows grow more than the units.

// Where the two legends stand in the image: the lithology legend ends inside the image, the
// curve legend stands beside it rather than under it.
struct ImageLegendPlaces {
    int32_t curveX = 0;
    gfx::Point lithologyOrigin;
};
ImageLegendPlaces PlaceImageLegends(LogRenderer& w, gfx::Canvas& dc);

// The lithology legend's font: its labels keep to the width of their swatches' steps.
gfx::Font LithologyLegendFont(const LogRenderer& w);
// The lithology legend's origin as the heading places it on screen.
gfx::Point LithologyLegendOrigin(const LogRenderer& w);
// How far right of its origin the lithology legend reaches, in the dc's current font.
int32_t LithologyLegendWidth(LogRenderer& w, gfx::Canvas& dc);
// The width of the curve legend's longest entry, label and sample line, in the dc's font.
int32_t CurveLegendWidth(LogRenderer& w, gfx::Canvas& dc);
