#pragma once

#include <cstdint>

#include "charts/wits/WitsChartDlg.h"

namespace gfx {
class Canvas;
}

// The brackets over the WITS charts: per drawn curve, in its colour, a bracket over the chart
// with "<min" at its left, the label in the middle and "max>" at its right (the other way round
// for a reversed curve), each chart's brackets stacked upwards from startY by step.
// rightTextRise: how far above y the right-hand value stands.
struct WitsHeadingLayout {
    int32_t xShift = 0;
    double startY = 0;
    double step = 0;
    double rightTextRise = 0;
};

void DrawWitsHeadings(gfx::Canvas& dc, const WitsChartEntries& charts, const WitsHeadingLayout& layout);
