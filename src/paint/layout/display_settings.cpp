// The display options the renderer keeps: handed whole by the part that sets them, or taken
// from a well's settings record.
#include "paint/LogRenderer.h"

void LogPainter::TakeOptions(const paint::DisplayOptions& options)
{
    options_ = options;
    // The setup's "Max WOB Scale" below 1 means the standard 100 klb, for the curve and its
    // scale's label alike.
    if (options_.wobFullScale < 1)
        options_.wobFullScale = paint::DisplayOptions::kStandardWobFullScale;
}

void LogRenderer::TakeDisplaySettings(const WELLSETTINGS& settings)
{
    hotWireTotal = settings.hotwireDisplay != 0;
    options_.alternateFormat = settings.alternateFormat != 0;
    options_.altSurveyPosition = settings.alternateSurveyPosition != 0;
    options_.customTracksOn = settings.customTracksEnabled != 0;
    options_.gasLogScale = settings.logarithmicGasScales != 0;
    options_.gasLinearScales = settings.linearGasScales != 0;
    options_.rateFeetPerHour = settings.ratesInFeetPerHour != 0;
    options_.rateLogScale = settings.logarithmicRateScale != 0;
    // The real-time gamma track opens at the full scale the gamma strip last stored.
    rtGammaScaleCode = settings.gammaScaleIndex;
    elogLithologySetup = settings.elogLithologyRanges;
}
