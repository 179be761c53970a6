// The custom curve catalogue as the setup dialog lists it for the open well.
#include "app/LogWindow.h"
#include "curves/custom/CustomCurveCatalogue.h"

std::vector<std::string> CurveHost::CustomCurveListTexts() const
{
    const LogWindow& w = win();
    custom_curve::ListSwitches switches;
    switches.siteProfile = w.siteProfile;
    switches.massSpectrometer = w.features.massSpectrometer;
    switches.xrf = w.features.xrf;
    switches.hardness = w.wellSettings.hardnessLabel != 0;
    // The installations with memo descriptions keep the descriptions entry reserved.
    switches.memoDescriptions = w.features.customFormat;
    switches.operatorPreset = w.operatorPresetA || w.operatorPresetB;
    return custom_curve::ListTexts(switches);
}
