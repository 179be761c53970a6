#pragma once

#include <cstdint>
#include <initializer_list>

#include "wellfile/settings/WELLSETTINGS.h"

// Brings the numbers and switches a settings record is checked for into the ranges the program
// writes them in, leaving every other byte: a record of a byte pattern then opens as settings.
inline void PutSettingsInRange(WELLSETTINGS& settings)
{
    settings.scaleMode = 3;
    settings.gasSystem = 12;
    settings.depthSwitchDelay = 4;
    settings.liveUpdateIntervalFt = 6;
    settings.siteProfile = 25;
    for (uint8_t* flag : {&settings.drillingModeOn, &settings.hotwireDisplay,
                          &settings.totalGasAsPercent, &settings.sandShaleOnly,
                          &settings.shaleOnLeft, &settings.printAll, &settings.reverseRop,
                          &settings.hideShortReports, &settings.unmannedMode,
                          &settings.reverseCo2Curve, &settings.veryFastRop, &settings.drawPpmScale,
                          &settings.liveUpdate, &settings.customLas, &settings.airDrilling,
                          &settings.spanishHeader})
        *flag = 1;
    settings.rateHighlightBelow = 2.5f;
    settings.resistivityLagFt = 40;
    settings.gammaSensorOffsetFt = 55;
}
