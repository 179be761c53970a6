#pragma once

#include <gtest/gtest.h>

#include "app/LogWindow.h"

// A main window on a 1024 x 768 screen (unit width 10) with every scheme switch on but
// "Calcimeter/Hardness", no custom tracks and no gas instrument chosen.
class LayoutTest : public ::testing::Test {
protected:
    LayoutTest()
    {
        window.screenWidth = 1024;
        window.screenHeight = 768;
        window.gasSystem = -1;
        window.trackSwitches[LogPainter::kSwitchCalcimeterHardness] = 0;
    }

    void Layout(uint16_t profile, int32_t rowHeight = 0)
    {
        window.siteProfile = profile;
        window.ApplyLogLayout(profile, rowHeight);
    }

    LogWindow window;
};
