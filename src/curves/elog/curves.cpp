#include "curves/elog/Curves.h"

#include "app/LogWindow.h"

Curves::Curves(LogWindow& window) : window_(window)
{
    // The alternate layouts always draw the gamma at 150 API; a setting no scale answers too.
    const int32_t setting = window.openedSettings.gammaScaleIndex;
    const bool usable = setting >= 1 && setting <= kGammaScaleCount;
    gammaScaleIndex = usable && !window.altLayout ? setting : kDefaultGammaScaleIndex;
}
