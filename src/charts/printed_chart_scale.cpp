// Layout units of the chart printouts mapped onto the device's page.
#include "charts/PrintedChartScale.h"

#include <algorithm>
#include <cmath>

// Fits a layout to the device's page with one factor for both axes, so proportions hold. The
// factor starts from the resolution and shrinks if the width or height would not fit; a larger
// page does not enlarge it.
PrintedChartScale::PrintedChartScale(gfx::Size page, int dotsPerInch, gfx::Size layoutUnits)
{
    const double perInch = dotsPerInch > 0 ? static_cast<double>(dotsPerInch) / kLayoutDotsPerInch : 1;
    double fit = perInch;
    if (layoutUnits.cx > 0 && page.cx > 0)
        fit = std::min(fit, static_cast<double>(page.cx) / layoutUnits.cx);
    if (layoutUnits.cy > 0 && page.cy > 0)
        fit = std::min(fit, static_cast<double>(page.cy) / layoutUnits.cy);
    factor_ = fit > 0 ? fit : 1;
    pageUnits_ = {static_cast<int32_t>(page.cx / factor_), static_cast<int32_t>(page.cy / factor_)};
}

int32_t PrintedChartScale::operator()(double units) const
{
    return static_cast<int32_t>(std::lround(units * factor_));
}

gfx::Pen PrintedChartScale::Pen(gfx::Pen pen) const
{
    // Keeps thin lines visible: width 1 at factor 0.3 rounds to 0 and becomes 1.
    pen.width = std::max<int32_t>((*this)(std::max(pen.width, 1)), 1);
    return pen;
}

gfx::Font PrintedChartScale::Font(gfx::Font font) const
{
    font.height = (*this)(font.height);
    return font;
}
