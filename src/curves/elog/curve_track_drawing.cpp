// The e-log curve tracks of a page: the gamma, the XRF gamma and the density porosity in the rate
// track; the neutron and crossplot porosities, the sonic, the resistivities and the PE in the
// gas track; then their headings.
#include <array>
#include <optional>

#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"
#include "curves/elog/CurveStrokes.h"
#include "curves/elog/Curves.h"
#include "curves/elog/TrackEdges.h"
#include "paint/view/PageRequest.h"

namespace {

// The screen skips the gamma work while its data begins further than this below the view.
constexpr int32_t kGammaLookAheadFeet = 150;
// Drawn on the gas track on the resistivity scale, in this order.
constexpr std::array<int, 6> kResistivityCurves = {
    curve_value::kRes10, curve_value::kSpare, curve_value::kRes30,
    curve_value::kRes60, curve_value::kRes90, curve_value::kRes120};

// The XRF records of the target the drawing is for.
const CUSTOMDATA* XrfSource(const LogWindow& w, bool printing)
{
    // A print without records of its own falls back to the screen's set, so the result can still
    // be null.
    if (printing && w.printCustomData)
        return w.printCustomData.get();
    return w.screenCustomData.get();
}

// Both XRF drawing paths read through XrfSource without a null test, so this check has to come
// before them.
bool HasXrfRecords(const LogWindow& w, bool printing)
{
    const CUSTOMDATA* source = XrfSource(w, printing);
    return source && source->xrfCount > 0;
}

} // namespace

// Draws the curves from topDepth down, then the headings. feet counts half rows: two points make
// one row of h pixels. Returns 0 when the store has nothing for the page and no printed heading
// was asked for, otherwise 1, even if no curve is switched on.
int Curves::DrawTracks(gfx::Canvas& dc, const paint::PageRequest& request, int32_t feet,
                       int32_t topDepth, int32_t, int32_t h, int32_t y0, int headingFlag,
                       int forceFlag)
{
    LogWindow& w = window_;
    const bool printing = request.Printing();
    const TrackSet& tracks = printing ? printerTracks : screenTracks;
    const bool force = forceFlag != 0;
    // The screen's own page keeps the gamma's points for the drag hit test; an image, the zoom
    // or the paper leaves them alone.
    const bool screenPage = !printing && !force;
    if (screenPage)
        w.hits.elogCurvePoints.clear();
    // Index of the record at y0. It is added in 64 bits so the sum cannot overflow, and may be
    // negative: the walks skip the indices before the first record.
    const int64_t base = int64_t{topDepth} + w.curveOption;
    if (records.empty() || lastDepth < base) {
        if (!printing) {
            DrawHeadings(dc, request, y0, h);
            return 0;
        }
        if (headingFlag == 0)
            return 0;
        // The printed heading goes below the page's rows: with feet 100 and h 20 that is 50 rows,
        // so y0 + 1000.
        DrawHeadings(dc, request, y0 + feet / 2 * h, h);
        return 1;
    }
    if (screenPage)
        feet = 2 * geometry_.VisibleRows();

    const bool coarse = request.Coarse();
    const std::optional<int32_t> bottom =
        printing || force ? std::nullopt : std::optional<int32_t>(w.ScreenLogFoot());
    // Points run from 0 to feet inclusive, so a fine walk has one point more than feet and its
    // last segment reaches the foot of the page.
    const auto walkOf = [&](int curve) {
        return Walk{CurveSamples::Curve(records, curve), base, 0, feet, y0, h,
                    static_cast<float>(lastDepth), bottom, request.scaleMode, printing};
    };
    // Unless forced, a curve whose data begins at or below the page's foot is skipped: with
    // topDepth 1000 and feet 200, data from 1199 is drawn and data from 1200 is not.
    const auto shown = [&](int curve) {
        const CURVEPEN& d = descriptors[static_cast<std::size_t>(curve)];
        return request.SwitchOn(curve) && d.hasData != 0 &&
               (force || d.firstDataDepth < int64_t{topDepth} + feet);
    };
    // A patterned pen two or more pixels wide is stroked as one-pixel copies. StrokeCurve then
    // needs h to tell steep segments from flat ones, and leftEdge to leave out segments that start
    // or end left of the track.
    const auto copied = [&](int curve, int32_t leftEdge, std::optional<TrackWrap> wrap) {
        const gfx::Pen& pen = tracks.pens[static_cast<std::size_t>(curve)];
        return CurveStroke{pen, wrap, DrawnAsCopies(pen), leftEdge, h};
    };

    // With the view's top at 1000, data from 1149 counts as in view and data from 1150 does not.
    // Printing never consults this.
    const bool gammaInView =
        force || descriptors[curve_value::kGamma].firstDataDepth <
                     int64_t{request.topDepth} + kGammaLookAheadFeet;
    if (request.SwitchOn(curve_value::kGamma) && descriptors[curve_value::kGamma].hasData != 0) {
        // Recomputes the gamma scale in the set that tracks refers to, so the walk below must come
        // after it.
        SetupTrackScale(1, h, printing);
        if (printing) {
            PrintGamma(dc, request.scaleMode, feet, topDepth, h, y0);
        } else if (gammaInView) {
            const Walk walk = walkOf(curve_value::kGamma);
            std::vector<gfx::Point> points =
                coarse ? AverageLinear(walk, tracks.gammaScale)
                       : WalkFine(walk, tracks.gammaScale, FineRule::Gamma);
            StrokeCurve(dc, points,
                        copied(curve_value::kGamma, tracks.gammaScale.leftX,
                               GammaWrapOf(w, geometry_, false, true)));
            // The points are moved out only after StrokeCurve has read them; the other way round
            // it would get an empty vector.
            if (screenPage)
                w.hits.elogCurvePoints = std::move(points);
        }
    }

    if (request.SwitchOn(curve_value::kSpare) && HasXrfRecords(w, printing)) {
        SetupTrackScale(1, h, printing);
        if (printing) {
            PrintXrfGamma(dc, request.scaleMode, feet, topDepth, h, y0);
        } else if (gammaInView) {
            // XRF records are indexed from the well's start depth, not shifted by curveOption:
            // with startDepth 500 and topDepth 800 the walk begins at record 300. It ends at
            // currentDepth instead of the store's lastDepth.
            const Walk walk{CurveSamples::XrfGamma(XrfSource(w, false)->xrfBuffer),
                            int64_t{topDepth} - w.startDepth, 0, feet, y0, h,
                            static_cast<float>(w.currentDepth), bottom, request.scaleMode};
            std::vector<gfx::Point> points =
                coarse ? AverageXrfGamma(walk, tracks.gammaScale)
                       : WalkFine(walk, tracks.gammaScale, FineRule::Gamma);
            StrokeCurve(dc, points,
                        copied(curve_value::kSpare, tracks.gammaScale.leftX,
                               GammaWrapOf(w, geometry_, false, true)));
            // When both gammas are drawn, these points replace the ones kept above, so the hit
            // test follows the XRF curve.
            if (screenPage)
                w.hits.elogCurvePoints = std::move(points);
        }
    }

    // The density scale follows the screen's layout as it is now.
    if (shown(curve_value::kDensityPorosity) && !printing)
        SetupTrackScale(2, h, 0);
    // The crossplot porosity has no scale of its own and shares the neutron's.
    const std::array<std::pair<int, const CURVESCALE*>, 3> porosities = {{
        {curve_value::kDensityPorosity, &tracks.densityScale},
        {curve_value::kNeutronPorosity, &tracks.neutronScale},
        {curve_value::kCrossplotPorosity, &tracks.neutronScale},
    }};
    for (const auto& [curve, scale] : porosities) {
        if (!shown(curve))
            continue;
        const Walk walk = walkOf(curve);
        // AverageLinearAll also averages the readings just below the top of the well, which
        // AverageLinear counts as zero.
        const std::vector<gfx::Point> points = coarse ? AverageLinearAll(walk, *scale)
                                                      : WalkFine(walk, *scale, FineRule::Porosity);
        // Porosities wrap at the left edge. WalkFine holds its points at leftX unless
        // densityPorosityPastEdge is set, so without that flag only the averaged points can wrap.
        StrokeCurve(dc, points, copied(curve, scale->leftX, PorosityWrapOf(*scale)));
    }

    if (shown(curve_value::kSonic)) {
        const Walk walk = walkOf(curve_value::kSonic);
        const std::vector<gfx::Point> points =
            coarse ? AverageLinear(walk, tracks.sonicScale)
                   : WalkFine(walk, tracks.sonicScale, FineRule::Sonic);
        // No wrap and no copies: the whole curve goes out as one polyline, and the left edge of 0
        // is not consulted.
        StrokeCurve(dc, points,
                    CurveStroke{tracks.pens[curve_value::kSonic], std::nullopt, false, 0, h});
    }

    for (const int curve : kResistivityCurves) {
        if (!shown(curve))
            continue;
        const Walk walk = walkOf(curve);
        // Values at or under the scale's foot, 0.2 ohm-m, land on the right edge in the fine walk;
        // in the averaged one a group without a positive value repeats the previous x.
        const std::vector<gfx::Point> points =
            coarse ? AverageLog(walk, tracks.resistivityScale)
                   : WalkFine(walk, tracks.resistivityScale, FineRule::Resistivity);
        StrokeCurve(dc, points, copied(curve, tracks.resistivityScale.leftX, std::nullopt));
    }

    if (shown(curve_value::kPhotoElectric)) {
        const Walk walk = walkOf(curve_value::kPhotoElectric);
        const std::vector<gfx::Point> points =
            coarse ? AverageLinear(walk, tracks.photoElectricScale)
                   : WalkFine(walk, tracks.photoElectricScale, FineRule::PhotoElectric);
        StrokeCurve(dc, points,
                    copied(curve_value::kPhotoElectric, tracks.photoElectricScale.leftX,
                           std::nullopt));
    }

    // Headings come last so that they are painted over the curves.
    if (!printing)
        DrawHeadings(dc, request, y0, h);
    else if (headingFlag != 0)
        DrawHeadings(dc, request, y0 + feet / 2 * h, h);
    return 1;
}

void Curves::PrintGamma(gfx::Canvas& dc, int scaleMode, int32_t feet, int32_t topDepth,
                        int32_t h, int32_t y0)
{
    // The page's curve comes in from the foot above its first row, so the pages join.
    const bool coarse = scaleMode == 3 || scaleMode == 4;
    // Point -1 is the record before the page's first and lies h / 2 pixels above y0. On the first
    // page its index can be negative, and WalkFine passes over it. The averaging walk always
    // starts at group 0.
    const Walk walk{CurveSamples::Curve(records, curve_value::kGamma),
                    int64_t{topDepth} + window_.curveOption, coarse ? 0 : -1, feet, y0, h,
                    static_cast<float>(lastDepth), std::nullopt, scaleMode, true};
    const CURVESCALE& scale = printerTracks.gammaScale;
    // PrintedGamma holds readings near the top of the well at the origin even for a derived well,
    // where the screen's Gamma rule plots them.
    const std::vector<gfx::Point> points =
        coarse ? AverageLinear(walk, scale) : WalkFine(walk, scale, FineRule::PrintedGamma);
    // Copies are off on paper, so a wide patterned pen is used as it is.
    StrokeCurve(dc, points,
                CurveStroke{printerTracks.pens[curve_value::kGamma],
                            GammaWrapOf(window_, geometry_, true, true), false, scale.leftX, h});
}

// The caller must have checked HasXrfRecords for paper, since the source is dereferenced at once.
// Unlike PrintGamma, the walk starts at point 0.
void Curves::PrintXrfGamma(gfx::Canvas& dc, int scaleMode, int32_t feet, int32_t topDepth,
                           int32_t h, int32_t y0)
{
    const bool coarse = scaleMode == 3 || scaleMode == 4;
    const Walk walk{CurveSamples::XrfGamma(XrfSource(window_, true)->xrfBuffer),
                    int64_t{topDepth} - window_.startDepth, 0, feet, y0, h,
                    static_cast<float>(window_.currentDepth), std::nullopt, scaleMode, true};
    const CURVESCALE& scale = printerTracks.gammaScale;
    const std::vector<gfx::Point> points =
        coarse ? AverageXrfGamma(walk, scale) : WalkFine(walk, scale, FineRule::PrintedGamma);
    StrokeCurve(dc, points,
                CurveStroke{printerTracks.pens[curve_value::kSpare],
                            GammaWrapOf(window_, geometry_, true, true), false, scale.leftX, h});
}
