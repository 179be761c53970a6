/*
 * Turns one print unit into the widths, counts and margin of the printed log, then has the tracks
 * placed and returns the log's width. The profile picks a row of a table, and SetPrintLayout works
 * through that row in stages: margin, column widths, description count, corrections for
 * switched-off tracks, placement. Later stages read what earlier ones left in the painter's
 * fields, so the sequence matters: the placement is handed the painter itself and needs its widths
 * final. The minimum log width and the flare track are settled last.
 */
#include "paint/LogPainter.h"
#include "paint/layout/PrintChains.h"
#include "wellfile/settings/ProfileSet.h"

#include <array>
#include <cstdint>
#include <memory>

namespace {

// Conditions of the print description count rules; a rule needs all of its bits.
enum DescriptionWhen : uint8_t {
    // No bits to satisfy, so a rule with this condition holds for every print.
    kAlways = 0,
    kNarrow = 1 << 0,
    // Tested on the unscaled unit. Exactly one of this and the large-unit bit is set for a print,
    // and likewise one of the alternate and standard format bits.
    kSmallUnit = 1 << 1,                  // print unit up to 30
    kLargeUnit = 1 << 2,
    kHdca = 1 << 3,
    kPdf = 1 << 4,
    kCustom = 1 << 5,
    kAlternate = 1 << 6,
    kStandardFormat = 1 << 7,
};

// The print description count: the screen count plus value, or value itself when absolute.
// Later rules that hold win.
struct DescriptionRule {
    uint8_t when;
    int32_t value;
    // True replaces the count whatever the screen shows: profile 21 prints 31. False adds to the
    // screen count, so 20 with value 8 becomes 28.
    bool absolute;
};

// Standard keeps the margin of 10 set at the start of SetPrintLayout, and PrintUnit makes it one
// unscaled print unit wide. Other printers keep margin 0 under each of the three.
enum class MarginRule { Standard, Thirty, PrintUnit }; // the PDF printer's left margin
enum class When { Never, Always, WithCustomTracks };

// The print units of a profile group as factors of f, and the group's own settings.
struct PrintGroup {
    ProfileSet profiles;
    PrintChain chain;
    double rate, rateWithCustomTracks;
    double show, showWithHdca;
    // Replaces the gas factor when the unscaled unit is exactly 60. For profiles 2, 91 and 92 at
    // normal width that is 0.825 * 60 = 49.5, cut to 49, where 0.85 would give 51.
    double gas, gasAtUnit60;
    // Takes one whole unit off the computed gas width, not off the factor, when hardness columns
    // are shown.
    bool gasLessWithHdca;
    double secondGas;                     // below 0: as the gas unit
    std::array<DescriptionRule, 4> descriptions;
    // Number of leading entries in use. The entries after them are zero, and a zero condition
    // holds for every print, so counting one in would reset the result to the plain screen count.
    int descriptionRuleCount;
    MarginRule margin;
    When flareOff;
    // Matters only when custom tracks are on and the gas switch is off. Without it the second gas
    // columns keep their width and cell count.
    bool gasOffClearsSecondGas;
    When printerCustomState;
    bool printsCustomTrackWidth;
    bool keepsFullUnit;
};

// The search stops at the first group that contains the profile, so a number entered in two groups
// would use the earlier one.
const std::array kPrintGroups = {
    PrintGroup{{{2}, {91}, {92}}, PrintChain::LeadingRate, 1, 1, 0.85, 0.85, 0.85, 0.825, true, -1,
               {{{kLargeUnit, 8, false},
                 {kSmallUnit, 5, false},
                 {kLargeUnit | kHdca, 7, false},
                 {kSmallUnit | kHdca, 4, false}}},
               4, MarginRule::Standard, When::Never, false, When::Always, false, false},
    PrintGroup{{{17}}, PrintChain::NoPorNoCut, 1, 1, 0.75, 0.75, 1, 1, true, -1,
               {{{kNarrow, 2, false}, {kHdca | kPdf, 1, false}, {kCustom, 0, false}}},
               3, MarginRule::Standard, When::Never, true, When::Always, false, false},
    PrintGroup{{{78}}, PrintChain::NoPorNoCut, 1, 1, 0.75, 0.75, 1.4, 1.4, false, 0.6,
               {{{kNarrow, 2, false}, {kHdca | kPdf, 1, false}, {kCustom, 0, false}}},
               3, MarginRule::Standard, When::Never, true, When::Always, false, false},
    PrintGroup{{{21}}, PrintChain::Profile21, 0.85, 0.85, 0.85, 0.85, 0.95, 0.95, true, -1,
               {{{kAlways, 31, true}}}, 1, MarginRule::Thirty, When::Always, false, When::Always,
               false, false},
    PrintGroup{{{35}, {37}, {140}}, PrintChain::PlateFont, 0.85, 0.85, 0.85, 0.85, 0.8, 0.8, true,
               -1, {{{kAlways, 30, true}}}, 1, MarginRule::PrintUnit, When::WithCustomTracks,
               false, When::WithCustomTracks, false, false},
    PrintGroup{{{88}}, PrintChain::Profile88, 0.95, 0.95, 0.9, 0.8, 0.9, 0.9, true, -1,
               {{{kNarrow, 4, false}, {kHdca, 4, false}}}, 2, MarginRule::Standard, When::Never,
               true, When::Always, false, false},
    PrintGroup{{{136}}, PrintChain::Profile136, 0.9, 1, 0.9, 0.9, 1, 1, true, -1,
               {{{kNarrow, 7, false},
                 {kHdca | kPdf, 3, false},
                 {kCustom | kAlternate, 6, false},
                 {kCustom | kStandardFormat, 4, false}}},
               4, MarginRule::Standard, When::Never, true, When::Always, false, true},
    PrintGroup{{{153}}, PrintChain::Default, 1, 1, 0.8, 0.8, 0.9, 0.9, false, -1,
               {{{kAlways, 6, false}}}, 1, MarginRule::Standard, When::Never, false,
               When::WithCustomTracks, true, false},
};

// Every other number, those without a print layout of their own among them: left alone their
// tracks would keep whatever the last print left.
const PrintGroup kDefaultPrintGroup{
    kAllProfiles, PrintChain::Default, 1, 1, 0.8, 0.8, 0.9, 0.9, false, -1,
    {{{kNarrow, 8, false}}}, 1, MarginRule::Standard, When::Never, false, When::WithCustomTracks,
    true, false};

// The result refers to a constant table entry or to the constant default, so the caller may hold
// it without copying.
const PrintGroup& PrintGroupOf(uint16_t profile)
{
    for (const PrintGroup& group : kPrintGroups)
        if (group.profiles.Contains(profile))
            return group;
    return kDefaultPrintGroup;
}

bool Holds(When when, bool customTracksOn)
{
    return when == When::Always || (when == When::WithCustomTracks && customTracksOn);
}

constexpr int32_t kPdfMargin = 10;
constexpr int32_t kWidePdfMargin = 30;
constexpr double kUnitOf60 = 60;
constexpr double kSmallPrintUnit = 30;

} // namespace

int32_t LogPainter::SetPrintLayout(int32_t, float printUnit, int)
{
    const double z = printUnit;
    const uint16_t profile = View().SiteProfile();
    // Per-foot compressed rates narrow the print just as the narrow format does. From here f is
    // the scaled unit for columns and z the unscaled one for margins, size tests and the custom
    // area.
    const bool narrow = narrowFormat || perFootCompressedRates;
    const double f = narrow ? z * narrowFormatFactor : z;

    printLeftMargin = pdfPrinter ? kPdfMargin : 0;
    printUnitWidth = Trunc(z);
    printRateUnitWidth = Trunc(z);
    printLithCellWidth = Trunc(z);
    printDescriptionUnits = descriptionUnits;
    printMudTrackX = 0;
    printMudCellWidth = 0;

    const PrintGroup& group = PrintGroupOf(profile);
    printCustomTracks = false;
    // The switch alone is not enough: with zero hardness columns the print is laid out as if it
    // were off.
    const bool hdca = SwitchOn(kSwitchCalcimeterHardness) && hdcaColumnCount > 0;
    const int32_t hdcaLess = hdca && group.gasLessWithHdca ? 1 : 0;

    if (group.margin == MarginRule::Thirty && pdfPrinter)
        printLeftMargin = kWidePdfMargin;
    if (group.margin == MarginRule::PrintUnit && pdfPrinter)
        printLeftMargin = Trunc(z);
    // Clears the painter's own flag, which is read again at the end to place the flare track, so
    // this has to come first.
    if (Holds(group.flareOff, options_.customTracksOn))
        flareAirPressureTrack = false;

    printRateUnitWidth =
        Trunc((options_.customTracksOn ? group.rateWithCustomTracks : group.rate) * f);
    printLithCellWidth = Trunc(f);
    printShowCellWidth = Trunc((hdca ? group.showWithHdca : group.show) * f);
    // The size test uses z, so a narrow print at unit 60 still takes the special factor,
    // multiplied by the smaller or larger f.
    printGasUnitWidth = Trunc((z == kUnitOf60 ? group.gasAtUnit60 : group.gas) * f) - hdcaLess;
    // A negative factor copies the finished gas width, including the unit taken off for hardness.
    // Computing this before the gas width would copy a stale value.
    printSecondGasUnitWidth =
        group.secondGas < 0 ? printGasUnitWidth : Trunc(group.secondGas * f);
    if (group.keepsFullUnit)
        printFullUnit = Trunc(f);

    // Unit 60 at normal width with hardness shown, standard format, no PDF and no custom tracks
    // gives 4 + 8 + 128 = 140.
    const uint8_t conditions =
        (narrow ? kNarrow : 0) | (z <= kSmallPrintUnit ? kSmallUnit : kLargeUnit) |
        (hdca ? kHdca : 0) | (pdfPrinter ? kPdf : 0) | (options_.customTracksOn ? kCustom : 0) |
        (options_.alternateFormat ? kAlternate : kStandardFormat);
    for (int i = 0; i < group.descriptionRuleCount; ++i) {
        const DescriptionRule& rule = group.descriptions[i];
        if ((conditions & rule.when) != rule.when)
            continue;
        // Starts from the screen count again instead of adding to the previous rule. For profile 2
        // in the case above, a screen count of 20 first becomes 28 by the large-unit rule, then 27
        // by the one that also needs hardness.
        printDescriptionUnits = rule.absolute ? rule.value : descriptionUnits + rule.value;
    }

    printGasCellCount = gasCellCount;
    printGasExtraCellCount = gasExtraCellCount;
    if (!SwitchOn(kSwitchShows))
        printShowCellWidth = 0;
    // These corrections apply to custom-track prints. Without custom tracks, a switched-off gas
    // switch leaves the gas width and cell count as computed.
    if (options_.customTracksOn) {
        if (DescriptionsDropped())
            printDescriptionUnits = 0;
        if (!SwitchOn(kSwitchGas)) {
            printGasUnitWidth = 0;
            printGasCellCount = 0;
            if (group.gasOffClearsSecondGas) {
                printSecondGasUnitWidth = 0;
                printGasExtraCellCount = 0;
            }
        }
    }
    // The track width counts tenths of the unscaled unit: width 25 at unit 30 gives 75. When the
    // condition fails, the field keeps its earlier value.
    if (group.printsCustomTrackWidth && options_.customTracksOn)
        printCustomTrackWidth = Trunc(0.1 * z * View().CustomTracks().width);

    // The large page starts the rate track one scaled unit further left.
    const int32_t lead = largePrintPage ? rateTrackLead - 1 : rateTrackLead;
    const PrintChainInput input{*this,
                                z,
                                f,
                                0.1 * z * customAreaWidth,
                                printLeftMargin + f * lead,
                                profile,
                                options_.alternateFormat,
                                options_.altSurveyPosition,
                                options_.customTracksOn,
                                View().CustomTracks().depthColumn,
                                pdfPrinter};
    PlacePrintTracks(group.chain, *this, input);
    // Tracks that are off stand at x 0.
    if (!SwitchOn(kSwitchShows)) {
        printPorTrackX = 0;
        printFluTrackX = 0;
        printCutTrackX = 0;
    }

    // Set after the placement, so the flag is still false while PlacePrintTracks runs. The
    // listener may be null, and it is called before the minimum width and flare position are
    // settled.
    printCustomTracks = Holds(group.printerCustomState, options_.customTracksOn);
    if (printCustomTracks && listener_ != nullptr)
        listener_->PrintedCustomTracksLaidOut();

    // Narrower logs than 85 units are printed 84 units wide, from the unscaled unit.
    if (printLogWidth < 85 * z)
        printLogWidth = Trunc(84 * z);
    // On paper the flare and air-pressure track stands right of the log, in print gas units.
    printFlareTrackX = flareAirPressureTrack ? printLogWidth : 0;
    // Copied after the gas corrections, so it is 0 when the gas columns were cleared.
    printFlareUnitWidth = printGasUnitWidth;
    return printLogWidth < 1 ? 1 : printLogWidth;
}
