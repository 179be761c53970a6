// The fifteen numbered accessory symbols that sit in a lithology cell: the silt pattern, the
// custom lithologies and the legend swatches draw them.
#include <initializer_list>
#include <span>

#include "paint/LogRenderer.h"
#include "platform/gfx/Canvas.h"

namespace {

// The accessory symbol geometry of one call.
struct Accessory {
    gfx::Canvas& dc;
    bool printing;
    int32_t x, y, w, H;
    // Derived by DrawAccessorySymbol: cx and cy are the cell's centre, p2 a fifth of its width,
    // p35 the width times 0.35, e half of p35, r the right edge of the lithology cells and q a
    // height within the printed row. Fractions are cut, so a width of 10 gives p2 = 2, p35 = 3 and
    // e = 1.
    int32_t cx, cy, p2, p35, e, r, q;

    void Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
    {
        dc.MoveTo(x0, y0);
        dc.LineTo(x1, y1);
    }
    void Polyline(std::initializer_list<gfx::Point> points)
    {
        dc.Polyline(std::span(points.begin(), points.size()));
    }
    // A circle of radius o about the cell's centre.
    gfx::Rect Centred(int32_t o) const { return {cx - o, cy - o, cx + o, cy + o}; }
    // Cuts toward zero, not down: PlusSign at 10 with H = 9 puts its upright at 14, but at -10 it
    // lands on -5.
    static int32_t Cut(double v) { return static_cast<int32_t>(v); }

    void Silt()
    {
        if (!printing) {
            Line(x, y + 3, cx, y + 3);
            dc.SetPixel(x + w - 2, y + 3, gfx::kBlack);
            dc.SetPixel(x + w, y + 3, gfx::kBlack);
            return;
        }
        // On paper both dots lie beyond the dash, in the next cell, so each part is drawn only
        // while its tested offset falls left of r. With a width of 20, p2 is 4: the first dot
        // spans x + 20 to x + 24 and is left out in the last cell, where x is r - 20, while the
        // 12-unit dash still fits.
        if (x < r - 5 * p2)
            dc.Ellipse({Cut(x + 5.0 * p2), Cut(q + 1.2 * p2), Cut(x + 6.0 * p2), q + 2 * p2});
        if (x < r - 7 * p2)
            dc.Ellipse({Cut(x + 6.5 * p2), Cut(q + 1.2 * p2), Cut(x + 7.5 * p2), q + 2 * p2});
        if (x < r - 3 * p2)
            Line(x, Cut(q + 0.25 * H), x + 3 * p2, Cut(q + 0.25 * H));
    }

    void Pebble()
    {
        if (!printing) {
            dc.Ellipse({x, y + 1, x + 8, y + 8});
            dc.Ellipse({x + 2, y + 3, x + 5, y + 6});
            dc.SetPixel(x + 5, y + 5, gfx::kBlack);
            return;
        }
        // The printed outline takes its height from the cell width, not from the row: a width of
        // 10 puts it from y + 3 to y + 13 whatever H is.
        const int32_t corner = Cut(0.7 * w);
        dc.RoundRect({x, Cut(y + 0.3 * w), Cut(x + 0.9 * w), Cut(y + 1.3 * w)}, corner, corner);
        const int32_t c = x + 10;
        dc.Ellipse({Cut(c - 0.4 * p35), Cut(cy - 0.4 * p35), Cut(c + 0.7 * p35),
                    Cut(cy + 0.6 * p35)});
        dc.Ellipse({p35 + c - 5, Cut(cy + 0.6 * p35), 2 * p35 + c, 2 * p35 + cy});
    }

    void Granite()
    {
        if (!printing) {
            Line(x + 2, y + H - 2, x + w - 2, y + 1);
            Line(x + w / 2, y + H / 2, x + w - 2, y + H - 2);
            return;
        }
        Line(x + 2, y + H - 10, x + w - 5, y + 8);
        Line(x + w / 2, y + H / 2, x + w - 5, y + H - 5);
    }

    // The clay bar: as long as the row is high, drawn with a pen a third of the row.
    void ClayBar(int32_t penWidth)
    {
        // The bar is H long, so it can end short of the cell's right edge or run past it. The
        // caller's pen is put back because the other symbols draw with the pen they find.
        const gfx::Pen before = dc.SetPen({gfx::PenStyle::Solid, penWidth, gfx::kBlack});
        Line(x, y + H / 2, x + H, y + H / 2);
        dc.SetPen(before);
    }

    void CoarseSand(int32_t penWidth)
    {
        const gfx::Brush before = dc.SetBrush(gfx::Brush::Solid(gfx::kBlack));
        dc.Ellipse(printing ? Centred(Cut(0.8 * p35)) : gfx::Rect{x + 2, y + 1, x + 7, y + 6});
        dc.SetBrush(before);
        ClayBar(penWidth);
    }

    void PlusSign(int32_t at)
    {
        Line(at, y + H / 2, at + H, y + H / 2);
        Line(Cut(at + 0.5 * H), y, Cut(at + 0.5 * H), y + H);
    }

    void Wash()
    {
        if (!printing) {
            Polyline({{x + 2, y + 5}, {x + 3, y + 2}, {x + 5, y + 5}, {x + 2, y + 5}});
            dc.Rectangle({Cut(x + 0.7 * H), y + H / 2, Cut(x + 1.2 * H), y + H});
            PlusSign(x);
            return;
        }
        Polyline({{x - 6, y + 6}, {x + 2, y - 6}, {x + 10, y + 8}, {x - 6, y + 6}});
        dc.Rectangle({cx - e, cy - e, cx + e, cy + e});
        PlusSign(x - 8);
    }
};

} // namespace

void LithoPainter::DrawAccessorySymbol(gfx::Canvas& dc, int32_t symbol, int32_t x, int32_t y,
                                       int32_t w)
{
    const LogRenderer& lw = renderer();
    const int32_t H = lw.Printing() ? lw.printRowHeight : lw.rowHeight;
    const int32_t p35 = static_cast<int32_t>(0.35 * w);
    const int32_t trackX = lw.Printing() ? lw.printLithologyTrackX : lw.lithologyTrackX;
    // The values are positional and must keep the field order of Accessory. Only the printed silt
    // reads r and q, so q can use the print row height for the screen too.
    Accessory a{dc, lw.Printing(), x, y, w, H,
                x + w / 2, y + H / 2, static_cast<int32_t>(0.2 * w), p35, p35 / 2,
                w * lw.lithCells + trackX,
                y + static_cast<int32_t>(0.4 * lw.printRowHeight)};
    // A fifth of the row on paper but a third on screen: a printed row of 20 and a screen row of
    // 12 both give a pen of 4.
    const int32_t barPen = lw.Printing() ? static_cast<int32_t>(0.2 * lw.printRowHeight) : H / 3;
    switch (symbol) {
    case 1: return a.Line(x, y + H, x + w, y);
    case 2:
        return dc.Ellipse(lw.Printing() ? a.Centred(static_cast<int32_t>(0.6 * p35))
                                      : gfx::Rect{x + 3, y + 2, x + 6, y + 5});
    case 3:
        a.Line(x + 1, y + H / 2, x + w / 2, y + H - 1);
        return a.Line(x + w / 2, y + H - 1, x + w, y - 1);
    case 4: return a.Line(x + 3, y, x + 3, y + H);
    case 5: return a.Polyline({{x, y + H}, {x + w / 2, y}, {x + w, y + H}});
    case 6: return a.Silt();
    case 7: return a.Pebble();
    case 8: return a.Granite();
    case 9: return a.Polyline({{x, y}, {x + w / 2, y + H}, {x + w, y}});
    case 10: return a.Line(x, y, x, y + H);
    case 11: {
        // Half a cell to the left, so the symbol is centred on the cell's left edge: a width of 12
        // runs it from x - 6 to x + 6.
        const int32_t left = x - w / 2;
        return a.Polyline({{left, y + H / 2}, {left + w / 4, y + H / 4}, {left + w / 2, y + H / 2},
                           {left + w, y + H / 4}, {left + w, y + H / 2}});
    }
    case 12: return a.CoarseSand(barPen);
    case 13: return a.ClayBar(barPen);
    case 14: return a.Wash();
    case 15: return a.PlusSign(x);
    default: return;
    }
}
