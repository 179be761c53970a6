/*
 * Applies a layout class's display defaults to the painter and works out the gas instrument type.
 * Two constant tables hold the rules, matched by layout class and profile; ApplyProfileDefaults
 * runs through the option table first and the gas table second. Options are written straight into
 * the painter's fields, where the print layout and the fonts later read some of them, while the
 * gas type is passed in and returned without being stored here. A class without rules changes no
 * option through the tables and gets its gas type back unchanged.
 */
#include "paint/LogRenderer.h"
#include "paint/LogPainter.h"
#include "wellfile/settings/ProfileSet.h"
#include "wellfile/settings/ProfileTraits.h"
#include "wellfile/settings/WELLHEADER.h"

#include <array>

// The display defaults each site profile sets with its layout. Numbers a rule does not name keep
// the option as it was; rules apply in table order.

namespace {

// What a rule can set. The last three of these and the even row height are actions and not
// switches.
enum class Default {
    HotWire,
    MemoText,
    ExtendedMorningReports,
    PerFootCompressedRates,
    PlateFont,
    OperatorColour,
    AlternateFormat,
    LinearGasScales,
    FlareAirPressureTrack,
    EvenRowHeight,                        // an odd row height loses a pixel
    ComicDepthColumnFont,
    TenFlareColumns,
};

// The option is set to the value of on, except for the even row height, the comic depth font and
// the ten flare columns, which act whenever the rule matches and ignore it.
struct DefaultRule {
    int layoutClass;
    Default option;
    bool on;
    ProfileSet profiles;
};

// Where two rules name the same option, the general one must stand before the narrower one.
// Profile 13 in class 1 first gets MemoText off from the rule for all profiles, then on from the
// later list; swapped, it would end up off. Class 1 has no general HotWire rule, so a profile in
// none of its lists, such as 10, keeps the current setting.
const std::array kDefaultRules = {
    // The standard class.
    DefaultRule{1, Default::MemoText, false, kAllProfiles},
    DefaultRule{1, Default::HotWire, true,
                {{3}, {5}, {7}, {9}, {13}, {15}, {18}, {19}, {23}, {24}, {26, 30}, {33}, {34}, {36},
                 {38, 46}, {48, 51}, {53, 55}, {62}, {63}, {65, 73}, {75, 77}, {79}, {81}, {87},
                 {93}, {137, 139}, {141}, {143, 147}, {149, 154}}},
    DefaultRule{1, Default::HotWire, false, {{1}, {80}, {148}}},
    DefaultRule{1, Default::MemoText, true,
                {{13}, {28}, {29}, {33}, {38, 46}, {48, 51}, {53, 55}, {71}, {84}}},
    DefaultRule{1, Default::ExtendedMorningReports, true, {{26}, {65}, {76}, {77}, {79}, {80}}},
    DefaultRule{1, Default::PlateFont, true, {{28}}},
    DefaultRule{1, Default::OperatorColour, true, {{106}}},
    DefaultRule{1, Default::EvenRowHeight, true,
                {{10}, {12}, {18}, {19}, {22}, {38}, {59}, {82, 85}, {89}, {90}, {94, 113},
                 {117, 135}, {147}}},
    // Class 2.
    DefaultRule{2, Default::HotWire, true, kAllProfiles},
    DefaultRule{2, Default::MemoText, true, kAllProfiles},
    DefaultRule{2, Default::ExtendedMorningReports, true, kAllProfiles},
    DefaultRule{2, Default::PerFootCompressedRates, true, kAllProfiles},
    DefaultRule{2, Default::PlateFont, true, kAllProfiles},
    DefaultRule{2, Default::ComicDepthColumnFont, true, kAllProfiles},
    DefaultRule{2, Default::TenFlareColumns, true, kAllProfiles},
    // Classes 3 to 6.
    DefaultRule{3, Default::HotWire, true, kAllProfiles},
    DefaultRule{3, Default::MemoText, false, kAllProfiles},
    DefaultRule{4, Default::HotWire, true, kAllProfiles},
    DefaultRule{4, Default::MemoText, true, kAllProfiles},
    DefaultRule{5, Default::HotWire, true, kAllProfiles},
    DefaultRule{5, Default::MemoText, true, kAllProfiles},
    DefaultRule{6, Default::HotWire, true, kAllProfiles},
    DefaultRule{6, Default::MemoText, true, kAllProfiles},
    // Class 7.
    DefaultRule{7, Default::HotWire, true, kAllProfiles},
    DefaultRule{7, Default::MemoText, true, kAllProfiles},
    DefaultRule{7, Default::PerFootCompressedRates, true, kAllProfiles},
    DefaultRule{7, Default::PlateFont, false, kAllProfiles},
    DefaultRule{7, Default::AlternateFormat, false, kAllProfiles},
    DefaultRule{7, Default::ComicDepthColumnFont, true, kAllProfiles},
    DefaultRule{7, Default::FlareAirPressureTrack, false, kAllProfiles},
    // Class 8.
    DefaultRule{8, Default::HotWire, true, kAllProfiles},
    DefaultRule{8, Default::MemoText, false, kAllProfiles},
    DefaultRule{8, Default::LinearGasScales, false, kAllProfiles},
};

// The gas instrument type a profile chooses: only while none is chosen (-1), only while the
// current one is below a bound, or always.
enum class GasWhen { NoneChosen, Below, Always };

// The bound is read only for the Below condition; the other rules carry 0 there as filler.
struct GasTypeRule {
    int layoutClass;
    int type;
    GasWhen when;
    int below;
    ProfileSet profiles;
};

// Type 0 is a real choice here: profile 39 moves from -1 to 0, and a type of 0 then no longer
// counts as none chosen. A bound of 1 is wider, since it replaces both -1 and 0: profile 100 gets
// 3 from either but keeps a 1.
const std::array kGasTypeRules = {
    GasTypeRule{1, 0, GasWhen::NoneChosen, 0, {{39}, {81}}},
    GasTypeRule{1, 1, GasWhen::NoneChosen, 0, {{1}, {3}, {7}, {13}, {148}}},
    GasTypeRule{1, 3, GasWhen::NoneChosen, 0,
                {{5}, {15}, {24}, {33}, {36}, {48}, {79}, {94}, {97}, {128}, {129}, {135}, {141}}},
    GasTypeRule{1, 4, GasWhen::NoneChosen, 0, {{43}, {53}, {63}, {65}, {67}, {77}, {132}}},
    GasTypeRule{1, 6, GasWhen::NoneChosen, 0, {{70}, {111}, {113}, {118}, {123}, {137}, {139}}},
    GasTypeRule{1, 7, GasWhen::NoneChosen, 0,
                {{18}, {19}, {26, 30}, {40, 42}, {45}, {46}, {49, 51}, {54}, {56}, {57}, {72}, {80},
                 {106}, {147}}},
    GasTypeRule{1, 8, GasWhen::NoneChosen, 0,
                {{22}, {59}, {62}, {71}, {105}, {107}, {109}, {143}, {144}}},
    GasTypeRule{1, 10, GasWhen::NoneChosen, 0,
                {{10}, {66}, {69}, {75}, {76}, {85}, {87}, {90}, {95}, {102}, {104}, {108}, {110},
                 {112}, {117}, {119, 122}, {125, 127}, {130}, {131}, {133}, {138}, {145}, {146}}},
    GasTypeRule{1, 12, GasWhen::NoneChosen, 0, {{9}, {12}, {44}, {82, 84}, {89}, {124}}},
    GasTypeRule{1, 14, GasWhen::NoneChosen, 0, {{55}, {134}}},
    GasTypeRule{1, 15, GasWhen::NoneChosen, 0, {{23}}},
    GasTypeRule{1, 3, GasWhen::Below, 1, {{100}, {153}}},
    GasTypeRule{1, 7, GasWhen::Below, 1, {{68}, {73}, {96}, {149}, {150}}},
    GasTypeRule{1, 8, GasWhen::Below, 1, {{101}}},
    GasTypeRule{1, 10, GasWhen::Below, 1, {{98}, {99}, {103}, {151}, {152}, {154}}},
    GasTypeRule{1, 7, GasWhen::Always, 0, {{34}, {93}}},
    GasTypeRule{1, 10, GasWhen::Always, 0, {{142}}},
    GasTypeRule{2, 10, GasWhen::NoneChosen, 0, {{35}, {140}}},
    GasTypeRule{2, 8, GasWhen::NoneChosen, 0, {{37}}},
    GasTypeRule{3, 3, GasWhen::Below, 3, kAllProfiles},
    GasTypeRule{4, 8, GasWhen::NoneChosen, 0, {{2}, {91}}},
    GasTypeRule{4, 12, GasWhen::Always, 0, {{92}}},
    GasTypeRule{5, 3, GasWhen::Below, 3, kAllProfiles},
    GasTypeRule{6, 4, GasWhen::NoneChosen, 0, kAllProfiles},
    GasTypeRule{7, 6, GasWhen::NoneChosen, 0, kAllProfiles},
    GasTypeRule{8, 3, GasWhen::NoneChosen, 0, kAllProfiles},
};

constexpr int kNoGasInstrument = -1;
constexpr uint16_t kProfileReadingHeaderFirst = 34;
constexpr int32_t kFlareColumns = 10;

// Decides from the type as it stands when the rule is reached, not from the one first passed in.
// With a bound of 3, the types -1, 0, 1 and 2 are replaced and 3 or more stay.
bool GasRuleHolds(const GasTypeRule& rule, int current)
{
    switch (rule.when) {
    case GasWhen::NoneChosen:
        return current == kNoGasInstrument;
    case GasWhen::Below:
        return current < rule.below;
    case GasWhen::Always:
        return true;
    }
    // Reached only by a value outside the enumeration, for which the type is left as it is.
    return false;
}

// The depth numbers of the stacked-survey layouts, sized from the row height the layout began
// with.
gfx::Font ComicDepthFont(int32_t base)
{
    gfx::Font font;
    font.face = "Comic Sans MS";
    // A base of 12 gives height -14 and width -9. The negative height asks for a character height
    // instead of a cell height.
    font.height = -(base + 2);
    font.width = -(base - 3);
    font.weight = 400;
    return font;
}

} // namespace

// The caller has to keep the returned gas type. The depth font base is a separate argument because
// the even-row rule may change the row height during this call.
int LogPainter::ApplyProfileDefaults(int layoutClass, uint16_t profile, int32_t depthFontBase,
                                     int gasSystem)
{
    // This profile's options follow the operator of the well: reading the header sets them.
    if (profile == kProfileReadingHeaderFirst) {
        // The header's contents are thrown away and the read's result is ignored, so the rules run
        // either way. Reading comes before the tables so that a matching rule has the last word on
        // an option.
        WELLHEADER scratch;
        (void)View().ReadHeader(scratch);
    }
    for (const DefaultRule& rule : kDefaultRules) {
        // Both the class and the profile must match. A rule for all profiles is therefore still
        // limited to its own class.
        if (rule.layoutClass != layoutClass || !rule.profiles.Contains(profile))
            continue;
        switch (rule.option) {
        // An off rule clears the curve only when the profile has the Hotwire choice; without that
        // trait the same rule turns it on.
        case Default::HotWire:
            // Without the Hotwire item the menu keeps the option on; a relayout between two menu
            // rebuilds (custom tracks, scales) must not take the total-gas curve away.
            hotWireTotal = rule.on || !ProfileHas(profile, ProfileTrait::HotwireChoice);
            break;
        case Default::MemoText: options_.upperCaseDescriptions = rule.on; break;
        case Default::ExtendedMorningReports:
            extendedMorningReports = rule.on;
            break;
        // SetPrintLayout treats this option like the narrow format and scales its columns by the
        // narrow factor, so switching it on changes printed widths too.
        case Default::PerFootCompressedRates:
            perFootCompressedRates = rule.on;
            break;
        // CreateScreenFonts can also turn this on for its CopperPlate groups but does not turn it
        // off; the class 7 rule here does.
        case Default::PlateFont:
            plateFontDescriptions = rule.on;
            break;
        case Default::OperatorColour:
            operatorPresetC = rule.on;
            break;
        // Also selects between the alternate and standard conditions of the print description
        // rules.
        case Default::AlternateFormat: options_.alternateFormat = rule.on; break;
        case Default::LinearGasScales: options_.gasLinearScales = rule.on; break;
        // While this is off, SetPrintLayout puts the printed flare track at x 0.
        case Default::FlareAirPressureTrack:
            flareAirPressureTrack = rule.on;
            break;
        case Default::EvenRowHeight:
            // Takes one off an odd height and nothing off an even one: 15 becomes 14 and 14 stays,
            // so applying the defaults again does not shrink the rows further.
            rowHeight -= rowHeight % 2;
            break;
        case Default::ComicDepthColumnFont:
            // Uses the passed base, so the result does not depend on whether the row height was
            // made even earlier in the loop.
            depthColumnFont = ComicDepthFont(depthFontBase);
            break;
        case Default::TenFlareColumns:
            // Both counts are set together to ten.
            flareColumnCounts = {kFlareColumns, kFlareColumns};
            break;
        }
    }

    // The type is updated inside the loop, so if two rules match a profile, the second tests what
    // the first chose. Adding a profile to a second rule therefore makes the table order matter.
    for (const GasTypeRule& rule : kGasTypeRules)
        if (rule.layoutClass == layoutClass && rule.profiles.Contains(profile) &&
            GasRuleHolds(rule, gasSystem))
            gasSystem = rule.type;
    return gasSystem;
}
