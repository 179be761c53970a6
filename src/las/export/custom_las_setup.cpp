// What the custom LAS file is made of before its rows: the export's curve switches, the custom
// column names from the custom track layout, and the version and well sections.
#include <cctype>

#include "wellfile/companions/CUSTCHARTCFGEX.h"
#include "las/export/CustomLas.h"
#include "platform/sys/AsciiCase.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"

namespace las_custom {
namespace {

// The whole choice of curves in survey mode, where a saved selection is not looked at.
constexpr int kSurveyCurves[] = {0, 1, 2, 3, 4, 78};
// One switch with two meanings: a curve of its own, or, under the ratio profile without prefixed
// names, the request for ratio curves.
constexpr int kEcdOrRatios = 80;
constexpr int kC4 = 81;
constexpr uint16_t kC4Profiles[] = {110, 23};
constexpr uint16_t kRatioProfile = 23;
constexpr int kFirstLithologyCurve = 10;
// Stops one short of index 37, the last lithology column, so the sixth custom lithology keeps the
// switch the selection gave it.
constexpr int kLastAutoLithologyCurve = 36;
// The XRF curves of the XRF group; SID, APAT, ANHY and CARB are never written.
constexpr int kXrfGroupCurves[] = {93, 94, 95, 97, 100, 101, 103, 104, 105,
                                   106, 107, 108, 109, 110};
constexpr int kLastMassSpecCurve = 167;
// The two resistivity columns follow their own group switch, so the mass-spectrometer loop has to
// step over them.
constexpr int kShallowResistivity = 140;
constexpr int kDeepResistivity = 141;
// Curves whose values come from the extended records.
constexpr int kExtendedCurves[] = {55, 56, 57, 58, 60, 66, 67, 68, 69, 70, 72, 73, 74, 79, 80, 88};

// Curve ids of the layout that name a column, by slot.
constexpr uint16_t kSlotCurveIds[] = {21, 22, 51, 52, 53, 278, 279, 280, 211, 212, 213, 214};
// Slots 0 to 4 are custom data and take their line from CustomDataCurveLine; from slot 5 on
// UnitSlotLine reads the unit out of the label.
constexpr std::size_t kFirstUnitSlot = 5;

// Strips blanks only, not tabs; a text of nothing but blanks comes back empty, which the callers
// turn into "CUST".
std::string Trimmed(std::string_view text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && text[first] == ' ')
        ++first;
    while (last > first && text[last - 1] == ' ')
        --last;
    return std::string(text.substr(first, last - first));
}

// Breaks are dropped, not replaced by a blank: "GAS\r\nPPM" becomes "GASPPM".
std::string WithoutLineBreaks(std::string_view text)
{
    std::string kept;
    for (const char c : text)
        if (c != '\r' && c != '\n')
            kept += c;
    return kept;
}

// The line of an extra XRF or mass-spectrometer item: a "%" or "PPM" in its label is its unit,
// anything else is unitless. The unit word leaves the name, so "METHANE PPM" is METHANE.PPM.
std::string UnitSlotLine(const std::string& label)
{
    // The percent sign is tested first, so a label holding both units is a percentage and keeps
    // PPM in its name: "H2S PPM %" gives "H2S PPM.%".
    if (label.find('%') != std::string::npos) {
        std::string name;
        for (const char c : label)
            if (c != '%')
                name += c;
        name = Trimmed(name);
        return (name.empty() ? "CUST" : name) + ".%                            :Custom Data\n";
    }
    // The search is case-sensitive and relies on CustomColumnNames having upper-cased the label.
    const std::size_t ppm = label.find("PPM");
    if (ppm != std::string::npos) {
        // Only the first PPM is cut out, from wherever it stands; trimming then removes the blank
        // left at either end.
        std::string name = Trimmed(label.substr(0, ppm) + label.substr(ppm + 3));
        return (name.empty() ? "CUST" : name) +
               ".PPM                                    :Custom Data\n";
    }
    return label + ".unitless                       :Custom Data\n";
}

} // namespace

// Works in a fixed order: the base choice, the site profile's rules, then each group switch spread
// over its curves and cleared. With neither survey mode nor a selection, only depth is left on.
WorkingSwitches BuildWorkingSwitches(const SwitchSources& s)
{
    WorkingSwitches w;
    CurveSwitches& on = w.on;
    if (s.surveyMode) {
        for (const int curve : kSurveyCurves)
            on.set(static_cast<std::size_t>(curve));
    } else if (s.selection) {
        for (int i = 0; i < LASCFG::kSwitches; ++i)
            on[static_cast<std::size_t>(i)] = s.selection->on[static_cast<std::size_t>(i)] != 0;
    }
    // Set after the selection is copied, so a saved choice cannot leave the file without its depth
    // column.
    on.set(las_switch::kDepth);
    if (s.siteProfile != kC4Profiles[0] && s.siteProfile != kC4Profiles[1])
        on.reset(kC4);
    // Under the ratio profile the ECD box is the "KRV RATIOS" box: its switch is no curve.
    if (s.siteProfile == kRatioProfile && !s.prefixedNames) {
        // The switch must be read before it is cleared, or the request for ratios would be lost.
        w.ratioCurves = on[kEcdOrRatios];
        on.reset(kEcdOrRatios);
    }
    // Replaces the single lithology choices: a kind is on exactly when the well has it, whether or
    // not it was ticked.
    if (on[las_switch::kAutoLithology])
        for (int i = kFirstLithologyCurve; i <= kLastAutoLithologyCurve; ++i)
            on[static_cast<std::size_t>(i)] =
                s.lithologyKindsPresent[static_cast<std::size_t>(las_catalogue::LithologyKindOfIndex(i))];
    // Saved switches from here up do not count; the groups below turn these curves on again where
    // there is data. A group switch at or above this index would be lost before it is tested.
    for (int i = las_catalogue::kFirstXrfIndex; i < LASCFG::kSwitches; ++i)
        on.reset(static_cast<std::size_t>(i));

    if (s.fitFile && on[las_switch::kMassSpecItems])
        for (int i = las_catalogue::kFirstMassSpecIndex; i <= kLastMassSpecCurve; ++i)
            if (i != kShallowResistivity && i != kDeepResistivity)
                on[static_cast<std::size_t>(i)] = s.fitCurvesWithData[static_cast<std::size_t>(i)];
    // Cleared even when there is no file to read: WriteCustomLas asks for a curve line for every
    // index still on, and a group is no column.
    on.reset(las_switch::kMassSpecItems);
    if (s.xrfFile && on[las_switch::kXrfItems])
        for (const int i : kXrfGroupCurves)
            on[static_cast<std::size_t>(i)] = s.xrfCurvesWithData[static_cast<std::size_t>(i)];
    on.reset(las_switch::kXrfItems);
    if (s.resistivities && on[las_switch::kResistivities]) {
        on.set(kShallowResistivity);
        on.set(kDeepResistivity);
    }
    on.reset(las_switch::kResistivities);

    // Worked out last, from the final switches, so a curve cleared above does not ask for extended
    // values.
    for (const int curve : kExtendedCurves)
        w.extendedValues = w.extendedValues || on[static_cast<std::size_t>(curve)];
    return w;
}

// Collects a label for each slot from the layout's tracks, then turns it into a finished curve
// line. Several unnamed slots may all come out as "CUST"; WriteCustomLas runs MakeMnemonicsUnique
// over the chosen lines afterwards.
las_catalogue::LasCustomColumnNames CustomColumnNames(const CUSTCHARTCFGEX& layout)
{
    std::array<std::string, las_catalogue::kCustomColumnSlots> labels;
    // A later track names a slot over an earlier one.
    for (const CUSTOMTRACKENTRY& track : layout.track) {
        // A track with either value at zero names nothing, even if its labels are filled in.
        if (track.wd == 0 || track.blks == 0)
            continue;
        for (int k = 0; k < CUSTOMTRACKENTRY::kCurves; ++k)
            for (std::size_t slot = 0; slot < std::size(kSlotCurveIds); ++slot)
                if (track.Id[k] == kSlotCurveIds[slot])
                    labels[slot] = std::string(FixedText(track.label[k]));
    }
    las_catalogue::LasCustomColumnNames names;
    for (std::size_t slot = 0; slot < names.size(); ++slot) {
        // A line break in a label would end the curve line early.
        std::string label = sys::UpperAscii(WithoutLineBreaks(labels[slot]));
        if (label.empty())
            label = "CUST";
        // Both line builders look for units in capitals, so the label has to be upper-cased by
        // now.
        names[slot] = slot < kFirstUnitSlot ? las_export::CustomDataCurveLine(label)
                                            : UnitSlotLine(label);
    }
    return names;
}

// Ends with the curve section's heading, so the caller must put the curve lines straight after it.
// The widths pad but never cut: a company name over 45 characters is kept whole and pushes its
// colon to the right.
std::string CustomWellSections(const las_export::LasWellValues& v)
{
    const std::string start = FormatText("%d", v.firstRowDepth);
    const std::string stop = FormatText("%d", v.lastRowDepth);
    std::string text = las_export::LasVersionAndWellHeading();
    text += FormatText("STRT.FT   %-10s                                             :START DEPTH\n",
                       start.c_str());
    text += FormatText("STOP.FT   %-10s                                             :STOP DEPTH\n",
                       stop.c_str());
    // Matches the one row per foot that WriteCustomLas writes.
    text += FormatText("STEP.FT   %-10s                                             :STEP\n", "1.0");
    text += FormatText("NULL.     %-7.2f                                                :NULL VALUE\n",
                       las_export::kLasNullValue);
    text += FormatText("COMP.     %-45s               :COMPANY\n", v.company.c_str());
    text += FormatText("WELL.     %-45s               :WELL\n", v.wellName.c_str());
    text += FormatText("FLD.      %-45s               :FIELD\n", v.field.c_str());
    text += FormatText("LOC.      %-45s               :LOCATION\n", v.location.c_str());
    text += FormatText("LOC2.    %-45s                :LOCATION\n", v.location2.c_str());
    text += FormatText("EKB.FT    %-20s                                   :ELEVATION KELLY BUSHING \n",
                       v.kbElevation.c_str());
    text += FormatText("CNTY.      %-45s              :COUNTY\n", v.county.c_str());
    text += FormatText("STAT.      %-20s                                  :STATE\n", v.state.c_str());
    // Fixed text; the country is not taken from the well header.
    text += FormatText("CTRY.      %-20s                                  :COUNTRY\n", "USA");
    text += FormatText("SRVC.    %-45s                :SERVICE COMPANY\n",
                       v.serviceCompany.c_str());
    text += FormatText("DATE.     %-20s                                   :DATE\n", v.date.c_str());
    text += FormatText("API.     %-45s                :API NUMBER ID\n", v.apiNumber.c_str());
    text += "~Curve\n";
    return text;
}

// Keeps the leading digits only: "42-123" gives "42", and a number that starts with anything else
// gives an empty text. The result goes into both the file name and the API line under the
// DRILLRATE names.
std::string ApiDigits(const std::string& apiNumber)
{
    std::size_t digits = 0;
    while (digits < apiNumber.size() &&
           std::isdigit(static_cast<unsigned char>(apiNumber[digits])) != 0)
        ++digits;
    return apiNumber.substr(0, digits);
}

} // namespace las_custom
