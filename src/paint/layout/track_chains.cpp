#include "paint/layout/LayoutClass.h"
#include "paint/LogPainter.h"
#include "wellfile/settings/ProfileSet.h"

#include <array>

// The position chains: each track's left x follows from the one before it, in the order and
// with the widths each layout class and format variant uses.

namespace {

enum class Chain { Standard, Alternate, SplitGas, Count };
enum class Switch { Keep, On, Off };

// What a class does with "Alternate Format" on or off before it places its tracks.
struct FormatChoice {
    Chain chain;
    Switch splitGas;                      // the alternative gas layout
    Switch logGas;                        // "Logarithmic Gas Scales"
    bool forceLinearGas;
    bool singleWideGas;                   // gas count 35 and no second gas track
};

struct ClassFormats {
    FormatChoice standard;
    FormatChoice alternate;
};

constexpr FormatChoice kStandardChoice{Chain::Standard, Switch::Keep, Switch::Keep, false, false};
constexpr FormatChoice kAlternateChoice{Chain::Alternate, Switch::Keep, Switch::Keep, false, false};

constexpr std::array<ClassFormats, kLayoutClassCount> kClassFormats = {{
    {kStandardChoice, kStandardChoice},
    {kStandardChoice, kAlternateChoice},
    {kStandardChoice, kAlternateChoice},
    {{Chain::SplitGas, Switch::On, Switch::Keep, true, false},
     {Chain::Alternate, Switch::Off, Switch::Keep, false, true}},
    {kStandardChoice, kAlternateChoice},
    {{Chain::SplitGas, Switch::On, Switch::Off, true, false},
     {Chain::Alternate, Switch::Off, Switch::Keep, false, true}},
    {{Chain::SplitGas, Switch::On, Switch::Off, true, false},
     {Chain::Alternate, Switch::Off, Switch::On, false, true}},
    {kStandardChoice, kStandardChoice},
    {kStandardChoice, kStandardChoice},
}};

constexpr int32_t kSingleWideGasColumns = 35;

void Apply(Switch s, bool& setting)
{
    if (s != Switch::Keep)
        setting = s == Switch::On;
}

// (cw - 1) steps of the lead, plus the left offset where the chain adds it.
int32_t RateStart(const LOGLAYOUT& l, bool withOffset)
{
    return (l.charWidth - 1) * l.rateTrackLead + (withOffset ? l.rateLeftOffsetX : 0);
}

// Rate, depth, POR, lithology, HD/CA and FLU in a row; the chains differ in the depth and FLU
// widths.
void PlaceRateThroughFlu(LOGLAYOUT& l, int32_t rateX, int32_t depthWidth, int32_t fluWidth)
{
    l.rateTrackX = rateX;
    l.depthTrackX = l.rateTrackX + l.rateColumnCount * l.rateUnitWidth;
    l.porTrackX = l.depthTrackX + depthWidth;
    l.lithologyTrackX = l.porTrackX + l.porColumnCount * l.showCellWidth;
    l.hdcaTrackX = l.lithologyTrackX + l.lithCells * l.lithCellWidth;
    l.fluTrackX = l.hdcaTrackX + l.hdcaColumnCount * l.showCellWidth;
    l.cutTrackX = l.fluTrackX + fluWidth;
}

// The depth column shares its x with POR right after the rate track and its width moves in
// after the HD/CA column.
void PlaceDepthBesideRate(LOGLAYOUT& l, int32_t porWidth, int32_t cutWidth)
{
    l.rateTrackX = RateStart(l, false);
    l.depthTrackX = l.rateTrackX + l.rateColumnCount * l.rateUnitWidth;
    l.porTrackX = l.depthTrackX;
    l.lithologyTrackX = l.porTrackX + porWidth;
    l.hdcaTrackX = l.lithologyTrackX + 10 * l.lithCellWidth;
    l.fluTrackX = l.hdcaTrackX + l.hdcaColumnCount * l.showCellWidth +
                  l.depthColumnCount * l.charWidth;
    l.cutTrackX = l.fluTrackX + l.fluColumnCount * l.showCellWidth;
    l.gasTrackX = l.cutTrackX + cutWidth;
}

// Classes without POR and CUT: depth and lithology share the x after the rate track.
void PlaceWithoutPorAndCut(LOGLAYOUT& l)
{
    l.rateTrackX = RateStart(l, false);
    l.depthTrackX = l.rateTrackX + l.rateColumnCount * l.rateUnitWidth;
    l.lithologyTrackX = l.depthTrackX;
    l.hdcaTrackX = l.lithologyTrackX + l.lithCells * l.lithCellWidth;
    l.fluTrackX = l.hdcaTrackX + l.hdcaColumnCount * l.showCellWidth +
                  l.depthColumnCount * l.charWidth;
    l.gasTrackX = l.fluTrackX + l.fluColumnCount * l.showCellWidth;
    l.porTrackX = 0;
    l.cutTrackX = 0;
}

void EndGas(LOGLAYOUT& l) { l.gasTrackRight = l.gasTrackX + l.gasCellCount * l.gasCellWidth; }

void EndSplitGas(LOGLAYOUT& l)
{
    l.gasTrackAltX = l.gasTrackX + l.gasCellCount * l.gasCellWidth;
    l.gasTrackRight = l.gasTrackAltX + l.gasExtraCellCount * l.secondGasCellWidth;
}

// Custom tracks after a gap of one unit, descriptions before the gas.
void EndAfterGas(LOGLAYOUT& l, int32_t customGap)
{
    EndGas(l);
    l.gasTrackAltX = l.gasTrackX;
    l.customAreaX = l.gasTrackRight + customGap;
    l.logWidth = l.gasTrackRight + l.customAreaWidth + l.charWidth;
}

// Descriptions at descriptionX after the gas, custom tracks after them.
void EndWithDescriptionsAfterGas(LOGLAYOUT& l, int32_t descriptionX, int32_t descriptionWidth)
{
    l.descriptionTrackX = descriptionX;
    l.customAreaX = l.descriptionTrackX + descriptionWidth;
    l.logWidth = l.customAreaX + l.customAreaWidth + l.charWidth;
}

void StandardClass1(LOGLAYOUT& l)
{
    PlaceRateThroughFlu(l, RateStart(l, true), l.depthColumnCount * l.depthUnitWidth,
                        4 * l.showCellWidth);
    l.descriptionTrackX = l.cutTrackX + 3 * l.showCellWidth;
    l.gasTrackX = l.descriptionTrackX + l.descriptionUnits * l.descriptionUnitWidth;
    EndAfterGas(l, l.charWidth);
}

void AlternateClass1(LOGLAYOUT& l)
{
    PlaceRateThroughFlu(l, RateStart(l, true), l.depthColumnCount * l.charWidth,
                        l.fluColumnCount * l.showCellWidth);
    l.gasTrackX = l.cutTrackX + (l.cutColumnCount + 1) * l.showCellWidth;
    EndGas(l);
    l.gasTrackAltX = l.gasTrackX;
    EndWithDescriptionsAfterGas(l, l.gasTrackRight, (l.descriptionUnits + 1) * l.charWidth);
}

// Classes 2, 4 and 7: FLU columns one pixel narrower than a unit, descriptions before the gas.
void PlaceNarrowFluBeforeGas(LOGLAYOUT& l, int32_t extraDescriptionUnits)
{
    PlaceRateThroughFlu(l, RateStart(l, true), l.depthColumnCount * l.charWidth,
                        l.fluColumnCount * (l.charWidth - 1));
    l.descriptionTrackX = l.cutTrackX + l.cutColumnCount * l.showCellWidth;
    l.gasTrackX = l.descriptionTrackX +
                  (l.descriptionUnits + extraDescriptionUnits) * l.descriptionUnitWidth;
}

void StandardClass2(LOGLAYOUT& l)
{
    PlaceNarrowFluBeforeGas(l, 0);
    EndAfterGas(l, l.charWidth);
}

void StandardClass4(LOGLAYOUT& l)
{
    PlaceNarrowFluBeforeGas(l, 2);
    EndAfterGas(l, l.charWidth);
}

void StandardClass7(LOGLAYOUT& l)
{
    PlaceNarrowFluBeforeGas(l, 2);
    EndAfterGas(l, 0);
}

// Classes 2 and 4 with "Alternate Format": gas after a blank CUT unit, descriptions after it.
void PlaceGasAfterShows(LOGLAYOUT& l)
{
    PlaceRateThroughFlu(l, RateStart(l, false), l.depthColumnCount * l.charWidth,
                        l.fluColumnCount * l.showCellWidth);
    l.gasTrackX = l.cutTrackX + (l.cutColumnCount + 1) * l.showCellWidth;
    EndGas(l);
}

void AlternateClass2(LOGLAYOUT& l)
{
    PlaceGasAfterShows(l);
    EndWithDescriptionsAfterGas(l, l.gasTrackRight + l.charWidth, l.descriptionUnits * l.charWidth);
}

void AlternateClass4(LOGLAYOUT& l)
{
    PlaceGasAfterShows(l);
    EndWithDescriptionsAfterGas(l, l.gasTrackRight + l.charWidth / 2,
                                (l.descriptionUnits + 3) * 2 * l.descriptionUnitWidth);
}

void AlternateClass3(LOGLAYOUT& l)
{
    PlaceDepthBesideRate(l, l.porColumnCount * l.showCellWidth, l.cutColumnCount * l.showCellWidth);
    EndGas(l);
    l.gasTrackAltX = l.gasTrackX;
    EndWithDescriptionsAfterGas(l, l.gasTrackRight, (l.descriptionUnits + 1) * l.charWidth);
}

void PlaceSplitGasClass3(LOGLAYOUT& l)
{
    PlaceDepthBesideRate(l, 3 * l.showCellWidth, 4 * l.showCellWidth);
    EndSplitGas(l);
}

void SplitGasClass3(LOGLAYOUT& l)
{
    PlaceSplitGasClass3(l);
    EndWithDescriptionsAfterGas(l, l.gasTrackRight, (l.descriptionUnits + 1) * l.charWidth);
}

void AlternateClass5(LOGLAYOUT& l)
{
    PlaceDepthBesideRate(l, l.porColumnCount * l.showCellWidth, l.cutColumnCount * l.showCellWidth);
    EndGas(l);
    EndWithDescriptionsAfterGas(l, l.gasTrackRight + l.charWidth / 4,
                                l.descriptionUnits * l.charWidth);
}

void SplitGasClass5(LOGLAYOUT& l)
{
    PlaceSplitGasClass3(l);
    EndWithDescriptionsAfterGas(l, l.gasTrackRight + l.gasCellWidth,
                                l.descriptionUnits * l.charWidth);
}

// Class 6 ends its custom area one unit into the descriptions, and its log width after the
// descriptions.
void EndClass6(LOGLAYOUT& l, int32_t trailingUnit)
{
    l.descriptionTrackX = l.gasTrackRight;
    l.customAreaX = l.descriptionTrackX + l.descriptionUnits * l.charWidth - l.charWidth;
    l.logWidth = l.descriptionTrackX + l.descriptionUnits * l.descriptionUnitWidth +
                 l.customAreaWidth + trailingUnit;
}

void AlternateClass6(LOGLAYOUT& l)
{
    PlaceWithoutPorAndCut(l);
    EndGas(l);
    l.gasTrackAltX = l.gasTrackX;
    EndClass6(l, 0);
}

void SplitGasClass6(LOGLAYOUT& l)
{
    PlaceWithoutPorAndCut(l);
    EndSplitGas(l);
    EndClass6(l, l.charWidth);
}

// Class 8 keeps the HD/CA x it had: the class has no HD/CA column.
void StandardClass8(LOGLAYOUT& l)
{
    constexpr int32_t kDepthShiftLeft = 25;
    constexpr int32_t kDescriptionColumns = 25 + 2;
    l.rateTrackX = RateStart(l, true);
    l.depthTrackX = l.rateTrackX + l.rateColumnCount * l.rateUnitWidth - kDepthShiftLeft;
    l.porTrackX = l.depthTrackX + 4 * l.charWidth;
    l.cutTrackX = l.porTrackX + 3 * l.showCellWidth;
    l.fluTrackX = l.cutTrackX + 3 * l.showCellWidth;
    l.lithologyTrackX = l.fluTrackX + 5 * l.showCellWidth + 1;
    l.descriptionTrackX = l.lithologyTrackX + l.lithCells * l.lithCellWidth;
    l.gasTrackX = l.descriptionTrackX + kDescriptionColumns * l.descriptionUnitWidth;
    EndGas(l);
    l.gasTrackAltX = l.gasTrackX;
    l.customAreaX = l.gasTrackRight;
    l.logWidth = l.gasTrackRight + 2 * l.charWidth;
}

using ChainFunction = void (*)(LOGLAYOUT&);
constexpr std::array<std::array<ChainFunction, size_t(Chain::Count)>, kLayoutClassCount> kChains = {{
    {nullptr, nullptr, nullptr},
    {StandardClass1, AlternateClass1, nullptr},
    {StandardClass2, AlternateClass2, nullptr},
    {nullptr, AlternateClass3, SplitGasClass3},
    {StandardClass4, AlternateClass4, nullptr},
    {nullptr, AlternateClass5, SplitGasClass5},
    {nullptr, AlternateClass6, SplitGasClass6},
    {StandardClass7, nullptr, nullptr},
    {StandardClass8, nullptr, nullptr},
}};

// Every chain a class can choose exists.
constexpr bool EveryChosenChainExists()
{
    for (int c = 1; c < kLayoutClassCount; ++c)
        for (const FormatChoice* choice : {&kClassFormats[c].standard, &kClassFormats[c].alternate})
            if (kChains[c][size_t(choice->chain)] == nullptr)
                return false;
    return true;
}
static_assert(EveryChosenChainExists());

// Where survey values are written on the log, per class.
enum class SurveyRule { None, Standard, GasOrLithology, GasUnlessAlternate, Gas, Rate };
constexpr std::array<SurveyRule, kLayoutClassCount> kSurveyRules = {
    SurveyRule::None,  SurveyRule::Standard,       SurveyRule::None,
    SurveyRule::GasOrLithology, SurveyRule::GasUnlessAlternate, SurveyRule::GasOrLithology,
    SurveyRule::Gas,   SurveyRule::None,           SurveyRule::Rate,
};
// The class whose survey values move to the rate track when a gas track is missing.
constexpr int kSurveyOnRateWithoutGasClass = 3;

constexpr ProfileSet kSurveyOnRate{{23}, {26}};
constexpr ProfileSet kSurveyOnDepth{{12}, {82}, {84}};
constexpr ProfileSet kAlternateSurveyAtTenGasUnits{{62}};

int32_t GasTenUnits(const LOGLAYOUT& l) { return l.gasTrackX + 10 * l.gasCellWidth; }

int32_t StandardSurveyX(const LOGLAYOUT& l, uint16_t profile, Chain chain, bool altSurvey)
{
    if (altSurvey)
        return l.depthTrackX + 1;
    if (kSurveyOnRate.Contains(profile))
        return l.rateTrackX;
    if (kSurveyOnDepth.Contains(profile))
        return l.depthTrackX + 1;
    if (chain == Chain::Alternate && !kAlternateSurveyAtTenGasUnits.Contains(profile))
        return l.gasTrackX;
    return GasTenUnits(l);
}

int32_t SurveyX(const LOGLAYOUT& l, int layoutClass, uint16_t profile, Chain chain, bool altSurvey)
{
    switch (kSurveyRules[layoutClass]) {
    case SurveyRule::None:
        return 0;
    case SurveyRule::Standard:
        return StandardSurveyX(l, profile, chain, altSurvey);
    case SurveyRule::GasOrLithology: {
        const bool gasMissing =
            l.gasCellCount == 0 || l.gasExtraCellCount == 0 || l.gasCellWidth == 0;
        if (layoutClass == kSurveyOnRateWithoutGasClass && gasMissing)
            return l.rateTrackX + l.charWidth;
        return altSurvey ? l.lithologyTrackX + 10 * l.lithCellWidth : GasTenUnits(l);
    }
    case SurveyRule::GasUnlessAlternate:
        return altSurvey ? 0 : GasTenUnits(l);
    case SurveyRule::Gas:
        return GasTenUnits(l);
    case SurveyRule::Rate:
        return l.rateTrackX;
    }
    return 0;
}

} // namespace

void LogPainter::PlaceTracks(int layoutClass, uint16_t profile)
{
    const ClassFormats& formats = kClassFormats[layoutClass];
    const FormatChoice& choice = options_.alternateFormat ? formats.alternate : formats.standard;
    Apply(choice.splitGas, alternativeGasLayout);
    Apply(choice.logGas, options_.gasLogScale);
    if (choice.forceLinearGas)
        options_.gasLinearScales = true;
    if (choice.singleWideGas) {
        gasCellCount = kSingleWideGasColumns;
        gasExtraCellCount = 0;
    }
    alternateColumnOrder = choice.chain != Chain::Standard;

    LOGLAYOUT& layout = *this;
    kChains[layoutClass][size_t(choice.chain)](layout);
    surveyTextX = SurveyX(layout, layoutClass, profile, choice.chain, options_.altSurveyPosition);
    // The flare and air-pressure track stands on the lines the row grid draws for it.
    if (flareAirPressureTrack)
        flareTrackX = FlareGridX();
    // Profile 88's alternate format prints a mud-weight track over its CUT column, which ends
    // at the gas track.
    const bool mudTrack = layoutClass == 5 && choice.chain == Chain::Alternate;
    mudTrackX = mudTrack ? cutTrackX : 0;
    mudCellWidth = mudTrack ? showCellWidth : 0;
    mudTrackCellCount = mudTrack ? cutColumnCount : 0;
}
