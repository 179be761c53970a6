// The view state and the window rectangle, stored into the well settings at the close.
#include "app/LogWindow.h"

#include "app/view/WindowPlacement.h"

void LogWindow::SaveWindowSettings()
{
    // A well open read-only here keeps the view of the copy that holds it.
    if (wellLock.HeldElsewhere())
        return;
    WELLSETTINGS settings;
    if (!LoadWellSettings(settings))
        return;
    settings.fileStartDepth = startDepth;
    settings.currentDepth = currentDepth;
    settings.viewTopDepth = windowTopDepth;
    settings.drillingModeOn = (drillingMode && !derivedWell) ? 1 : 0;
    settings.scaleMode = scaleMode;
    settings.customTracksEnabled = Options().customTracksOn ? 1 : 0;
    settings.schemeIndex = currentScheme;
    settings.sandShaleOnly = 0;
    std::copy(openedSettings.viewText.begin(), openedSettings.viewText.end(), settings.viewText);
    settings.ratesInFeetPerHour = openedSettings.ratesInFeetPerHour;
    settings.offsetWellSetting = openedSettings.offsetWellSetting;
    settings.gammaScaleIndex = openedSettings.gammaScaleIndex;
    settings.showSurveyData = openedSettings.showSurveyData;
    settings.profile25Variant = openedSettings.profile25Variant;
    settings.optionTakenAtOpening = openedSettings.optionTakenAtOpening;
    // The header stamp works while drilling; outside it the record keeps what the logger chose,
    // so a close without edits changes nothing there.
    if (drillingMode)
        settings.headerStampOption = openedSettings.headerStampOption;
    if (openedSettings.co2ScaleInUse)
        settings.co2ScaleCode = openedSettings.co2ScaleCode;

    if (!IsMinimized()) {
        const WindowPlacement stored = ClampedPlacement(
            {windowLeft, windowTop, windowWidth, windowHeight}, screenWidth, screenHeight);
        settings.windowRect[0] = stored.left;
        settings.windowRect[1] = stored.top;
        settings.windowRect[2] = stored.width;
        settings.windowRect[3] = stored.height;
        windowLeft = stored.left;
        windowTop = stored.top;
        windowWidth = stored.width;
        windowHeight = stored.height;
    }
    SaveWellSettings(settings);
}

StartupPlacement LogWindow::StartupIniPlacement() const
{
    // A minimised window comes back at a usable size, a maximised one without its frame.
    if (windowMinimized)
        return {10, 10, screenWidth - 200, screenHeight - 100, logWidth};
    StartupPlacement placement{windowLeft, windowTop, windowWidth, windowHeight, logWidth};
    if (windowMaximized) {
        placement.left += 2 * frameBorderWidth;
        placement.top += 2 * frameBorderHeight;
        placement.width -= 4 * frameBorderWidth;
        placement.height -= 4 * frameBorderHeight;
    }
    return placement;
}
