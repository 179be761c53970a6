// Show, DST, morning-report and downtime markers beside the depth column, and the casing point.
#include <cmath>
#include <span>

#include "app/LogWindow.h"

namespace {

// Which index depths d a marker painter draws, for first depth a and limit b.
enum class Bounds { Strict, WidenedStrict, WidenedInclusive };

// The widened forms reach past the window's ends. For a = 1000 and b = 1100, Strict takes 1001 to
// 1099, WidenedStrict 999 to 1101, and WidenedInclusive 999 to 1102.
bool InRange(int32_t d, int32_t a, int32_t b, Bounds bounds)
{
    switch (bounds) {
    case Bounds::Strict:
        return a < d && d < b;
    case Bounds::WidenedStrict:
        return a - 2 < d && d < b + 2;
    case Bounds::WidenedInclusive:
        return a - 2 < d && d <= b + 2;
    }
    return false;
}

struct MarkerStyle {
    // Decides how markers at or just past the window's ends are treated, which differs between the
    // marker kinds.
    Bounds bounds;
    gfx::Color fill;
    bool ownPen;                          // outlined in the fill colour, else in black
    const char* label;
};

// Boxes of the markers of one index: bottom at the marker depth, label centred on the box top.
void DrawIndexMarkers(gfx::Canvas& dc, std::span<const int32_t> index, int32_t a, int32_t b,
                             const MarkerStyle& style, int32_t windowTop, int32_t y0, int32_t h,
                             int32_t boxLeft, int32_t boxRight, int32_t labelX)
{
    dc.Save();
    dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1, style.ownPen ? style.fill : gfx::kBlack});
    dc.SetBrush(gfx::Brush::Solid(style.fill));
    dc.SetBkMode(gfx::BkMode::Transparent);
    dc.SetTextColor(gfx::kBlack);
    dc.SetTextAlign({gfx::HAlign::Center, gfx::VAlign::Top});
    // The index ends at its first empty slot.
    for (const int32_t d : index) {
        // Depths must be packed from the front: an entry behind a zero slot is not reached.
        if (d == 0)
            break;
        if (!InRange(d, a, b, style.bounds))
            continue;
        // One depth unit is half a row, so two units make one row. With windowTop = 1000, y0 = 50
        // and h = 12, a marker at 1010 has its bottom at 110 and, two rows higher, its top at 86.
        const auto bottom = static_cast<int32_t>(std::lround(y0 + (d - windowTop) * 0.5 * h));
        dc.Rectangle({boxLeft, bottom - 2 * h, boxRight, bottom});
        dc.TextOut(labelX, bottom - 2 * h, style.label);
    }
    dc.Restore();
    // Comes after the restore, so the caller gets the default text alignment back whatever it had
    // set before.
    dc.SetTextAlign({});
}

} // namespace

// Show markers use the strict test, so one lying exactly on a or b is left out. The box is two row
// heights wide and two high, a square ending at the depth track's x.
void LogPainter::DrawShowMarkers(gfx::Canvas& dc, int32_t a, int32_t b)
{
    const LogWindow& w = win();
    DrawIndexMarkers(dc, w.showDepths, a, b, {Bounds::Strict, gfx::Rgb(255, 0, 0), true, "S"},
                     w.windowTopDepth, logTopY, rowHeight, depthTrackX - 2 * rowHeight,
                     depthTrackX, depthTrackX - rateUnitWidth);
}

// Same box as the show markers, but a depth one unit outside a or b is still drawn, which keeps
// the part of a box that reaches into the window.
void LogPainter::DrawDstMarkers(gfx::Canvas& dc, int32_t a, int32_t b)
{
    const LogWindow& w = win();
    DrawIndexMarkers(dc, w.dstDepths, a, b, {Bounds::WidenedStrict, gfx::Rgb(0, 255, 0), true, "D"},
                     w.windowTopDepth, logTopY, rowHeight, depthTrackX - 2 * rowHeight,
                     depthTrackX, depthTrackX - rateUnitWidth);
}

// The upper limit is inclusive here, so a marker two units below b is still drawn. The box is two
// rows high, or four depth units, and so extends up past b.
void LogPainter::DrawReportMarkers(gfx::Canvas& dc, int32_t a, int32_t b)
{
    const LogWindow& w = win();
    DrawIndexMarkers(dc, w.reportDepths, a, b,
                     {Bounds::WidenedInclusive, gfx::Rgb(255, 255, 0), false, "R"},
                     w.windowTopDepth, logTopY, rowHeight, depthTrackX - 2 * rowHeight,
                     depthTrackX, depthTrackX - rateUnitWidth);
}

// Unlike the other three kinds, this box stands in the gas track: four character widths wide,
// starting one width in, with the label centred at three widths.
void LogPainter::DrawDowntimeMarkers(gfx::Canvas& dc, int32_t a, int32_t b)
{
    const LogWindow& w = win();
    const int32_t u = charWidth;
    DrawIndexMarkers(dc, w.downtimeDepths, a, b,
                     {Bounds::WidenedInclusive, gfx::Rgb(255, 0, 255), false, "DTR"},
                     w.windowTopDepth, logTopY, rowHeight, gasTrackX + u, gasTrackX + 5 * u,
                     gasTrackX + 3 * u);
}

// Draws two filled right triangles on the baseline y, with upright sides at the lithology track's
// left edge and ten cells to its right, both pointing outward.
int LogPainter::DrawCasingPointMarker(gfx::Canvas& dc, int32_t y, int32_t size)
{
    const int32_t left = printing ? printLithologyTrackX : lithologyTrackX;
    const int32_t c = printing ? printLithCellWidth : lithCellWidth;
    // Height follows the size argument and width the cell width, so they scale separately: size 10
    // and cells of 8 give triangles 15 high and 12 wide.
    const auto rise = static_cast<int32_t>(1.5 * size);
    const auto run = static_cast<int32_t>(1.5 * c);
    dc.Save();
    dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1, gfx::kBlack});
    dc.SetBrush(gfx::Brush::Solid(gfx::kBlack));
    const gfx::Point first[] = {{left, y}, {left, y - rise}, {left - run, y}};
    const gfx::Point second[] = {{left + 10 * c, y}, {left + 10 * c, y - rise},
                                 {left + 10 * c + run, y}};
    dc.Polygon(first);
    dc.Polygon(second);
    dc.Restore();
    return 1;
}
