// The small line symbols of the legend swatches: a compact drawing of each rock and accessory,
// independent of the column's patterns so the key stays legible at any cell size.
#include "paint/LogRenderer.h"
#include "litho/LegendFigures.h"
#include "litho/LithologyColours.h"
#include "platform/gfx/Canvas.h"

int LithoPainter::DrawLegendSymbol(gfx::Canvas& dc, uint32_t code, int32_t x, int32_t y,
                                   int32_t s)
{
    const LogRenderer& w = renderer();
    if (w.Printing())
        return DrawLegendSymbolPrinted(dc, code, x, y, s);
    const gfx::Pen entryPen = dc.SetPen({gfx::PenStyle::Solid, 1, gfx::kBlack});
    legend_figures::LegendFigures d{dc, y, s, w.rowHeight, w.charWidth, y + s / 8 + 1};
    const auto twice = [&](auto figure) { d.Twice(x, figure); };
    switch (code) {
    case 3: twice([&](int32_t at) { d.Anhydrite(at, w.View().SiteProfile()); }); break;
    case 4: twice([&](int32_t at) { d.Limestone(at); }); break;
    case 5: twice([&](int32_t at) { d.Chert(at); }); break;
    case 17: d.Pyrite(x); break;
    // The diamonds take the caller's brush; the printed key colours its own.
    case 25: twice([&](int32_t at) { d.Fracture(at); }); break;
    case 30:
        dc.SetPen({gfx::PenStyle::Solid, 2, gfx::kBlack});
        twice([&](int32_t at) { d.Clay(at); });
        break;
    case 37: twice([&](int32_t at) { d.Volcanics(at); }); break;
    case 46: d.PlusSigns(x - s, false); break;
    case 47: d.PlusSigns(x - s, true); break;
    default: (void)d.DrawShared(code, x); break;
    }
    dc.SetPen(entryPen);
    return 1;
}
