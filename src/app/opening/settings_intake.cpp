// Taking the well settings record into the window: the store takes it under the rules of the
// site profile; the window adds those of the mode it opens in, its live sharing and its features.
#include <algorithm>
#include <initializer_list>

#include "app/LogWindow.h"
#include "common/OneOf.h"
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

    // Fields the window's installation clears in the file as well; the store clears the
    // profile's own when it takes the record.
    // Copied out first: std::max takes references, which a packed field cannot give.
    const int32_t liveUpdateInterval = record.liveUpdateIntervalFt;
    record.liveUpdateIntervalFt = std::max(liveUpdateInterval, 2);
    SetOpeningLiveUpdateKinds(record);
    if (drillingMode && (OneOf(p, {21, 35}) || operatorPresetA || operatorPresetB))
        record.headerStampOption = 1;
    if (record.siteProfile == 0 && p != 0) {
        record.siteProfile = p;
        write = true;
    }

    const uint8_t previousWitsOption = wellSettings.sendTotalGasToEdr;
    const int previousGasSystem = gasSystem;
    TakeSettingsRecord(record);
    WELLSETTINGS& w = wellSettings;

    scaleMode = w.scaleMode;
    if (!drillingMode && !fromCommandLine && record.viewTopDepth > startDepth &&
        record.viewTopDepth < currentDepth)
        windowTopDepth = record.viewTopDepth;
    drillingMode = wellSite && !derivedWell && !fromCommandLine && record.drillingModeOn != 0;
    w.drillingModeOn = drillingMode ? 1 : 0;
    if (!(drillingMode && features.unmannedMode))
        w.unmannedMode = 0;
    if (!OneOf(p, {2, 110, 141})) {
        w.sendTotalGasToEdr = previousWitsOption;
        FollowGasSystem(w.sendTotalGasToEdr, previousGasSystem);
    }
    if (!liveWellSharing) {
        w.liveUpdateIntervalFt = 0;
        w.liveUpdate = 0;
        std::fill(std::begin(w.liveUpdateKinds), std::end(w.liveUpdateKinds), uint8_t{0});
    }
    if (!(features.lithologyDefault && FixedText(w.defaultLithology).size() > 4))
        std::fill(std::begin(w.defaultLithology), std::end(w.defaultLithology), '\0');

    // The window's own copies that other facets read.
    gasSystem = w.gasSystem;
    liveUpdateOn = w.liveUpdate != 0;
    liveUpdateIntervalFt = w.liveUpdateIntervalFt;
    TakeDisplaySettings(w);
    currentScheme = Options().customTracksOn ? 1 : 0;
    openedWithCustomTracks = Options().customTracksOn;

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
