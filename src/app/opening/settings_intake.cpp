// Taking the well settings record into the window: most fields as they are, some by a rule of
// the site profile, the installation or the mode.
#include <algorithm>
#include <initializer_list>

#include "app/LogWindow.h"
#include "common/OneOf.h"
#include "wellfile/settings/ProfileTraits.h"
#include "wellfile/records/FixedText.h"

namespace {

// The WITS drilling option follows the gas instrument for profiles that do not choose it.
void FollowGasSystem(uint8_t& option, int gasSystem)
{
    if (OneOf(gasSystem, {6, 10, 11}))
        option = 0;
    else if (OneOf(gasSystem, {0, 3, 4, 5, 8, 12, 14, 15}))
        option = 1;
}

} // namespace

bool LogWindow::TakeWellSettings(WELLSETTINGS& record)
{
    const int p = siteProfile;
    const bool wellSite = !officeInstallation;
    const bool fromCommandLine = !commandLinePath.empty();
    bool write = false;

    // Fields cleared in the file as well as in the window.
    if (p != 15)
        record.monitorWitsErrors = 0;
    if (!OneOf(p, {62, 91}))
        record.combineIc4Nc4 = 0;
    record.displayValue4552 = 50;
    record.openingClearedValue4771 = 0;
    record.secondAlternateFormat = 0;
    if (!developerSwitch)
        record.alternateGasGrid = 0;
    record.displayOptions5018[0] = 0;
    record.displayOptions5018[1] = 0;
    if (!ProfileHas(p, ProfileTrait::SpanishHeader))
        record.spanishHeader = 0;
    // Copied out first: std::max takes references, which a packed field cannot give.
    const int32_t liveUpdateInterval = record.liveUpdateIntervalFt;
    record.liveUpdateIntervalFt = std::max(liveUpdateInterval, 2);
    for (int kind : {0, 2, 3, 5, 6, 7, 8, 9})
        record.liveUpdateKinds[kind] = 1;
    if (drillingMode && (OneOf(p, {21, 35}) || operatorPresetA || operatorPresetB))
        record.headerStampOption = 1;
    if (record.siteProfile == 0 && p != 0) {
        record.siteProfile = p;
        write = true;
    }

    const uint8_t previousWitsOption = wellSettings.sendTotalGasToEdr;
    const int previousGasSystem = gasSystem;
    WELLSETTINGS& w = wellSettings;
    w = record;

    if (w.scaleMode < 1 || w.scaleMode > 4)
        w.scaleMode = 1;
    scaleMode = w.scaleMode;
    if (!drillingMode && !fromCommandLine && record.viewTopDepth > startDepth &&
        record.viewTopDepth < currentDepth)
        windowTopDepth = record.viewTopDepth;
    if (ProfileHas(p, ProfileTrait::PercentGasFormat)) {
        w.chromatographPercent = 1;
        w.logarithmicGasScales = 1;
        w.alternateFormat = 1;
    }
    if (!ProfileHas(p, ProfileTrait::HotwireChoice))
        w.hotwireDisplay = 1;
    drillingMode = wellSite && !derivedWell && !fromCommandLine && record.drillingModeOn != 0;
    w.drillingModeOn = drillingMode ? 1 : 0;

    if (!w.chromatographPercent) {
        w.totalGasAsPercent = 0;
        w.drawPpmScale = 0;
    }
    if (wellSite) {
        if (w.gasSystem < 0)
            w.gasSystem = -1;
        if (developerSwitch && w.gasSystem == 7)
            w.gasSystem = 3;
        if (w.gasSystem != 11)
            w.witsDepthFromDongle = 0;
    } else {
        w.gasMonitorOn = 0;
        w.gasSystem = 0;
        w.witsDepthFromDongle = 0;
    }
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
    if (!(drillingMode && features.unmannedMode))
        w.unmannedMode = 0;
    if (wellSite)
        w.openingOption4567 = 0;
    if (!OneOf(p, {2, 110, 141})) {
        w.sendTotalGasToEdr = previousWitsOption;
        FollowGasSystem(w.sendTotalGasToEdr, previousGasSystem);
    }
    if (p == 21)
        w.reverseCo2Curve = 1;
    if (!liveWellSharing) {
        w.liveUpdateIntervalFt = 0;
        w.liveUpdate = 0;
        std::fill(std::begin(w.liveUpdateKinds), std::end(w.liveUpdateKinds), uint8_t{0});
    }
    if (!(features.lithologyDefault && FixedText(w.defaultLithology).size() > 4))
        std::fill(std::begin(w.defaultLithology), std::end(w.defaultLithology), '\0');
    if (OneOf(p, {17, 21, 35, 88, 136}))
        w.alternateSurveyPosition = 0;
    if (!OneOf(p, {17, 35}))
        w.headerVariant = 0;
    if (p == 19)
        w.customLas = 0;
    if (p != 21)
        w.c5PlusOption = 0;
    w.spanishHeader = ProfileHas(p, ProfileTrait::SpanishHeader) ? 1 : 0;

    // The window's own copies that other facets read.
    gasSystem = w.gasSystem;
    liveUpdateOn = w.liveUpdate != 0;
    liveUpdateIntervalFt = w.liveUpdateIntervalFt;
    TakeDisplaySettings(w);
    currentScheme = customTracksOn ? 1 : 0;
    openedWithCustomTracks = customTracksOn;

    openedSettings.ratesInFeetPerHour = w.ratesInFeetPerHour;
    openedSettings.offsetWellSetting = w.offsetWellSetting;
    openedSettings.gammaScaleIndex = w.gammaScaleIndex;
    openedSettings.showSurveyData = w.showSurveyData;
    openedSettings.profile25Variant = w.profile25Variant;
    openedSettings.optionTakenAtOpening = w.optionTakenAtOpening;
    openedSettings.headerStampOption = w.headerStampOption;
    openedSettings.co2ScaleCode = w.co2ScaleCode;
    std::copy(std::begin(w.viewText), std::end(w.viewText), openedSettings.viewText.begin());
    return write;
}
