/*
 * Draws small rock figures from lines, ellipses and polygons, placed by the x passed in and by the
 * row position and sizes held in the struct. A caller fills the struct, then calls a figure itself
 * or gives DrawShared a code, which picks the figure, its start and whether it is repeated. Lines
 * and shapes rely on the pen and brush the canvas already holds. Some offsets are fixed and do not
 * grow with s or R, so a change of size alters the figures unevenly.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "platform/gfx/Trunc.h"
#include "platform/gfx/Canvas.h"

// The small line figures of the lithology legends, shared by the log's legend and the horizontal
// view's legend and pattern stamps. R is the row unit the figures are drawn in and U the unit of
// the dolomite slant.
namespace legend_figures {

// One call's drawing: the reference point, the size unit and the row and unit sizes.
struct LegendFigures {
    // The canvas is borrowed and must outlive the struct. No member has a default, so the caller
    // must set them all, ys included.
    gfx::Canvas& dc;
    int32_t y, s, R, U;
    int32_t ys; // the wash, fracture and plus marks sit a little below y

    void Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
    {
        dc.MoveTo(x0, y0);
        dc.LineTo(x1, y1);
    }
    void Polyline(std::initializer_list<gfx::Point> points)
    {
        // The span only borrows the points, which is enough because the braced list lives until
        // the call ends.
        dc.Polyline(std::span(points.begin(), points.size()));
    }
    // The figure at x and again 2s to its right.
    template <class Figure>
    void Twice(int32_t x, Figure figure)
    {
        figure(x);
        figure(x + 2 * s);
    }

    void Dolomite(int32_t x) { Line(x, y + U, x + s, y); }
    void SmallRound(int32_t x) { dc.Ellipse({x + 3, y + 2, x + 6, y + 5}); }
    void Anhydrite(int32_t x, uint16_t profile)
    {
        // These profiles get a single slash across the whole row in place of the check mark.
        if (profile == 2 || profile == 91 || profile == 92)
            return Line(x, y + R, x + s, y);
        // With x and y at 0, s at 8 and R at 10 the points are (1,8), (3,10) and (8,4): a short
        // stroke down, then a longer one up.
        Polyline({{x + 1, Trunc(y + 0.8 * R)}, {x + 3, y + R}, {x + s, y + 4}});
    }
    void Limestone(int32_t x) { Line(x + 3, y + 1, x + 3, y + R - 2); }
    void Chert(int32_t x)
    {
        Polyline({{x, y + R - 2}, {Trunc(x + 0.3 * s), y + 3}, {Trunc(x + 0.6 * s), y + R - 1}});
    }
    void Siltstone(int32_t x)
    {
        // One dash and two dots at half height: with x at 0 and s at 10 they run from -5 to 4, 7
        // to 8 and 10 to 11.
        const int32_t at = y + R / 2;
        Line(x - s / 2, at, Trunc(x + 0.4 * s), at);
        Line(Trunc(x + 0.7 * s), at, Trunc(x + 0.8 * s), at);
        Line(x + s, at, Trunc(x + 1.1 * s), at);
    }
    void Shale(int32_t x)
    {
        // The two lines together reach from x - s to x + 3s, the room of a repeated figure, so
        // DrawShared calls this once.
        Line(x - s, y + 5, Trunc(x + 2.5 * s), y + 5);
        Line(x, y + 8, x + 3 * s, y + 8);
    }
    void Salt(int32_t x)
    {
        Line(x - s, y + R / 2, x + 3 * s, y + R / 2);
        for (int32_t i = 0; i < 4; ++i)
            Line(x + i * s, y, x + i * s, y + R);
    }
    void Granite(int32_t x)
    {
        Line(x, y + R, x + s, y);
        Line(Trunc(x + 0.6 * s), Trunc(y + 0.5 * R), x + s, y + R);
    }
    void Conglomerate(int32_t x)
    {
        dc.Ellipse({x, y + 1, x + 8, y + 8});
        dc.Ellipse({x + 2, y + 3, x + 5, y + 6});
        // The dot is black whatever pen the caller selected.
        dc.SetPixel(x + 5, y + 5, gfx::kBlack);
    }
    void Glauconite(int32_t x)
    {
        Polyline({{x, y + R / 3}, {Trunc(x + 0.25 * s), Trunc(y + 0.5 * R)},
                  {Trunc(x + 0.5 * s), Trunc(y + 0.33 * R)}, {Trunc(x + 0.75 * s), Trunc(y + 0.5 * R)},
                  {x + s, Trunc(y + 0.33 * R)}});
    }
    void Oolite(int32_t x) { dc.Ellipse({x, y + 2, x + 5, y + 6}); }
    void Fossil(int32_t x)
    {
        // Both coordinates are shares of s, so the outline keeps its proportions and ignores the
        // row height R.
        static constexpr double kShell[11][2] = {
            {0.55, 0.67}, {1.11, 0.67}, {1, 0.945},     {0.725, 1.11}, {0.33, 1.11}, {0.17, 1},
            {0, 0.66},    {0.112, 0.445}, {0.39, 0.225}, {0.66, 0.225}, {0.55, 0.66}};
        gfx::Point points[11];
        for (int i = 0; i < 11; ++i)
            points[i] = {Trunc(x + kShell[i][0] * s), Trunc(y + kShell[i][1] * s)};
        dc.Polyline(points);
    }
    void Bentonite(int32_t x)
    {
        // Each step starts 1.25s after the last: with s at 8, at x, x + 10 and x + 20. A step
        // reaches from x - 4 to x + 8, so neighbours overlap a little.
        for (int i = 0; i < 3; ++i) {
            Polyline({{x - s / 2, y + R / 3}, {x, y + R / 3}, {x + s / 2, y + R / 2},
                      {x + s, y + R / 2}});
            x = Trunc(x + 1.25 * s);
        }
    }
    void Pyrite(int32_t x)
    {
        // A transparent background keeps the letters from wiping out what lies under them. The
        // earlier mode is put back for the caller's later text.
        const gfx::BkMode before = dc.SetBkMode(gfx::BkMode::Transparent);
        dc.TextOut(x, y - 7, "p  p");
        dc.SetBkMode(before);
    }
    void CarbonaceousShale(int32_t x)
    {
        Line(x - s, y + 4, Trunc(x + 2.5 * s), y + 4);
        Line(x - s, y + 5, Trunc(x + 2.5 * s), y + 5);
        Line(x, y + 7, x + 3 * s, y + 7);
        Line(x, y + 8, x + 3 * s, y + 8);
    }
    void Wash(int32_t h)
    {
        // The grain hangs from ys but the pebble from y, and the pebble's width follows R, not s.
        Polyline({{h + 2, ys + 5}, {h + 3, ys + 2}, {h + 5, ys + 5}, {h + 2, ys + 5}});
        dc.Rectangle({Trunc(h + 0.8 * R), y + R / 2, Trunc(h + 1.3 * R), y + R});
    }
    void Fracture(int32_t x)
    {
        const gfx::Point diamond[] = {
            {x, ys + s / 2}, {x + s / 2, ys}, {x + s, ys + s / 2}, {x + s / 2, ys + s}};
        dc.Polygon(diamond);
    }
    void Clay(int32_t x) { Line(x, ys + 1, x + 6, ys + 1); }
    void Volcanics(int32_t x) { Polyline({{x, y}, {x + s / 2, y + R}, {x + s, y}}); }
    // Three plus signs, with the wash's grain and pebble beside the first two when asked.
    void PlusSigns(int32_t x, bool wash)
    {
        for (int i = 0; i < 3; ++i) {
            Line(x, ys, x + s, ys);
            const int32_t middle = Trunc(x + 0.5 * s);
            Line(middle, ys - R / 2 + 1, middle, ys + R / 2 + 1);
            if (wash) {
                Polyline({{x, ys}, {x + 2, ys - 4}, {x + 4, ys}, {x, ys}});
                // The grain is drawn at all three signs; only the pebble stops after the second.
                if (i < 2)
                    dc.Rectangle({Trunc(x + 0.8 * R), ys, Trunc(x + 1.3 * R), ys + R / 2});
            }
            x = Trunc(x + 1.5 * s);
        }
    }

    // The figures both legends draw alike, at x; false for any other code.
    bool DrawShared(uint32_t code, int32_t x)
    {
        // Figures that already fill the room of two, such as Shale, Salt and Bentonite, are called
        // directly and not through this.
        const auto twice = [&](auto figure) { Twice(x, figure); };
        switch (code) {
        case 1: twice([&](int32_t at) { Dolomite(at); }); return true;
        case 2:
        case 26: twice([&](int32_t at) { SmallRound(at); }); return true;
        case 6: twice([&](int32_t at) { Siltstone(at); }); return true;
        case 8: Shale(x); return true;
        case 10: Salt(x); return true;
        case 11: twice([&](int32_t at) { Granite(at); }); return true;
        case 12: twice([&](int32_t at) { Conglomerate(at); }); return true;
        case 13: Twice(x - s / 2, [&](int32_t at) { Glauconite(at); }); return true;
        case 14: twice([&](int32_t at) { Oolite(at); }); return true;
        // The half step is truncated after the subtraction, unlike the one for code 13: with x at
        // 10 and s at 5 this starts at 7, code 13 at 8.
        case 15: Twice(Trunc(x - 0.5 * s), [&](int32_t at) { Fossil(at); }); return true;
        case 16: Bentonite(x); return true;
        case 22: CarbonaceousShale(x); return true;
        case 23:
        case 24: Twice(Trunc(x - 0.25 * s), [&](int32_t at) { Wash(at); }); return true;
        // Nothing has been drawn here, so the caller can still draw the code in its own way.
        default: return false;
        }
    }
};

} // namespace legend_figures
