/*
 * Works out the x of each printed track, one chain of sums per profile group. A track starts where
 * the one before it ends, so the statements must stay in order: each reads positions written just
 * above it. Unit widths, cell counts, description units and the left margin must already be in the
 * PRINTLAYOUT. Fractions are cut off wherever a position is stored, and later tracks build on the
 * cut value. The log width is counted from x 0, so it includes the left margin.
 */
#include "paint/layout/PrintChains.h"
#include "wellfile/settings/ProfileSet.h"

#include <cstdint>

namespace {

// Rate, depth, POR, lithology, HD/CA, FLU and CUT in a row; POR starts porUnits of f after the
// depth column.
void PlaceThroughCut(PRINTLAYOUT& p, const PrintChainInput& in, int32_t rateX, double porUnits)
{
    const LOGLAYOUT& s = in.screen;
    p.printRateTrackX = rateX;
    p.printDepthTrackX = p.printRateTrackX + s.rateColumnCount * p.printRateUnitWidth;
    // The depth column is measured in f, which may have a fraction: from 350, five units of 12.5
    // give 412.5, stored as 412.
    p.printPorTrackX = Trunc(p.printDepthTrackX + in.f * porUnits);
    p.printLithologyTrackX = p.printPorTrackX + s.porColumnCount * p.printShowCellWidth;
    p.printHdcaTrackX = p.printLithologyTrackX + s.lithCells * p.printLithCellWidth;
    p.printFluTrackX = p.printHdcaTrackX + s.hdcaColumnCount * p.printShowCellWidth;
    p.printCutTrackX = p.printFluTrackX + s.fluColumnCount * p.printShowCellWidth;
}

// The depth column shares its x with POR after the rate track; its width comes after HD/CA.
void PlaceDepthAtPor(PRINTLAYOUT& p, const PrintChainInput& in)
{
    const LOGLAYOUT& s = in.screen;
    // Starts at the bare margin; the rate lead held in rateStart plays no part in this chain.
    p.printRateTrackX = p.printLeftMargin;
    p.printDepthTrackX = p.printRateTrackX + s.rateColumnCount * p.printRateUnitWidth;
    p.printPorTrackX = p.printDepthTrackX;
    p.printLithologyTrackX = p.printPorTrackX + s.porColumnCount * p.printShowCellWidth;
    // Lithology cells are f wide here, not printLithCellWidth as in the chain with its own depth
    // column.
    p.printHdcaTrackX = Trunc(p.printLithologyTrackX + in.f * s.lithCells);
    p.printFluTrackX = Trunc(p.printHdcaTrackX + s.hdcaColumnCount * p.printShowCellWidth +
                             in.f * s.depthColumnCount);
    p.printCutTrackX = p.printFluTrackX + s.fluColumnCount * p.printShowCellWidth;
}

// The gas track's x must be set first. The right edge follows from whole cells, so it carries no
// fraction of its own.
void EndPrintGas(PRINTLAYOUT& p)
{
    p.printGasTrackRight = p.printGasTrackX + p.printGasCellCount * p.printGasUnitWidth;
}

// The second gas track begins exactly where the first ends and has its own unit: from 1000, 50
// cells of 10 put it at 1500, and 20 more of 8 end it at 1660.
void EndSecondGas(PRINTLAYOUT& p)
{
    p.printGasTrackAltX = p.printGasTrackX + p.printGasCellCount * p.printGasUnitWidth;
    p.printGasTrackRight = p.printGasTrackAltX + p.printGasExtraCellCount * p.printSecondGasUnitWidth;
}

int32_t PrintGasTenUnits(const PRINTLAYOUT& p)
{
    return p.printGasTrackX + 10 * p.printGasUnitWidth;
}

// Extra columns leave blank show cells between CUT and the next track. The CUT position must be
// known before the call.
int32_t CutEnd(const PRINTLAYOUT& p, const PrintChainInput& in, int32_t extraColumns)
{
    return p.printCutTrackX + (in.screen.cutColumnCount + extraColumns) * p.printShowCellWidth;
}

// These two sets count only when the alternate survey position is off, since that option is tested
// first.
constexpr ProfileSet kPrintSurveyOnDepth{{12}, {82}, {84}};
constexpr ProfileSet kPrintSurveyOnRate{{23}, {26}, {47}};
constexpr ProfileSet kWideDepthWithCustomDepth{{23}};

void PlaceDefault(PRINTLAYOUT& p, const PrintChainInput& in)
{
    const int32_t pd = p.printDescriptionUnits;
    // One unit more than the depth columns keeps a gap before POR: 4 columns take 5 units, or 6
    // for profile 23 with both flags on.
    double porUnits = in.screen.depthColumnCount + 1;
    if (kWideDepthWithCustomDepth.Contains(in.profile) && in.customDepthFlag && in.altSurveyPosition)
        porUnits = in.screen.depthColumnCount + 2;
    PlaceThroughCut(p, in, Trunc(in.rateStart), porUnits);
    // The alternate format puts gas before the descriptions; otherwise the descriptions come
    // first. The custom area follows both in either order.
    if (in.alternateFormat) {
        p.printGasTrackX = CutEnd(p, in, 1);
        EndPrintGas(p);
        p.printDescriptionX = p.printGasTrackRight;
        p.printCustomAreaX = Trunc(p.printGasTrackRight + in.f * (pd + 1));
        p.printLogWidth = Trunc(in.k + p.printCustomAreaX);
    } else {
        p.printDescriptionX = CutEnd(p, in, 0);
        p.printGasTrackX = Trunc(p.printDescriptionX + in.f * (pd + 1));
        EndPrintGas(p);
        p.printCustomAreaX = Trunc(in.f + p.printGasTrackRight);
        p.printLogWidth = Trunc(in.k + p.printCustomAreaX + 0.5 * in.z);
    }
    if (in.altSurveyPosition)
        p.printSurveyTextX = p.printDepthTrackX + 1;
    else if (kPrintSurveyOnDepth.Contains(in.profile))
        p.printSurveyTextX = p.printDepthTrackX + 2;
    else if (kPrintSurveyOnRate.Contains(in.profile))
        p.printSurveyTextX = p.printRateTrackX;
    else
        p.printSurveyTextX = PrintGasTenUnits(p);
}

// Profiles 2, 91 and 92: the rate track after its lead, wider descriptions on large units.
void PlaceLeadingRate(PRINTLAYOUT& p, const PrintChainInput& in)
{
    const int32_t pd = p.printDescriptionUnits;
    // A unit of exactly 30 still counts as small.
    const bool smallUnit = in.z <= 30;
    PlaceThroughCut(p, in, Trunc(in.rateStart), in.screen.depthColumnCount);
    if (in.alternateFormat) {
        p.printGasTrackX = CutEnd(p, in, 0);
        EndPrintGas(p);
        p.printDescriptionX = p.printGasTrackRight + p.printGasUnitWidth;
        p.printCustomAreaX = Trunc(p.printDescriptionX + in.f * (pd - 1));
        // On small units the width is taken from the description column, two units of f past the
        // custom area's start before k is added; on large ones it is one z past that start.
        p.printLogWidth = smallUnit ? Trunc(p.printDescriptionX + in.f * (pd + 1) + in.k)
                                    : Trunc(in.k + p.printCustomAreaX + in.z);
    } else {
        p.printDescriptionX = CutEnd(p, in, 0);
        p.printGasTrackX = smallUnit ? Trunc(p.printDescriptionX + in.f * pd)
                                     : Trunc(p.printDescriptionX + in.f * (pd - 2));
        EndPrintGas(p);
        p.printCustomAreaX = p.printGasTrackRight;
        p.printLogWidth = Trunc(in.f + in.k + 2 * in.z + p.printGasTrackRight);
    }
    // The alternate position is measured from x 0, not from the left margin.
    p.printSurveyTextX = in.altSurveyPosition ? Trunc(in.z + 2) : PrintGasTenUnits(p);
}

// Profiles 17 and 78: depth and lithology share the x after the rate track; no POR nor CUT.
void PlaceNoPorNoCut(PRINTLAYOUT& p, const PrintChainInput& in)
{
    const LOGLAYOUT& s = in.screen;
    const int32_t pd = p.printDescriptionUnits;
    p.printRateTrackX = p.printLeftMargin;
    p.printDepthTrackX = p.printRateTrackX + s.rateColumnCount * p.printRateUnitWidth;
    p.printLithologyTrackX = p.printDepthTrackX;
    p.printHdcaTrackX = Trunc(p.printLithologyTrackX + in.f * s.lithCells);
    p.printFluTrackX = Trunc(p.printHdcaTrackX + s.hdcaColumnCount * p.printShowCellWidth +
                             in.f * s.depthColumnCount);
    // Zero stands for a track this group does not have, and clears any position an earlier layout
    // left.
    p.printPorTrackX = 0;
    p.printCutTrackX = 0;
    p.printGasTrackX = p.printFluTrackX + s.fluColumnCount * p.printShowCellWidth;
    // The alternate format keeps this shared x; otherwise EndSecondGas moves it to the end of the
    // first gas track.
    p.printGasTrackAltX = p.printGasTrackX;
    if (in.alternateFormat)
        EndPrintGas(p);
    else
        EndSecondGas(p);
    p.printDescriptionX = Trunc(p.printGasTrackRight + 0.25 * in.f);
    p.printCustomAreaX = Trunc(p.printDescriptionX + in.f * (pd - 1));
    p.printLogWidth = Trunc(p.printDescriptionX + in.f * pd + in.k + in.z);
    p.printSurveyTextX = PrintGasTenUnits(p);
}

// Profiles 21, 35, 37 and 140: the rate track starts after a lead of narrowed units from the
// left margin (not from the default groups' rate start, which holds a lead of its own).
int32_t ReducedRateStart(const PRINTLAYOUT& p, const PrintChainInput& in)
{
    // With f 25, a lead of 1 and a margin of 50, this is 21.25 + 50, cut to 71.
    return Trunc(0.85 * in.f * in.screen.rateTrackLead + p.printLeftMargin);
}

// The alternate format is not consulted, so descriptions come before gas in both formats.
void PlaceProfile21(PRINTLAYOUT& p, const PrintChainInput& in)
{
    PlaceThroughCut(p, in, ReducedRateStart(p, in), in.screen.depthColumnCount);
    p.printDescriptionX = CutEnd(p, in, 0);
    p.printGasTrackX = Trunc(0.5 * in.f + p.printDescriptionX + in.f * p.printDescriptionUnits);
    EndPrintGas(p);
    p.printCustomAreaX = p.printGasTrackRight;
    p.printLogWidth = Trunc(in.k + p.printGasTrackRight + p.printGasUnitWidth);
    p.printSurveyTextX = p.printLeftMargin + 2;
}

// Profiles 35, 37 and 140.
void PlacePlateFont(PRINTLAYOUT& p, const PrintChainInput& in)
{
    const int32_t pd = p.printDescriptionUnits;
    PlaceThroughCut(p, in, ReducedRateStart(p, in), in.screen.depthColumnCount);
    // Custom tracks and alternate format together choose one of four arrangements. The format
    // decides whether gas or descriptions come first; custom tracks change the gaps around them.
    if (in.customTracksOn && in.alternateFormat) {
        p.printGasTrackX = CutEnd(p, in, 0);
        EndPrintGas(p);
        p.printDescriptionX = p.printGasTrackRight;
        p.printCustomAreaX = Trunc(p.printGasTrackRight + in.f * (pd - 1));
        p.printLogWidth = Trunc(p.printGasTrackRight + in.f * pd + in.f + in.k);
    } else if (in.customTracksOn) {
        p.printDescriptionX = CutEnd(p, in, 0);
        p.printGasTrackX = Trunc(p.printDescriptionX + in.f * pd + 0.5 * in.f);
        EndPrintGas(p);
        p.printCustomAreaX = p.printGasTrackRight;
        p.printLogWidth = Trunc(in.f + in.k + p.printGasTrackRight);
    } else if (in.alternateFormat) {
        p.printGasTrackX = CutEnd(p, in, 1);
        EndPrintGas(p);
        p.printDescriptionX = p.printGasTrackRight;
        p.printCustomAreaX = Trunc(p.printGasTrackRight + in.f * pd);
        p.printLogWidth = Trunc(in.k + p.printCustomAreaX);
    } else {
        p.printDescriptionX = CutEnd(p, in, 0);
        p.printGasTrackX = in.z <= 30 ? Trunc(p.printDescriptionX + in.f * (pd - 1))
                                      : Trunc(p.printDescriptionX + in.f * pd);
        EndPrintGas(p);
        p.printCustomAreaX = Trunc(in.f + p.printGasTrackRight);
        // Summed afresh from the gas edge rather than from the stored custom area, which has lost
        // its fraction: with f 12.5, an edge of 1000 and k 100.5 the width is 1113, not 1112.
        p.printLogWidth = Trunc(in.f + p.printGasTrackRight + in.k);
    }
    p.printSurveyTextX = p.printLeftMargin + 2;
}

void PlaceProfile88(PRINTLAYOUT& p, const PrintChainInput& in)
{
    const int32_t pd = p.printDescriptionUnits;
    PlaceDepthAtPor(p, in);
    // The gas track starts a FLU width after the CUT column.
    p.printGasTrackX = p.printCutTrackX + in.screen.fluColumnCount * p.printShowCellWidth;
    // Stays equal to the gas track in the alternate format, which has no second gas track here.
    p.printGasTrackAltX = p.printGasTrackX;
    if (in.alternateFormat)
        EndPrintGas(p);
    else
        EndSecondGas(p);
    p.printDescriptionX = Trunc(p.printGasTrackRight + 0.25 * in.f);
    p.printCustomAreaX = Trunc(p.printDescriptionX + in.f * pd);
    p.printLogWidth = in.alternateFormat ? Trunc(p.printDescriptionX + in.f * pd + in.k)
                                         : Trunc(in.k + p.printCustomAreaX);
    if (in.altSurveyPosition)
        p.printSurveyTextX = Trunc(10 * in.f + p.printLithologyTrackX);
    else
        p.printSurveyTextX = in.alternateFormat ? PrintGasTenUnits(p) : p.printGasTrackAltX;
    // The mud-weight track of the alternate format fills the band from the CUT column to the
    // gas track, in the screen layout's number of cells.
    const int32_t mudCells = in.screen.mudTrackCellCount;
    // The test for more than zero cells also guards the division below.
    const bool mudTrack = in.alternateFormat && mudCells > 0;
    p.printMudTrackX = mudTrack ? p.printCutTrackX : 0;
    // Whole-number division leaves any remainder as a blank strip before the gas track: a band of
    // 100 in 8 cells gives 12 each and 4 over.
    p.printMudCellWidth = mudTrack ? (p.printGasTrackX - p.printCutTrackX) / mudCells : 0;
}

void PlaceProfile136(PRINTLAYOUT& p, const PrintChainInput& in)
{
    // Must come before PlaceDepthAtPor, which multiplies the rate columns by this unit. An f of
    // 12.5 becomes 12, so 25 columns take 300. PDF output keeps the unit already set.
    if (!in.pdfPrinter)
        p.printRateUnitWidth = Trunc(in.f);
    PlaceDepthAtPor(p, in);
    p.printGasTrackX = CutEnd(p, in, 0);
    if (in.alternateFormat) {
        // Cleared because the alternate format has a single gas track, whose end is then the right
        // edge.
        p.printGasTrackAltX = 0;
        EndPrintGas(p);
    } else {
        EndSecondGas(p);
    }
    p.printDescriptionX = p.printGasTrackRight;
    p.printCustomAreaX = Trunc(p.printGasTrackRight + in.f * (p.printDescriptionUnits + 1));
    p.printLogWidth = Trunc(in.k + in.z + p.printCustomAreaX);
    p.printSurveyTextX =
        in.altSurveyPosition ? Trunc(p.printLithologyTrackX + 10 * in.f) : PrintGasTenUnits(p);
    // Without gas cells or a gas unit, ten units into the gas track is no useful place, so the
    // text goes near the rate track. This overrides the alternate survey position too.
    if (p.printGasCellCount == 0 || p.printGasExtraCellCount == 0 || p.printGasUnitWidth == 0)
        p.printSurveyTextX = Trunc(p.printRateTrackX + in.z);
}

} // namespace

// Exactly one chain runs per call and updates p in place. A new enumerator needs its own case,
// since a value without one leaves p unchanged.
void PlacePrintTracks(PrintChain chain, PRINTLAYOUT& p, const PrintChainInput& in)
{
    switch (chain) {
    case PrintChain::Default:
        return PlaceDefault(p, in);
    case PrintChain::LeadingRate:
        return PlaceLeadingRate(p, in);
    case PrintChain::NoPorNoCut:
        return PlaceNoPorNoCut(p, in);
    case PrintChain::Profile21:
        return PlaceProfile21(p, in);
    case PrintChain::PlateFont:
        return PlacePlateFont(p, in);
    case PrintChain::Profile88:
        return PlaceProfile88(p, in);
    case PrintChain::Profile136:
        return PlaceProfile136(p, in);
    }
}
