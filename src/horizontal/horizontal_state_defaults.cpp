// The two default state files: the view's, written when it opens on a well without a readable
// one, and the setup dialog's. Every field not set here is 0.
#include "app/LogWindow.h"
#include "curves/elog/Curves.h"
#include "horizontal/HorizontalStateFile.h"
#include "wellfile/records/FixedText.h"

namespace {

constexpr const char* kNotSelected = "NOT SELECTED";
constexpr int32_t kDefaultGases = 7;
constexpr int32_t kDefaultTextBlocks = 10;
constexpr int32_t kDefaultGasScale = 2;    // "1-250"
constexpr uint16_t kLogGasProfile = 12;    // the setup dialog's gas scale is logarithmic here

// What both defaults switch on.
void FillCommonDefaults(HORZSTATE& record, int32_t gammaScale)
{
    record.gammaOnWellTrackOff = 1;
    record.drawRates = 1;
    record.drawGas = 1;
    record.drawGamma = 1;
    record.drawMemos = 1;
    record.drawShows = 1;
    record.gasScale = kDefaultGasScale;
    record.gammaScale = gammaScale;
    record.numberOfGases = kDefaultGases;
    record.numberOfTextBlocks = kDefaultTextBlocks;
}

} // namespace

namespace horizontal_state {

void FillViewDefaults(HORZSTATE& record, int scaleArgument, int32_t gammaScale)
{
    // Parentheses, not braces: gcc 12 stops with an internal error on the braced record here.
    record = HORZSTATE();
    FillCommonDefaults(record, gammaScale);
    SetFixedText(record.anchorGammaFile, kNotSelected);
    SetFixedText(record.targetGammaFile, kNotSelected);
    SetFixedText(record.targetHorizontalFile, kNotSelected);
    const bool forced = scaleArgument == 3 || scaleArgument == 4;
    record.scaling = scaleArgument == 3 ? 1.0f : scaleArgument == 4 ? 2.0f : 5.0f;
    record.scaleForced = forced ? 1 : 0;
    record.logrithmicGas = 1;
    record.drawLithologyOnWellTrack = 1;
    record.blockedRop = 1;
    record.rateScale = 1; // "1-2.5"
}

void FillSetupDefaults(HORZSTATE& record, uint16_t siteProfile, int32_t gammaScale)
{
    record = HORZSTATE();
    FillCommonDefaults(record, gammaScale);
    record.scaling = 5.0f;
    record.scaleForced = 1;
    record.logrithmicGas = siteProfile == kLogGasProfile ? 1 : 0;
    record.rateScale = 2; // "1-5"
}

int32_t GammaScaleDefault(const LogWindow& w, int32_t fallback)
{
    return w.curves ? w.curves->gammaScaleIndex : fallback;
}

} // namespace horizontal_state
