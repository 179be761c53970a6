// The key of the gas-ratio (Pixler) track: a title and one coloured box for each of the dry
// gas, condensate and oil zones.
#include <array>

#include "app/LogWindow.h"
#include "platform/gfx/Trunc.h"
#include "platform/gfx/Canvas.h"

namespace {

struct PixlerZone {
    const char* label;
    gfx::Color colour;
};

constexpr std::array kPixlerZones = {PixlerZone{"Dry Gas", gfx::Rgb(50, 255, 255)},
                                     PixlerZone{"Cond", gfx::Rgb(0, 210, 210)},
                                     PixlerZone{"Oil", gfx::Rgb(0, 255, 0)}};

} // namespace

void PrintHost::DrawPixlerLegend(gfx::Canvas& dc, int32_t x, int32_t y, int32_t u, int32_t h)
{
    const LogWindow& w = win();
    const int32_t U = w.printRowHeight;
    const gfx::TextAlign entryAlign = dc.SetTextAlign({gfx::HAlign::Left, gfx::VAlign::Top});
    const gfx::Pen entryPen = dc.CurrentPen();
    const gfx::Brush entryBrush = dc.CurrentBrush();
    const gfx::Font entryFont = dc.CurrentFont();
    const int32_t top = Trunc(y - 13.5 * h);
    dc.TextOut(x - 1 + 2 * w.printWidthUnit, top - h, " PIXLER ");
    const int32_t firstRow = top + h;
    for (std::size_t zone = 0; zone < kPixlerZones.size(); ++zone) {
        const int32_t row = firstRow + 2 * U * static_cast<int32_t>(zone);
        // The dry gas box stands two pixels short of the others.
        const int32_t bottom = zone == 0 ? row + h - 2 : row + h;
        dc.SetBrush(gfx::Brush::Solid(kPixlerZones[zone].colour));
        dc.SetPen({gfx::PenStyle::Solid, 1, kPixlerZones[zone].colour});
        dc.Rectangle({x - 1 + 4 * u, row, x - 1 + 7 * u, bottom});
        dc.TextOut(x, row, kPixlerZones[zone].label);
    }
    dc.SetTextAlign(entryAlign);
    dc.SetPen(entryPen);
    dc.SetBrush(entryBrush);
    dc.SetFont(entryFont);
}
