// A well's settings as this installation shows them: the rules of the site profile, the kind of
// installation and the developer switch, applied where the settings are taken, so every reader of
// the store (the window, a page drawn from the store alone) sees the same record.
#include "wellfile/WellStore.h"
#include "wellfile/settings/ProfileSet.h"
#include "wellfile/settings/ProfileTraits.h"

namespace {

constexpr ProfileSet kCombinedButaneProfiles{{62}, {91}};
constexpr ProfileSet kNoAlternateSurveyProfiles{{17}, {21}, {35}, {88}, {136}};
constexpr ProfileSet kHeaderVariantProfiles{{17}, {35}};

// The fields the installation clears in the file as well.
void ClearInstallationFields(WELLSETTINGS& record, uint16_t p, bool developer)
{
    if (p != 15)
        record.monitorWitsErrors = 0;
    if (!kCombinedButaneProfiles.Contains(p))
        record.combineIc4Nc4 = 0;
    record.displayValue4552 = 50;
    record.openingClearedValue4771 = 0;
    record.secondAlternateFormat = 0;
    if (!developer)
        record.alternateGasGrid = 0;
    record.displayOptions5018[0] = 0;
    record.displayOptions5018[1] = 0;
    if (!ProfileHas(p, ProfileTrait::SpanishHeader))
        record.spanishHeader = 0;
}

// The gas options the profile and the gas instrument leave: an office runs no gas instrument.
void ApplyGasRules(WELLSETTINGS& w, uint16_t p, bool wellSite, bool developer)
{
    if (ProfileHas(p, ProfileTrait::PercentGasFormat)) {
        w.chromatographPercent = 1;
        w.logarithmicGasScales = 1;
        w.alternateFormat = 1;
    }
    if (!ProfileHas(p, ProfileTrait::HotwireChoice))
        w.hotwireDisplay = 1;
    if (!w.chromatographPercent) {
        w.totalGasAsPercent = 0;
        w.drawPpmScale = 0;
    }
    if (wellSite) {
        if (w.gasSystem < 0)
            w.gasSystem = -1;
        if (developer && w.gasSystem == 7)
            w.gasSystem = 3;
        if (w.gasSystem != 11)
            w.witsDepthFromDongle = 0;
    } else {
        w.gasMonitorOn = 0;
        w.gasSystem = 0;
        w.witsDepthFromDongle = 0;
    }
    if (p != 21)
        w.c5PlusOption = 0;
}

// The options only some profiles offer; the rest of the profiles have them off.
void ApplyProfileOptions(WELLSETTINGS& w, uint16_t p, bool wellSite)
{
    if (w.scaleMode < 1 || w.scaleMode > 4)
        w.scaleMode = 1;
    if (w.ratesInFeetPerHour)
        w.logarithmicRateScale = 0;
    if (p != 37)
        w.customTracksStartUnchecked = 0;
    if (p != 25) {
        w.witsUpdate = 0;
        w.profile25Variant = 0;
    }
    if (w.co2ScaleCode < 1 || w.co2ScaleCode > 5)
        w.co2ScaleCode = 1;
    if (p == 110) {
        w.sendConfigFile = 1;
        w.sendHorizontalConfigFile = 1;
        w.sendColourFile = 1;
    }
    if (wellSite)
        w.openingOption4567 = 0;
    if (p == 21)
        w.reverseCo2Curve = 1;
    if (kNoAlternateSurveyProfiles.Contains(p))
        w.alternateSurveyPosition = 0;
    if (!kHeaderVariantProfiles.Contains(p))
        w.headerVariant = 0;
    if (p == 19)
        w.customLas = 0;
    w.spanishHeader = ProfileHas(p, ProfileTrait::SpanishHeader) ? 1 : 0;
}

} // namespace

void WellStore::TakeSettingsRecord(WELLSETTINGS& record)
{
    const uint16_t profile = running_.InstalledSiteProfile();
    const bool wellSite = !running_.IsOfficeInstallation();
    const bool developer = running_.DeveloperLimits();
    ClearInstallationFields(record, profile, developer);
    wellSettings = record;
    ApplyGasRules(wellSettings, profile, wellSite, developer);
    ApplyProfileOptions(wellSettings, profile, wellSite);
}
