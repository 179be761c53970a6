// The custom track layout taken into the main window: the track count and width the log layout
// makes room for, the mud-log tracks the custom scheme keeps beside them, and the flags the
// painters read.
#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <span>

#include "app/LogWindow.h"
#include "curves/custom/CUSTOMDATA.h"

namespace {

using SwitchValues = std::array<int32_t, CUSTCHARTCFGEX::kSwitches>;

// The mud-log switches the custom scheme takes from the layout file; the rate of penetration
// always stays on beside the custom tracks.
constexpr std::array kLayoutSchemeSwitches = {
    mudlog_switch::kRop,   mudlog_switch::kSlide,        mudlog_switch::kOutlines,
    mudlog_switch::kShows, mudlog_switch::kLithology,    mudlog_switch::kMemoDescriptions,
    mudlog_switch::kNotes, mudlog_switch::kDescriptions, mudlog_switch::kGas,
    mudlog_switch::kWob,
};
// Without a layout file the mud-log scheme shows the standard tracks.
constexpr std::array kStandardSwitches = {
    mudlog_switch::kRop,   mudlog_switch::kOutlines,  mudlog_switch::kShows,
    mudlog_switch::kNotes, mudlog_switch::kLithology, mudlog_switch::kMemoDescriptions,
    mudlog_switch::kGas,   mudlog_switch::kWob,
};
constexpr std::size_t kMudlogScheme = 0;
constexpr std::size_t kCustomScheme = 1;

// The room the log layout keeps for the custom tracks when the layout gives none.
constexpr int32_t kFallbackTrackWidth = 120;
// Track types whose text or pictures can stand in for the descriptions column.
constexpr int32_t kPicturesTrack = 8;
constexpr int32_t kTextTrack = 13;
// Curve ids of total gas and the chromatograph gases C1 to NC5.
constexpr uint16_t kFirstGasCurve = 1;
constexpr uint16_t kLastGasCurve = 8;
// Puts the switches into the scheme and the live table.
void SetSchemeSwitches(LogWindow& w, SchemeSet* schemes, std::size_t scheme,
                       std::span<const int> switches, const SwitchValues& values)
{
    paint::DisplayOptions options = w.Options();
    for (const int s : switches) {
        options.trackSwitches[static_cast<std::size_t>(s)] = values[static_cast<std::size_t>(s)];
        if (schemes)
            (*schemes)[scheme].switches[s] = values[static_cast<std::size_t>(s)];
    }
    w.TakeOptions(options);
}

// Writes the schemes and applies the current one again.
void StoreSchemes(LogWindow& w, const SchemeSet* schemes)
{
    if (schemes)
        (void)w.WriteSchemes(*schemes);
    (void)w.ApplyScheme(w.currentScheme, true);
}

// The switches of the custom scheme beside the layout's tracks: the layout's own mud-log
// tracks, with the rate of penetration.
SwitchValues CustomSchemeSwitches(const CUSTCHARTCFGEX& layout)
{
    SwitchValues values{};
    for (std::size_t s = 0; s < values.size(); ++s)
        values[s] = layout.mudlogTrack[s];
    values[mudlog_switch::kRop] = 1;
    return values;
}

bool ShowsGas(const CUSTOMTRACKENTRY& entry)
{
    for (int c = 0; c < CUSTOMTRACKENTRY::kCurves; ++c) {
        const uint16_t id = entry.Id[c];
        if (id >= kFirstGasCurve && id <= kLastGasCurve)
            return true;
    }
    return false;
}

} // namespace

int CurveHost::LoadCustomTrackLayout(int release)
{
    LogWindow& w = win();
    if (!w.dvxPath.empty() && !w.FileExists(w.dvxPath) && w.WritesRepairsBack())
        (void)w.CreateExtFile(w.startDepth, w.currentDepth);
    const std::unique_ptr<SchemeSet> schemes = w.ReadSchemes();

    w.customTracksWidth = 0;
    w.customTrackCount = 0;
    w.descriptionsInCustomTrack = false;
    w.customDepthFlag = false;
    if (!w.screenCustomData)
        w.screenCustomData = std::make_unique<CUSTOMDATA>(w, w.PageGeometry(), 0);
    customGasCurve = false;
    w.customTrackHeaders.fill(gfx::Rect{});

    CUSTCHARTCFGEX block;
    if (w.screenCustomData->ReadLayout(block)) {
        customStackedTrack = false;
        SetSchemeSwitches(w, schemes.get(), kCustomScheme, kLayoutSchemeSwitches,
                          CustomSchemeSwitches(block));
        StoreSchemes(w, schemes.get());

        // Every entry in use counts, even past an empty one; the layout stops at the gap.
        int64_t width = 0;
        for (const CUSTOMTRACKENTRY& entry : block.track) {
            if (ShowsGas(entry))
                customGasCurve = true;
            if (entry.blks <= 0 || entry.wd <= 0)
                continue;
            customStackedTrack = customStackedTrack || entry.stacked != 0;
            w.customDepthFlag = w.customDepthFlag || entry.wantsDepthColumn != 0;
            ++w.customTrackCount;
            width += int64_t{entry.blks} * entry.wd;
            const bool replacesDescriptions =
                entry.trackType == kTextTrack || entry.trackType == kPicturesTrack;
            if (entry.hideDesc != 0 && replacesDescriptions)
                w.descriptionsInCustomTrack = true;
        }
        w.customTracksWidth =
            static_cast<int32_t>(std::min<int64_t>(width, std::numeric_limits<int32_t>::max()));
    } else {
        w.customTrackCount = 1;
        w.customTracksWidth = kFallbackTrackWidth;
        // The custom scheme keeps the mud-log tracks of the default layout the well is given
        // (its first paint writes it): loading that layout later changes none of its switches.
        CUSTCHARTCFGEX defaultLayout;
        CUSTOMDATA::KeepStandardMudlogTracks(defaultLayout);
        SetSchemeSwitches(w, schemes.get(), kCustomScheme, kLayoutSchemeSwitches,
                          CustomSchemeSwitches(defaultLayout));
        SwitchValues standard{};
        for (const int s : kStandardSwitches)
            standard[static_cast<std::size_t>(s)] = 1;
        SetSchemeSwitches(w, schemes.get(), kMudlogScheme, kStandardSwitches, standard);
        StoreSchemes(w, schemes.get());
    }
    if (w.customTracksWidth == 0) {
        w.customTrackCount = 1;
        w.customTracksWidth = kFallbackTrackWidth;
    }

    CUSTOMDATA& state = *w.screenCustomData;
    state.mudWtIn = 0;
    state.mudWtOut = DefaultMudWeight();
    if (release != 0)
        w.screenCustomData.reset();
    return 1;
}

void CurveHost::ClearCustomTrackState()
{
    LogWindow& w = win();
    if (w.screenCustomData) {
        paint::DisplayOptions options = w.Options();
        options.customTracksOn = false;
        w.TakeOptions(options);
        w.customTrackCount = 0;
        w.customTracksWidth = 0;
        w.printCustomTrackWidth = 0;
        customGasCurve = false;
    }
    w.descriptionsInCustomTrack = false;
    w.customDepthFlag = false;
    customTracksCoverShortReports = false;
    customTracksCoverPictures = false;
}

bool CurveHost::CustomTrackLayoutLoaded() const { return win().screenCustomData != nullptr; }
