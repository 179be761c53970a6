// The red diamond of a fractured rock (a '~' before its code), on screen and on paper.
#include <array>

#include "paint/LogRenderer.h"
#include "platform/gfx/Canvas.h"

namespace {

// The diamond is 8 px wide; the mark keeps 12 px from the column's right edge.
constexpr int32_t kRightMargin = 12;

// Half is an integer, so size 8 puts the corners at (left, top + 4), (left + 4, top), (left + 8,
// top + 4) and (left + 4, top + 8).
void FillDiamond(gfx::Canvas& dc, int32_t left, int32_t top, int32_t size)
{
    const int32_t half = size / 2;
    const std::array<gfx::Point, 4> corners{
        {{left, top + half}, {left + half, top}, {left + size, top + half}, {left + half, top + size}}};
    dc.Polygon(corners);
}

} // namespace

void LithoPainter::DrawFractureMark(gfx::Canvas& dc, int32_t x, int32_t y, int32_t mark,
                                    bool stacked)
{
    const LogRenderer& lw = renderer();
    // Nothing is drawn unless the mark is exactly 1, and the zoom image gets no marks at all.
    if (lw.zoomRender || mark != 1)
        return;
    const int32_t w = lw.lithCellWidth;
    int32_t x0 = stacked || lw.Request().scaleMode == 3 ? x - w : x;
    // Rightmost start before the row offset: with ten 8 px cells and the track at 100, r is 80 +
    // 100 - 12 = 168.
    const int32_t r = lw.lithCells * w + lw.lithologyTrackX - kRightMargin;
    // Even rows clamp first and then move 4 px, odd rows move 8 px and clamp last. With r = 168
    // and x0 = 170, an even row starts at 172 and an odd row at 168. Piles are shifted but not
    // clamped.
    if ((lw.rowsDrawn & 1) == 0) {
        if (r < x0 && !stacked)
            x0 = r;
        x0 += 4;
    } else {
        x0 += 8;
        if (r < x0 && !stacked)
            x0 = r;
    }
    const gfx::Pen pen = dc.SetPen({gfx::PenStyle::Solid, 1, gfx::kRed});
    const gfx::Brush brush = dc.SetBrush(gfx::Brush::Solid(gfx::kRed));
    FillDiamond(dc, x0, y, 8);
    dc.SetPen(pen);
    dc.SetBrush(brush);
}

void LithoPainter::DrawFractureMarkPrinted(gfx::Canvas& dc, int32_t s, int32_t x, int32_t y,
                                           int32_t mark)
{
    const LogRenderer& lw = renderer();
    // A mark that would start right of the last cell is dropped here, not pulled back as on
    // screen.
    if (mark != 1 || x > lw.printLithologyTrackX + s * lw.lithCells - s)
        return;
    const gfx::Pen pen = dc.CurrentPen();
    const gfx::Brush brush = dc.CurrentBrush();
    // Without colour the diamond takes the pen and brush the caller has selected.
    if (lw.PrintInColour()) {
        dc.SetPen({gfx::PenStyle::Solid, 1, gfx::kRed});
        dc.SetBrush(gfx::Brush::Solid(gfx::kRed));
    }
    FillDiamond(dc, x, y + s / 8 + 1, s);
    dc.SetPen(pen);
    dc.SetBrush(brush);
}
