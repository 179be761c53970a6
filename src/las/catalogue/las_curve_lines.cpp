// The ~Curve line and column title of a LAS curve index, as the window's presets and settings
// choose them at this moment.
#include "app/LogWindow.h"
#include "las/catalogue/LasCatalogue.h"
#include "paint/layout/COLORITEM.h"
#include "wellfile/records/FixedText.h"

las_catalogue::LasLineChoices LasHost::LasLineChoicesNow() const
{
    const LogWindow& w = win();
    las_catalogue::LasLineChoices choices;
    choices.prefixedNames = w.prefixedNamesPreset;
    choices.drillRateNames = w.drillRateNamesPreset;
    choices.longNames = w.longNamesPreset;
    choices.ppm = w.wellSettings.lasGasPpmInSendFile != 0;
    choices.percentUnit = w.wellSettings.chromatographPercent == 1;
    choices.hardnessLabel = w.wellSettings.hardnessLabel != 0;
    choices.ratioCurves = lasCells.ratioCurves;
    choices.siteProfile = w.siteProfile;
    for (int k = 0; k < colour_item::kCustomLithologyCount; ++k)
        choices.customLithologyNames[static_cast<std::size_t>(k)] =
            std::string(FixedText(w.colourTable[colour_item::kCustomLithology1 + k].lithologyLabel));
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
