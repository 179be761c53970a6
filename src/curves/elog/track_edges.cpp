// Where the e-log curves meet the tracks' edges: the track layout's edges on screen or on
// paper, and the edges at which the gamma and the porosities wrap round.
#include <cmath>

#include "app/LogWindow.h"
#include "wellfile/records/CURVERECORD.h"
#include "curves/elog/Curves.h"
#include "curves/elog/TrackEdges.h"
#include "paint/layout/COLORITEM.h"
#include "paint/tracks/RateTrackSpan.h"

namespace {

// The grey under a porosity that wraps round its scale.
constexpr gfx::Color kPorosityWrapShade = gfx::Rgb(216, 216, 216);

} // namespace

int32_t RoundedPixel(double position)
{
    return PixelFromPosition(std::round(position));
}

TrackEdges TrackEdgesOf(const LogWindow& w, const paint::LogGeometry& geometry, bool printing)
{
    const paint::TrackColumns tracks = geometry.Tracks();
    TrackEdges e;
    e.rateBlocks = tracks.rateColumnCount;
    e.gasBlocks = tracks.gasCellCount + tracks.gasExtraCellCount;
    e.firstGasBlocks = tracks.gasCellCount;
    if (printing) {
        e.rateLeft = w.printRateTrackX;
        e.rateRight = w.printDepthTrackX;
        e.rateBlock = w.printRateUnitWidth;
        e.gasLeft = w.printGasTrackX;
        e.gasRight = w.printGasTrackRight;
        e.gasBlock = w.printGasUnitWidth;
        e.logRight = w.printLogWidth;
        return e;
    }
    e.rateLeft = tracks.rateTrackX;
    e.rateRight = tracks.depthTrackX;
    e.rateBlock = tracks.rateUnitWidth;
    e.gasLeft = tracks.gasTrackX;
    e.gasRight = tracks.gasTrackRight;
    e.gasBlock = tracks.gasCellWidth;
    e.logRight = geometry.LogRect().right;
    return e;
}

TrackWrap GammaWrapOf(const LogWindow& w, const paint::LogGeometry& geometry, bool printing,
                      bool shaded)
{
    // The curve comes back in just inside the rate track: a pixel on screen, ten on paper.
    const TrackEdges e = TrackEdgesOf(w, geometry, printing);
    TrackWrap wrap{1, e.rateLeft + (printing ? 10 : 1), e.rateRight, std::nullopt};
    if (shaded)
        wrap.shade = w.colourTable[colour_item::kOffScaleGammaFill].colour;
    return wrap;
}

TrackWrap PorosityWrapOf(const CURVESCALE& scale)
{
    const int32_t end = RoundedPixel(scale.originX + kPorosityBlocksRightOfZero * scale.blockWidth);
    return TrackWrap{-1, end, scale.leftX, kPorosityWrapShade};
}
