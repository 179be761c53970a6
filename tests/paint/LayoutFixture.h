#pragma once

#include "paint/RendererFixture.h"

// A renderer on a 1024 x 768 screen (unit width 10) with every scheme switch on but
// "Calcimeter/Hardness", no custom tracks and no gas instrument chosen.
class LayoutTest : public RendererTest {
protected:
    LayoutTest() { request.trackSwitches[LogPainter::kSwitchCalcimeterHardness] = 0; }

    void Layout(uint16_t profile, int32_t rowHeight = 0) { LayOut(profile, rowHeight); }
};
