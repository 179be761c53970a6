#pragma once

#include <cstdint>

// The window's on/off switches that every opening of a well sets afresh from the site profile;
// the subsystems named beside each read them.
struct FeatureSwitches {
    bool surveysAndHorizontal = true;     // survey scan, quick-view bar, menu
    bool extendedRecordFile = true;       // the ".dvx" file is in use
    bool horizontalView = true;           // horizontal view option
    bool lithologyDefault = false;        // the default lithology text is taken at opening
    bool massSpectrometer = false;
    bool xrf = false;
    bool horizontalSurveyOptions = false;
    bool liveWellSharing = false;
    bool gasAnalysis = false;             // gas monitor responses
    bool customFormat = false;            // custom curves, reports and schemes
    bool witsUnit = false;
    bool witsLinksEnabled = true;
    bool drillingMenu = true;
    bool mouseAndEntry = true;
    bool unmannedMode = true;             // the unmanned WITS depth correction may be taken
    bool gasMonitor = true;
    bool descriptionEntry = true;
    bool reportOption = true;
    bool menuOption = true;
    bool threeWitsOptions = false;
    bool alarmOption = false;
    bool profileChanged = false;          // the site profile differs from the one before
};

// The switches as an opening sets them, before the screen-dependent ones are turned off.
FeatureSwitches FeatureSwitchesAtOpening(uint16_t siteProfile, bool developerSwitch,
                                         uint16_t previousSiteProfile);
