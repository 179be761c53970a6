// The places of the curve and lithology legends in a composed log image.
#include "litho/ImageLegends.h"

#include <algorithm>

#include "paint/LogRenderer.h"
#include "platform/gfx/Canvas.h"

ImageLegendPlaces PlaceImageLegends(LogRenderer& w, gfx::Canvas& dc)
{
    const int32_t U = w.charWidth;
    const gfx::Font entryFont = dc.CurrentFont();
    dc.SetFont(w.labelFont);
    const int32_t curveWidth = CurveLegendWidth(w, dc);
    dc.SetFont(LithologyLegendFont(w));
    const int32_t lithologyWidth = LithologyLegendWidth(w, dc);
    dc.SetFont(entryFont);

    // The image ends at the log's right edge; each legend ends half a unit inside it.
    const int32_t right = w.logWidth - U / 2;
    ImageLegendPlaces places;
    places.lithologyOrigin = LithologyLegendOrigin(w);
    int32_t& lithologyX = places.lithologyOrigin.x;
    lithologyX = std::max(std::min(lithologyX, right - lithologyWidth), 0);

    int32_t curveX = w.gasTrackX + 2 * U;
    const bool besideLithology = w.SwitchOn(LogPainter::kSwitchLithology) &&
                                 curveX < lithologyX + lithologyWidth &&
                                 lithologyX < curveX + curveWidth;
    if (besideLithology)
        curveX = lithologyX - U - curveWidth;
    places.curveX = std::max(std::min(curveX, right - curveWidth), 0);
    return places;
}
