// The ~Curve line and column title of a LAS curve index, as the well's presets and settings and
// the log's custom lithology labels choose them at this moment.
#include "las/LasHost.h"
#include "las/LasLogFacts.h"
#include "las/catalogue/LasCatalogue.h"
#include "services/RunMode.h"
#include "wellfile/WellStore.h"

las_catalogue::LasLineChoices LasHost::LasLineChoicesNow() const
{
    const WellStore& w = Store();
    las_catalogue::LasLineChoices choices;
    choices.prefixedNames = w.prefixedNamesPreset;
    choices.drillRateNames = w.drillRateNamesPreset;
    choices.longNames = w.longNamesPreset;
    choices.ppm = w.wellSettings.lasGasPpmInSendFile != 0;
    choices.percentUnit = w.wellSettings.chromatographPercent == 1;
    choices.hardnessLabel = w.wellSettings.hardnessLabel != 0;
    choices.ratioCurves = lasCells.ratioCurves;
    choices.siteProfile = Mode().InstalledSiteProfile();
    choices.customLithologyNames = LogFacts().CustomLithologyLabels();
    return choices;
}

std::optional<std::string> LasHost::GetLasCurveLine(
    std::string& titleLine, const las_catalogue::LasCustomColumnNames& names, int index) const
{
    std::optional<las_catalogue::LasCatalogueLine> made =
        las_catalogue::CatalogueLine(LasLineChoicesNow(), names, index);
    if (!made)
        return std::nullopt;
    titleLine += made->title;
    return std::move(made->line);
}
