// The symbols of the lithology modifiers (the units digit of a share) and the wash symbol a
// custom lithology may take as its modifier.
#include <initializer_list>
#include <span>

#include "paint/LogRenderer.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Trunc.h"
#include "litho/LithologyKindFills.h"

namespace {

// Draws the mark of one lithology modifier into a cell whose top left corner the caller gives.
// DrawModifierSymbol picks the printed or the screen measures, keeps x within the standard
// lithology track, derives the centre and radii of the round marks, and then draws by modifier
// number. Lines use the caller's pen, and a brush set here is replaced by the caller's again. A
// modifier without a case, such as 0, draws nothing.
constexpr uint16_t kProfileWithoutModifiersUnderPresetA = 17;

} // namespace

void LithoPainter::DrawModifierSymbol(gfx::Canvas& dc, int32_t modifier, int32_t x, int32_t y,
                                      bool stacked)
{
    const LogRenderer& lw = renderer();
    if (lw.zoomRender ||
        (lw.operatorPresetA && lw.View().SiteProfile() == kProfileWithoutModifiersUnderPresetA))
        return;
    const bool printing = lw.Printing();
    const bool customTrack = customLithologyTrackX > 0;
    const int32_t w = printing ? lw.printLithCellWidth : lw.charWidth;
    const int32_t H = printing ? lw.printRowHeight : lw.rowHeight;
    const int32_t trackX = printing ? lw.printLithologyTrackX : lw.lithologyTrackX;
    // Custom tracks, and stacked rows on screen, do not follow the standard track's cells, so its
    // limits are not applied to them.
    if (printing ? !customTrack : !(stacked || customTrack)) {
        // Paper allows one cell more than the screen: a track at 100 with ten cells of 20 accepts
        // x up to 300 in print and up to 280 on screen.
        const int32_t lastX = printing ? trackX + lw.lithCells * w : trackX + (lw.lithCells - 1) * w;
        if (x > lastX)
            return;
        // A caller may place the mark slightly left of its cell, as the printed rows do with x -
        // 3; in the first cell that would fall outside the track.
        if (x < trackX)
            x = trackX + 1;
    }
    // For a cell 24 wide the centre is x + 14, the circle's radius 6 and the small dots' radius 2.
    const int32_t h = x + w / 2 + 2;
    const int32_t f = y + H / 2;
    const int32_t g = w / 4;
    const int32_t l = (w / 5) / 2;
    const gfx::Rect circle{h - g, f - g, h + g, f + g};
    const auto line = [&](int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
        dc.MoveTo(x0, y0);
        dc.LineTo(x1, y1);
    };
    const auto polyline = [&](std::initializer_list<gfx::Point> points) {
        dc.Polyline(std::span(points.begin(), points.size()));
    };
    // Fills with a brush of its own and gives the caller's back.
    const auto withBrush = [&](gfx::Color colour, const auto& draw) {
        const gfx::Brush before = dc.SetBrush(gfx::Brush::Solid(colour));
        draw();
        dc.SetBrush(before);
    };

    switch (modifier) {
    case 1:
        if (printing)
            return line(x, y + H, Trunc(x + 0.8 * w), y + 3);
        return line(x, y + H, x + w, y);
    case 2:
        if (!printing) {
            const int32_t X = lithX; // the cell's own x, whatever offset the caller used
            return withBrush(gfx::Rgb(255, 255, 0), [&] { dc.Ellipse({X + 3, y + 2, X + 6, y + 5}); });
        }
        if (lw.PrintInColour())
            return withBrush(gfx::Rgb(255, 255, 0), [&] { dc.Ellipse(circle); });
        // Without colour the circle is filled with whatever brush the caller has selected.
        return dc.Ellipse(circle);
    case 3:
        line(x + 1, y + H / 2, x + w / 2, y + H);
        return line(x + w / 2, y + H, x + w, y);
    case 4: return line(Trunc(x + 0.5 * w), y, Trunc(x + 0.5 * w), y + H - 1);
    case 5:
        return polyline({{x, Trunc(y + 0.9 * H)}, {Trunc(x + 0.4 * w), Trunc(y + 0.1 * H)},
                         {Trunc(x + 0.8 * w), Trunc(y + 0.9 * H)}});
    case 6:
        // The second dot is centred on the cell's right edge, so half of it lies in the next cell.
        if (printing) {
            dc.Ellipse({h - l, f - l, h + l, f + l});
            return dc.Ellipse({x + w - l, f - l, x + w + l, f + l});
        }
        // Stacked rows set the two dots one above the other at the left edge; other rows set them
        // side by side.
        if (stacked) {
            dc.SetPixel(x, y + 3, gfx::kBlack);
            return dc.SetPixel(x, y + 6, gfx::kBlack);
        }
        dc.SetPixel(x + 7, y + 3, gfx::kBlack);
        return dc.SetPixel(x + 10, y + 3, gfx::kBlack);
    case 7:
        // This shape takes its width from printUnitWidth, not from the lithology cell width.
        if (printing) {
            const int32_t P = lw.printRowHeight;
            const int32_t U = lw.printUnitWidth;
            return polyline({{x, Trunc(y + 0.9 * P)}, {x, Trunc(y + 0.4 * P)},
                             {Trunc(x + 0.3 * U), Trunc(y + 0.5 * P)},
                             {Trunc(x + 0.4 * U), Trunc(y + 0.6 * P)},
                             {Trunc(x + 0.3 * U), Trunc(y + 0.7 * P)}, {x, Trunc(y + 0.7 * P)}});
        }
        return polyline({{x, y + H - 2}, {x, y + 3}, {x + 2, y + 3}, {x + 2, y + 4},
                         {x + 1, y + 5}, {x, y + 6}});
    case 8: return line(x + 1, y + H / 2, x + w, y + H / 2);
    // The near-black block covers the whole cell, including what was drawn there before.
    case 9: return withBrush(gfx::Rgb(1, 1, 1), [&] { dc.Rectangle({x, y, x + w, y + H}); });
    case litho_pattern::kWashModifier:
        if (printing) {
            // The first point is repeated at the end because a polyline does not close itself.
            polyline({{x - 6, y + 6}, {x + 2, y - 6}, {x + 10, y + 8}, {x - 6, y + 6}});
            return dc.Rectangle(circle);
        }
        polyline({{x + 2, y + 5}, {x + 3, y + 2}, {x + 5, y + 5}, {x + 2, y + 5}});
        return dc.Rectangle({Trunc(x + 0.8 * H), y + H / 2, Trunc(x + 1.3 * H), y + H});
    default: return;
    }
}
