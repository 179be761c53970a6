/*
 * Builds the settings a new well starts with and offers two partial resets that work on an
 * existing record. DefaultWellSettings takes the two line styles from its caller, sets fixed
 * values for the other fields it names, and leaves the remaining ones as WELLSETTINGS constructs
 * them. It ends by calling SetOpeningLiveUpdateKinds, so both share one list of kinds.
 */
#include "wellfile/settings/WELLSETTINGS.h"

#include "wellfile/records/FixedText.h"

WELLSETTINGS DefaultWellSettings(int32_t rateLineStyle, int32_t gasLineStyle)
{
    WELLSETTINGS settings;
    settings.scaleMode = 1;
    settings.rateLineStyle = rateLineStyle;
    settings.gasLineStyle = gasLineStyle;
    settings.gasEntryValue = 6;
    settings.hotwireDisplay = 1;
    settings.lagAlarmIntervalFt = 20;
    settings.drawTopsLine = 1;
    settings.fiveFootRatesOnOneInch = 1;
    settings.gammaScaleIndex = 4;
    settings.rateScaleIndex = 1;
    SetFixedText(settings.backupDrive, "C:\\");
    settings.onBottomSwitchMode = 2;
    settings.gasSystem = -1;
    settings.witsPollingMode = 1;
    settings.showSurveyData = 1;
    settings.displayOption3976 = 1;
    settings.sendTopsFile = 1;
    settings.sendConfigFile = 1;
    settings.displayValue4552 = 50;
    settings.sendHorizontalConfigFile = 1;
    settings.sendTotalGasToEdr = 1;
    settings.headerStampOption = 1;
    settings.liveUpdateIntervalFt = 2;
    settings.sendColourFile = 1;
    settings.hardnessLabel = 1;
    SetFixedText(settings.defaultLithology, "100BL");
    settings.maxWobScale = 100;
    // What the first opening would set anyway, so that it finds nothing to write.
    SetOpeningLiveUpdateKinds(settings);
    return settings;
}

void SetOpeningLiveUpdateKinds(WELLSETTINGS& settings)
{
    // Indexes count from 0; 1 and 4 are skipped and keep the value they had, so this does not
    // switch them off.
    for (const int kind : {0, 2, 3, 5, 6, 7, 8, 9})
        settings.liveUpdateKinds[kind] = 1;
}

// Six shifts go to zero: curveOption holds the first curve file's shift, furtherCurveFiles the
// next four.
void ResetCurveFileShifts(WELLSETTINGS& settings)
{
    settings.curveOption = 0;
    for (CURVEFILEENTRY& entry : settings.furtherCurveFiles)
        entry.depthShift = 0;
    settings.sixthCurveFileShift = 0;
}
