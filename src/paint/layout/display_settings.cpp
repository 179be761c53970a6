// The display options of a well's settings record, as the renderer keeps them.
#include "paint/LogRenderer.h"

void LogRenderer::TakeDisplaySettings(const WELLSETTINGS& settings)
{
    hotWireTotal = settings.hotwireDisplay != 0;
    alternateFormat = settings.alternateFormat != 0;
    altSurveyPosition = settings.alternateSurveyPosition != 0;
    customTracksOn = settings.customTracksEnabled != 0;
    gasLogScale = settings.logarithmicGasScales != 0;
    gasLinearScales = settings.linearGasScales != 0;
    rateFeetPerHour = settings.ratesInFeetPerHour != 0;
    rateLogScale = settings.logarithmicRateScale != 0;
    // The real-time gamma track opens at the full scale the gamma strip last stored.
    rtGammaScaleCode = settings.gammaScaleIndex;
    elogLithologySetup = settings.elogLithologyRanges;
}
