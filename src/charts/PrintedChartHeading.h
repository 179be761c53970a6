#pragma once

#include <array>
#include <string>

#include "platform/gfx/Font.h"

class PrintedChartScale;
class WellStore;
namespace gfx {
class Canvas;
}

// The heading every chart printout starts with, so a sheet found in a pile says what it is: the
// chart and the well in a bold line, the day and the span of time printed in a plain one below.
inline const gfx::Font kPrintedChartHeadingFont{"Arial", -40, 0, 0, 700};
inline const gfx::Font kPrintedChartLabelFont{"Arial", -34, 0, 0, 400};
// Layout units from the heading's top to the foot of its second line.
inline constexpr int kPrintedChartHeadingHeight = 90;

// "WELL: <name>    FILE: <WELL>.DVW", without the name when the well has none.
std::string PrintedChartWell(const WellStore& well);
// The two lines, from top (in layout units) down, at the page's left edge plus left.
void DrawPrintedChartHeading(gfx::Canvas& dc, const PrintedChartScale& at300,
                             const std::array<std::string, 2>& lines, double left = 0,
                             double top = 0);
