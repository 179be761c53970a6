// The legend symbols of the printed header: the same keys as on screen, drawn in the printer's
// units with a pen a quarter of the symbol unit wide, and the coloured shales and custom
// lithologies keyed from their colour items' pattern flags.
#include <initializer_list>
#include <span>

#include "paint/LogRenderer.h"
#include "platform/gfx/Trunc.h"
#include "platform/gfx/Canvas.h"

namespace {

// The profiles whose anhydrite key is a plain slash.
bool SlashAnhydrite(uint16_t profile)
{
    return profile == 2 || profile == 91 || profile == 92;
}

// One printed symbol: its top y, the symbol unit w and the row unit h.
struct PrintedFigure {
    gfx::Canvas& dc;
    int32_t y, w, h;

    void Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
    {
        dc.MoveTo(x0, y0);
        dc.LineTo(x1, y1);
    }
    void Polyline(std::initializer_list<gfx::Point> points)
    {
        dc.Polyline(std::span(points.begin(), points.size()));
    }
    int32_t Of(double share) const { return Trunc(share * w); }
    int32_t OfRow(double share) const { return Trunc(share * h); }

    void Stroke(int32_t x) { Line(x, y + h, x + w, y); }
    void Round(int32_t x) { dc.Ellipse({x + w / 5, y + h / 3, x + w / 2, y + h - 8}); }
    void Tick(int32_t x) { Polyline({{x + 1, y + h / 2}, {x + 3, y + h}, {x + w, y + 5}}); }
    void Upright(int32_t x) { Line(x + 3, y, x + 3, y + h); }
    void Caret(int32_t x) { Polyline({{x, y + h}, {x + w / 2, y}, {x + w, y + h}}); }
    void Dashes(int32_t x)
    {
        const int32_t at = y + h / 2;
        Line(x - w / 2, at, x + Of(0.4), at);
        Line(x + Of(0.7), at, x + Of(0.8), at);
        Line(x + w, at, x + Of(1.1), at);
    }
    void ShaleLines(int32_t x)
    {
        Line(x - w, y + h / 4, x + Of(3.5), y + h / 4);
        Line(x, y + OfRow(0.7), x + 4 * w, y + OfRow(0.7));
    }
    void SaltLines(int32_t x)
    {
        Line(x - w, y + h / 2, x + 4 * w, y + h / 2);
        for (int32_t i = 0; i < 4; ++i)
            Line(x + i * w, y, x + i * w, y + h);
    }
    void Granite(int32_t x)
    {
        Line(x, y + h, x + w, y);
        Line(x + Of(0.6), y + OfRow(0.5), x + w, y + h);
    }
    void Pebbles(int32_t x)
    {
        dc.Ellipse({x + w / 8, y + h / 6, x + Of(0.8), y + h - 5});
        Round(x);
    }
    void Zigzag(int32_t x)
    {
        Polyline({{x, y + h / 3}, {x + Of(0.25), y + OfRow(0.5)}, {x + Of(0.5), y + OfRow(0.33)},
                  {x + Of(0.75), y + OfRow(0.5)}, {x + w, y + OfRow(0.33)}});
    }
    void Oolite(int32_t x) { dc.Ellipse({x + Of(0.25), y + OfRow(0.25), x + Of(0.6), y + h - 7}); }
    // The fossil's outline scales with the symbol unit alone.
    void Crystal(int32_t u)
    {
        static constexpr double kOutline[11][2] = {
            {0.55, 0.67}, {1.11, 0.67}, {1, 0.945},       {0.725, 1.11}, {0.33, 1.11}, {0.17, 1},
            {0, 0.66},    {0.112, 0.445}, {0.39, 0.225}, {0.66, 0.225}, {0.55, 0.66}};
        gfx::Point points[11];
        for (int i = 0; i < 11; ++i)
            points[i] = {u + Of(kOutline[i][0]), y + Of(kOutline[i][1])};
        dc.Polyline(points);
    }
    void Bentonite(int32_t x)
    {
        for (int i = 0; i < 3; ++i, x += Of(1.5))
            Polyline({{x - w / 2, y + h / 3}, {x, y + h / 3}, {x + w / 2, y + h / 2},
                      {x + w, y + h / 2}});
    }
    void Pyrite(int32_t x)
    {
        const gfx::BkMode entryMode = dc.SetBkMode(gfx::BkMode::Transparent);
        dc.TextOut(x, y - 7, "p  p");
        dc.SetBkMode(entryMode);
    }
    void CarbonaceousShale(int32_t x)
    {
        const int32_t upper = y + h / 4;
        const int32_t lower = y + OfRow(0.7);
        Line(x - w, upper, x + Of(3.5), upper);
        Line(x - w, upper + 3, x + Of(3.5), upper + 3);
        Line(x, lower, x + 4 * w, lower);
        Line(x, lower - 3, x + 4 * w, lower - 3);
    }
    // A grain and a pebble, from the x the wash key is given and the top of the mark.
    void Wash(int32_t x, int32_t top)
    {
        const int32_t t = x - Of(0.25);
        Polyline({{t + Of(0.25), top + w / 2}, {t + w / 2, top}, {t + Of(0.75), top + w / 2},
                  {t + Of(0.25), top + w / 2}});
        dc.Rectangle({t + Of(0.8), top + w / 2, t + Of(1.3), top + w});
    }
    void Diamond(int32_t x)
    {
        const int32_t y1 = y + w / 8 + 1;
        const gfx::Point corners[] = {
            {x, y1 + w / 2}, {x + w / 2, y1}, {x + w, y1 + w / 2}, {x + w / 2, y1 + w}};
        dc.Polygon(corners);
    }
    void Volcanics(int32_t x) { Polyline({{x, y}, {x + w / 2, y + OfRow(0.8)}, {x + w, y}}); }
    void Cross(int32_t x)
    {
        Line(x, y + h / 2, x + w, y + h / 2);
        Line(x + w / 2, y, x + w / 2, y + h);
    }
    void ShortStrokes(int32_t x)
    {
        Line(x, y + h / 2, x + w / 2, y + h / 2);
        Line(x, y + h / 2 + 2, x + w / 2, y + h / 2 + 2);
    }
    // The figure at x and again 2w to its right.
    template <class Figure>
    void Twice(int32_t x, Figure figure)
    {
        figure(x);
        figure(x + 2 * w);
    }
    // A coloured shale or custom lithology: crosses (with the wash's marks), short strokes or
    // the shale lines, as its colour item asks.
    void PatternKey(int32_t x, const COLORITEM& item)
    {
        if (item.plusSymbol != 0) {
            const int32_t start = x - w / 2;
            Cross(start);
            Cross(start + Of(2.5));
            if (item.washSymbol != 0)
                Twice(x + w / 2, [&](int32_t at) { Wash(at, y + h / 4); });
            return;
        }
        if (item.textTransparent != 0) {
            ShortStrokes(x);
            ShortStrokes(x + Of(2.5));
            return;
        }
        ShaleLines(x);
    }
};

constexpr uint32_t kFirstPatternKey = 27;
constexpr uint32_t kLastPatternKey = 35;
// Pattern keys 27 .. 35 read colour items 44 .. 52.
constexpr uint32_t kPatternKeyItemOffset = 17;

// The second header style's keys: the stroke of type 1 rises over the print width unit, only
// site profile 2 slashes its anhydrite, and types from 26 on have no key.
constexpr uint32_t kFirstTypeWithoutSecondStyleKey = 26;
constexpr uint16_t kSecondStyleSlashProfile = 2;

enum class KeyStyle { Header, SecondStyle };

void DrawPrintedKey(const LogRenderer& lw, gfx::Canvas& dc, uint32_t type, int32_t x, int32_t y,
                    int32_t w, KeyStyle style)
{
    const bool second = style == KeyStyle::SecondStyle;
    if (second && type >= kFirstTypeWithoutSecondStyleKey)
        return;
    const gfx::Pen entryPen = dc.SetPen({gfx::PenStyle::Solid, w / 4, gfx::kBlack});
    PrintedFigure f{dc, y, w, lw.printRowHeight};
    const auto twice = [&](auto figure) { f.Twice(x, figure); };
    const bool slash = second ? lw.View().SiteProfile() == kSecondStyleSlashProfile
                              : SlashAnhydrite(lw.View().SiteProfile());
    const int32_t strokeRise = second ? lw.printWidthUnit : lw.printRowHeight;
    switch (type) {
    case 1: twice([&](int32_t at) { f.Line(at, y + strokeRise, at + w, y); }); break;
    case 2:
    case 26: twice([&](int32_t at) { f.Round(at); }); break;
    case 3:
        if (slash)
            twice([&](int32_t at) { f.Stroke(at); });
        else
            twice([&](int32_t at) { f.Tick(at); });
        break;
    case 4: twice([&](int32_t at) { f.Upright(at); }); break;
    case 5: twice([&](int32_t at) { f.Caret(at); }); break;
    case 6: twice([&](int32_t at) { f.Dashes(at); }); break;
    case 8: f.ShaleLines(x); break;
    case 10: f.SaltLines(x); break;
    case 11: twice([&](int32_t at) { f.Granite(at); }); break;
    case 12: twice([&](int32_t at) { f.Pebbles(at); }); break;
    case 13: f.Twice(x - w / 2, [&](int32_t at) { f.Zigzag(at); }); break;
    case 14: twice([&](int32_t at) { f.Oolite(at); }); break;
    case 15: f.Twice(x - w / 2, [&](int32_t at) { f.Crystal(at); }); break;
    case 16: f.Bentonite(x); break;
    case 17: f.Pyrite(x); break;
    case 22: f.CarbonaceousShale(x); break;
    case 23:
    case 24: twice([&](int32_t at) { f.Wash(at, y); }); break;
    case 25: {
        // A colour print fills the diamonds red itself; else they take the caller's brush.
        const gfx::Brush entryBrush = dc.CurrentBrush();
        if (lw.PrintInColour()) {
            dc.SetPen({gfx::PenStyle::Solid, 1, gfx::kRed});
            dc.SetBrush(gfx::Brush::Solid(gfx::kRed));
        }
        twice([&](int32_t at) { f.Diamond(at); });
        dc.SetBrush(entryBrush);
        break;
    }
    case 37: twice([&](int32_t at) { f.Volcanics(at); }); break;
    default:
        if (type >= kFirstPatternKey && type <= kLastPatternKey)
            f.PatternKey(x, lw.colourTable[type + kPatternKeyItemOffset]);
        break;
    }
    dc.SetPen(entryPen);
}

} // namespace

int LithoPainter::DrawLegendSymbolPrinted(gfx::Canvas& dc, uint32_t type, int32_t x, int32_t y,
                                          int32_t w)
{
    DrawPrintedKey(renderer(), dc, type, x, y, w, KeyStyle::Header);
    return 1;
}

int LithoPainter::DrawLegendSymbolAlt(gfx::Canvas& dc, uint32_t type, int32_t x, int32_t y,
                                      int32_t w)
{
    DrawPrintedKey(renderer(), dc, type, x, y, w, KeyStyle::SecondStyle);
    return 1;
}
