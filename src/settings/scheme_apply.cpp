// Applying a display scheme to the live track switches the layout and the painters read.
#include "app/LogWindow.h"
#include "common/WindowSurface.h"
#include "curves/elog/Curves.h"
#include "gasmon/AutoGas.h"
#include "wellfile/settings/ProfileTraits.h"

namespace {

// The XRF gamma switch lies within the e-log numbers but is left out, so the test against the
// loaded curves does not turn it off.
bool ElogSwitch(int number)
{
    return number >= 1 && number <= kSchemeLastElogSwitch && number != kSchemeXrfGammaSwitch;
}

} // namespace

int SettingsHost::ApplyScheme(int index, bool repaint)
{
    LogWindow& w = win();
    std::unique_ptr<SchemeSet> schemes = ReadSchemes();
    if (!schemes) {
        ApplyBuiltInSwitches();
        return 1;
    }
    // An index past the six schemes would read beyond the array: it means the mud-log scheme.
    if (index < 0 || index >= kSchemeCount)
        index = 0;
    // A reference into the set that schemes.reset() frees below. Whatever is needed later, such as
    // densityPastEdge, must be copied before that.
    const SCHEME& scheme = (*schemes)[static_cast<std::size_t>(index)];
    paint::DisplayOptions options = w.Options();
    // Starts at 1, so entry 0 of the live switches keeps its value.
    for (int i = 1; i < 40; ++i)
        options.trackSwitches[i] = scheme.switches[i];
    options.trackSwitches[kSchemeValidSwitch] = 1;
    const bool densityPastEdge = scheme.switches[kSchemeDensityPastEdgeSwitch] != 0;
    schemes.reset();
    currentScheme = index;

    // An e-log switch stays on only for a curve the loaded curve file draws.
    for (int i = 1; i <= kSchemeLastElogSwitch; ++i) {
        // Without a loaded curve file every switch that ElogSwitch accepts goes off.
        if (ElogSwitch(i) && (!w.curves || !w.curves->CurvePenOn(i)))
            options.trackSwitches[i] = 0;
    }
    if (w.curves)
        w.curves->densityPorosityPastEdge = densityPastEdge;
    // Comes after the copy from the scheme, so the alternate layout wins over what the scheme asks
    // for.
    if (w.alternateTrackLayout) {
        options.trackSwitches[LogPainter::kSwitchDescriptions] = 0;
        options.trackSwitches[LogPainter::kSwitchShows] = 0;
        options.trackSwitches[LogPainter::kSwitchMemoDescriptions] = 0;
    }
    w.TakeOptions(options);
    // Must follow TakeOptions, because it starts from the live options. For its profiles it also
    // turns the descriptions back on after the alternate layout cleared them.
    KeepProfileDescriptionColumn();

    WELLSETTINGS settings;
    if (w.LoadWellSettings(settings)) {
        currentScheme = index;
        if (settings.curveFileName[0] != '\0')
            w.curveOption = settings.curveOption;
    }
    w.renderPending = true;
    if (repaint)
        InvalidateWindow();
    return 1;
}

// The change is written before ApplyScheme runs, since that reads the schemes again and would miss
// a switch set only in memory.
void SettingsHost::SwitchOnSchemeGammaRay()
{
    if (std::unique_ptr<SchemeSet> schemes = ReadSchemes()) {
        (*schemes)[0].switches[kSchemeGammaRaySwitch] = 1;
        (void)WriteSchemes(*schemes);
    }
    (void)ApplyScheme(currentScheme, false);
}

// Without a scheme array the log still shows the standard tracks.
void SettingsHost::ApplyBuiltInSwitches()
{
    LogWindow& w = win();
    paint::DisplayOptions options = w.Options();
    for (int i = 0; i < 40; ++i) {
        // Switches 16 to 22 go on and the rest off, so 19 becomes 1 and 23 becomes 0; XRF gamma
        // keeps its state. The valid switch is set after the loop, which could otherwise clear it.
        if (i != kSchemeXrfGammaSwitch)
            options.trackSwitches[i] = i >= 16 && i <= 22 ? 1 : 0;
    }
    options.trackSwitches[kSchemeValidSwitch] = 1;
    w.TakeOptions(options);
    if (w.acquisition.gasMonitor)
        w.acquisition.gasMonitor->OpenDisplay();
    if (w.Options().customTracksOn) {
        w.ApplyLogLayout(w.siteProfile, 0);
        w.BuildGridBitmaps();
        w.LoadCustomTrackLayout(1);
    }
    InvalidateWindow();
    w.renderPending = true;
}

// For profiles with the trait this overrules the scheme. The memo descriptions go off in the same
// step because the two are not drawn together.
void SettingsHost::KeepProfileDescriptionColumn()
{
    LogWindow& w = win();
    if (!ProfileHas(w.siteProfile, ProfileTrait::DescriptionsAlwaysOn))
        return;
    paint::DisplayOptions options = w.Options();
    options.trackSwitches[LogPainter::kSwitchDescriptions] = 1;
    options.trackSwitches[LogPainter::kSwitchMemoDescriptions] = 0;
    w.TakeOptions(options);
}

void SettingsHost::InvalidateWindow()
{
    LogWindow& w = win();
    if (w.surface)
        w.surface->Invalidate(true);
}
