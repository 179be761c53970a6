#include "curves/elog/Curves.h"

#include "app/LogWindow.h"

Curves::Curves(LogWindow& window, const paint::LogGeometry& geometry)
    : window_(window), geometry_(geometry)
{
    // The alternate layouts always draw the gamma at 150 API; a setting no scale answers too.
    const int32_t setting = window.openedSettings.gammaScaleIndex;
    const bool usable = setting >= 1 && setting <= kGammaScaleCount;
    gammaScaleIndex = usable && !geometry.AltLayout() ? setting : kDefaultGammaScaleIndex;
}
