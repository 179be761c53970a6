// The printed key of the gas curves: each gas's name in its colour beside a sample of its line.
#include <algorithm>
#include <string>

#include "app/LogWindow.h"
#include "common/OneOf.h"
#include "platform/gfx/Trunc.h"
#include "platform/gfx/Canvas.h"
#include "wellfile/records/FixedText.h"
#include "wits/Wits.h"

namespace {

// The key reads 30-pixel steps at 360 dpi, as at 300.
constexpr int32_t kUnitOf360 = 36;
constexpr int32_t kKeyUnitAt360 = 30;
constexpr uint16_t kComponentCountProfile = 21;
constexpr int32_t kWidestSample = 10;

int32_t KeyUnit(int32_t unit)
{
    return unit == kUnitOf360 ? kKeyUnitAt360 : unit;
}

// Total gas and one entry per chromatograph component the WITS link reports.
int GasKeyEntries(const LogWindow& w)
{
    if (w.siteProfile != kComponentCountProfile || !w.acquisition.witsLink)
        return LogPainter::kGasCurveCount;
    const int32_t components = w.acquisition.witsLink->chromatographComponents;
    if (components >= 6)
        return LogPainter::kGasCurveCount;
    if (components == 5)
        return 6;
    if (components == 3)
        return 4;
    return components;
}

} // namespace

void PrintHost::DrawGasCurveLegend(gfx::Canvas& dc, int32_t x, int32_t y, int32_t unit,
                                   int32_t step)
{
    LogWindow& w = win();
    const int32_t u = KeyUnit(unit);
    const int32_t s = KeyUnit(step);
    const uint16_t profile = w.siteProfile;
    const bool flagA = w.Options().alternateFormat;
    const bool flagB = w.wellSettings.secondAlternateFormat != 0;
    const bool sideBySide = OneOf(profile, {17, 88});
    const int entries = GasKeyEntries(w);

    dc.SetTextColor(gfx::kBlack);
    int32_t x0 = x;
    int32_t y0 = y;
    if (sideBySide)
        x0 = flagA ? x + 2 * u : x - 4 * u;
    if (profile == 17 && flagA)
        y0 = y + s;
    if (!sideBySide && !(profile == 136 && !flagB))
        dc.TextOut(x0 + 6 * u, y0 - s, " GAS CURVES ");

    // The key names total gas as the layout does, without renaming the colour item.
    std::string totalGasName(FixedText(w.colourTable[colour_item::kTotalGas].name));
    if (profile == 17 && !flagA)
        totalGasName = "HW";
    else if (profile == 88 || flagA || w.wellSettings.totalGasAsPercent != 0)
        totalGasName = "TG";
    // The other entries of these layouts stand in a second column.
    const bool secondColumn = !flagA && (sideBySide || (profile == 136 && !flagB));
    const int32_t secondColumnX = x + (profile == 136 ? 14 : profile == 88 ? 15 : 17) * u;

    for (int i = 0; i < entries; ++i) {
        if (profile == 17 && !flagA && i <= 1)
            y0 = i == 0 ? y + 4 * s : y + s;
        if (profile == 136 && i == 0)
            x0 = x - 4 * u;
        if (secondColumn && i > 0)
            x0 = secondColumnX;
        const COLORITEM& item = w.colourTable[colour_item::kTotalGas + i];
        dc.SetPen(w.printPens[static_cast<std::size_t>(i)]);
        dc.SetTextColor(item.colour);
        if (item.style != 0) {
            // The width comes from the colour file: a damaged one draws a bounded sample.
            const int32_t lines = std::clamp(item.width, 0, kWidestSample) + 2;
            for (int32_t k = 0; k < lines; ++k) {
                dc.MoveTo(x0, y0 + k);
                dc.LineTo(x0 + 10 * u, y0 + k);
            }
        } else {
            dc.MoveTo(x0, y0);
            dc.LineTo(x0 + 10 * u, y0);
        }
        // NC5 is keyed by its own name whatever its colour item is called.
        const std::string name = i == 0 ? totalGasName
                                 : i == 7 ? std::string(" NC5 ")
                                          : std::string(FixedText(item.name));
        dc.TextOut(x0 - 3 * u, Trunc(y0 - 0.25 * s), name);
        y0 = Trunc(y0 + 0.75 * s);
    }
    dc.SetTextColor(gfx::kBlack);
}
