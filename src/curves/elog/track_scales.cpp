// The scales of the e-log curve tracks: from a curve's values to x pixels of its track.
#include <cmath>

#include "app/LogWindow.h"
#include "curves/elog/Curves.h"
#include "curves/elog/TrackEdges.h"
#include "paint/tracks/GammaFullScales.h"

namespace {

// The gamma curve spans 25 grid blocks of the rate track whatever its column count.
constexpr int32_t kGammaScaleBlocks = 25;
constexpr int32_t kPhotoElectricScaleBlocks = 10;
constexpr float kLowRateScaleMaximum = 25;

struct ScaleSpan {
    float minimum;
    float maximum;
    int32_t direction;
};

// Pixels per unit over the scale's blocks: against the maximum alone (gamma, rates, sonic) or
// against the whole span of values (porosities, PE).
float ScaleFactorOver(double blocks, double block, double units, int32_t direction)
{
    return static_cast<float>(blocks * block / units * direction);
}

void PlaceScale(CURVESCALE& scale, const ScaleSpan& span, double origin, double right, double left,
           double block, int32_t blocks, bool linear = true)
{
    scale.minimum = span.minimum;
    scale.maximum = span.maximum;
    scale.direction = span.direction;
    scale.originX = RoundedPixel(origin);
    scale.rightX = RoundedPixel(right);
    scale.leftX = RoundedPixel(left);
    scale.blockWidth = static_cast<float>(block);
    scale.blockCount = blocks;
    scale.linear = linear ? 1 : 0;
}

void PlaceWholeSpanFactor(CURVESCALE& scale)
{
    const double units = std::fabs(scale.maximum) + std::fabs(scale.minimum);
    scale.factor = ScaleFactorOver(scale.blockCount, scale.blockWidth, units, scale.direction);
}

// The scale of the kind on the standard track layout; false for a kind no scale answers.
bool FillStandardScale(const Curves& c, Curves::TrackSet& t, const LogWindow& w,
                       const paint::LogGeometry& geometry, int trackKind, bool printing)
{
    const TrackEdges e = TrackEdgesOf(w, geometry, printing);
    const double rb = e.rateBlock;
    const double gb = e.gasBlock;
    const double gasZero = e.gasLeft + e.gasBlocks * gb - kPorosityBlocksRightOfZero * gb;
    switch (trackKind) {
    case 1:
    case 6: {
        CURVESCALE& scale = trackKind == 1 ? t.gammaScale : t.offsetGammaScale;
        const auto full = static_cast<float>(GammaFullScale(c.gammaScaleIndex));
        PlaceScale(scale, {0, full, 1}, e.rateLeft, e.rateRight, e.rateLeft, rb, kGammaScaleBlocks);
        scale.factor = ScaleFactorOver(kGammaScaleBlocks, rb, full, 1);
        break;
    }
    case 32:
        PlaceScale(t.lowRateScale, {0, kLowRateScaleMaximum, 1}, e.rateLeft, e.rateRight, e.rateLeft, rb,
              e.rateBlocks);
        t.lowRateScale.factor = ScaleFactorOver(e.rateBlocks, rb, kLowRateScaleMaximum, 1);
        break;
    case 2:
        PlaceScale(t.densityScale, {-0.1f, 0.4f, -1},
              e.rateLeft + e.rateBlocks * rb - kPorosityBlocksRightOfZero * rb, e.rateRight, e.rateLeft,
              rb, e.rateBlocks);
        PlaceWholeSpanFactor(t.densityScale);
        break;
    case 3: {
        const double right = printing ? e.gasRight : gasZero + kPorosityBlocksRightOfZero * gb;
        PlaceScale(t.neutronScale, {-0.05f, 0.3f, -1}, gasZero, right, e.gasLeft, gb, e.gasBlocks);
        PlaceWholeSpanFactor(t.neutronScale);
        break;
    }
    case 5: {
        const ScaleSpan span = c.sonicFraction ? ScaleSpan{-0.05f, 0.3f, -1}
                                             : ScaleSpan{0, 130, -1};
        double origin = c.sonicFraction ? gasZero : e.gasLeft + e.gasBlocks * gb;
        double right = e.logRight;
        double left = e.gasLeft;
        double block = gb;
        // On paper the sonic moves: a fraction into the rate track on the screen's blocks,
        // otherwise onto the printed gas track.
        if (printing && c.sonicFraction) {
            origin = right = e.rateRight;
            left = e.rateLeft;
            block = TrackEdgesOf(w, geometry, false).gasBlock;
        } else if (printing) {
            origin = gasZero;
            right = e.gasRight;
        }
        PlaceScale(t.sonicScale, span, origin, right, left, block, e.gasBlocks);
        t.sonicScale.factor = ScaleFactorOver(e.gasBlocks, block, span.maximum, span.direction);
        break;
    }
    case 7:
        PlaceScale(t.photoElectricScale, {0, 10, 1}, e.gasLeft, e.gasLeft + kPhotoElectricScaleBlocks * gb,
              e.gasLeft, gb, kPhotoElectricScaleBlocks);
        PlaceWholeSpanFactor(t.photoElectricScale);
        break;
    case 8:
        PlaceScale(t.resistivityScale, {0.2f, 2000, 1}, e.gasLeft, e.gasRight, e.gasLeft, gb,
              e.gasBlocks, false);
        t.resistivityScale.factor = 0;
        break;
    default:
        return false;
    }
    return true;
}

// Porosities stored in percent take a hundredth of the pixels a fraction takes; this holds for
// every recomputation, the one before each screen drawing included.
void TakePercentPorosities(const Curves& c, Curves::TrackSet& t, int trackKind)
{
    if (!c.porosityPercent || (trackKind != 2 && trackKind != 3))
        return;
    CURVESCALE& scale = trackKind == 2 ? t.densityScale : t.neutronScale;
    scale.factor *= 0.01f;
}

// The alternative layout's ranges, on the placement of the standard scale.
void RespanScale(CURVESCALE& scale, const ScaleSpan& span)
{
    scale.minimum = span.minimum;
    scale.maximum = span.maximum;
    scale.direction = span.direction;
    PlaceWholeSpanFactor(scale);
}

} // namespace

void Curves::SetupTrackScale(int trackKind, int32_t rowHeight, int printing)
{
    if (geometry_.AltLayout()) {
        SetupAltTrackScale(trackKind, rowHeight, printing);
        return;
    }
    TrackSet& tracks = printing != 0 ? printerTracks : screenTracks;
    if (FillStandardScale(*this, tracks, window_, geometry_, trackKind, printing != 0))
        TakePercentPorosities(*this, tracks, trackKind);
}

void Curves::SetupAltTrackScale(int trackKind, int32_t, int printing)
{
    // The layouts lay out no porosity track or PE column of their own: the porosities and the PE
    // keep the standard tracks and take the alternative ranges.
    TrackSet& tracks = printing != 0 ? printerTracks : screenTracks;
    if (!FillStandardScale(*this, tracks, window_, geometry_, trackKind, printing != 0))
        return;
    const TrackEdges e = TrackEdgesOf(window_, geometry_, printing != 0);
    switch (trackKind) {
    case 2:
        RespanScale(tracks.densityScale, {-0.1f, 0.3f, -1});
        break;
    case 3:
        RespanScale(tracks.neutronScale, {-0.1f, 0.3f, -1});
        break;
    case 5:
        RespanScale(tracks.sonicScale,
                    sonicFraction ? ScaleSpan{-0.1f, 0.3f, -1} : ScaleSpan{0, 130, -1});
        break;
    case 7:
        RespanScale(tracks.photoElectricScale, {1, 10, 1});
        break;
    case 8:
        // The first gas track alone on screen; on paper up to two gas blocks short of the end.
        tracks.resistivityScale.rightX = printing ? RoundedPixel(e.logRight - 2 * e.gasBlock)
                                           : RoundedPixel(e.gasLeft + e.firstGasBlocks * e.gasBlock);
        break;
    default:
        break;
    }
    TakePercentPorosities(*this, tracks, trackKind);
}
