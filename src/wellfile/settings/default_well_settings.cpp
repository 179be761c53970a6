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
    settings.alarmValue70 = 20;
    settings.drawTopsLine = 1;
    settings.fiveFootRatesOnOneInch = 1;
    settings.openingValue3382 = 4;
    settings.displayOption3390 = 1;
    SetFixedText(settings.backupDrive, "C:\\");
    settings.drillingValue3655 = 2;
    settings.gasSystem = -1;
    settings.linkValue3939 = 1;
    settings.showSurveyData = 1;
    settings.displayOption3976 = 1;
    settings.sendTopsFile = 1;
    settings.sendConfigFile = 1;
    settings.displayValue4552 = 50;
    settings.sendHorizontalConfigFile = 1;
    settings.witsDrillingOption4568 = 1;
    settings.displayOption4609 = 1;
    settings.liveUpdateIntervalFt = 2;
    settings.sendColourFile = 1;
    settings.setupValue4677 = 1;
    SetFixedText(settings.defaultLithology, "100BL");
    settings.maxWobScale = 100;
    return settings;
}
