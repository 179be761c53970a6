/*
 * Starts from the header's defaults and sets only the switches that depend on the site profile or
 * the developer flag.
 */
#include "app/opening/FeatureSwitches.h"
#include "common/OneOf.h"

FeatureSwitches FeatureSwitchesAtOpening(uint16_t p, bool developer, uint16_t previous)
{
    FeatureSwitches s;
    s.massSpectrometer = OneOf(p, {15, 23, 136});
    s.xrf = OneOf(p, {23, 35, 136}) || developer;
    s.horizontalSurveyOptions = OneOf(p, {12, 15, 23}) || developer;
    s.liveWellSharing = p == 23;
    // 136 passes through the range test; 112 itself does not.
    s.gasAnalysis = OneOf(p, {9, 12, 15, 17, 23, 62, 81}) || p > 112;
    s.customFormat = OneOf(p, {12, 15, 23, 110});
    s.witsUnit = p == 23;
    s.profileChanged = p != previous;
    return s;
}
