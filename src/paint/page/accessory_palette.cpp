// The lithology accessory palette and the accessory bitmaps placed from it.
#include "paint/LogPainter.h"

namespace {

// Palette items stand this many gas units apart, each line of them three rows below the last.
constexpr int32_t kPaletteItemStep = 4;
// A cell is two rows high, so one row stays free between lines.
constexpr int32_t kPaletteLineRows = 3;

} // namespace

// Draws the palette over the gas track and returns one cell per accessory. Cell i belongs to
// accessory i: a null bitmap draws nothing but still gets a narrow cell, so the numbering holds.
std::vector<gfx::Rect> LogPainter::DrawAccessoryPalette(gfx::Canvas& dc)
{
    const int32_t u = gasCellWidth;
    const int32_t h = rowHeight;
    const int32_t left = gasTrackX;
    const int32_t right = gasTrackX + (wideGasTrack ? 34 : 30) * u;
    const gfx::Pen penBefore = dc.SetPen({gfx::PenStyle::Solid, 1, gfx::kBlack});
    const gfx::Brush brushBefore = dc.SetBrush(gfx::Brush::Solid(gfx::kWhite));
    // The white ground grows by a row for every two accessories: 20 of them make it 13 rows high.
    dc.Rectangle({left, logTopY, right, logTopY + (accessoryBitmapCount / 2 + 3) * h});
    dc.SetBrush(brushBefore);
    dc.SetPen(penBefore);
    int32_t x = left + u;
    int32_t y = logTopY + h;
    std::vector<gfx::Rect> cells;
    const int32_t count = std::min(accessoryBitmapCount, kAccessorySlotCount);
    for (int32_t i = 0; i < count; ++i) {
        const gfx::Bitmap& bitmap = accessoryBitmaps[static_cast<std::size_t>(i)];
        const int32_t width = bitmap.IsNull() ? 0 : bitmap.Width() / 2;
        // Wraps an item that would cross the right edge. With u 10, left 0, right 300 and pictures
        // drawn 16 wide, items stand at 10, 50 and so on to 250; the next, at 290, passes 284 and
        // starts a new line.
        if (x > right - width) {
            x = left + u;
            y += kPaletteLineRows * h;
        }
        DrawAccessoryBitmapHalf(dc, i, x, y);
        cells.push_back({x - 1, y, x + width + 2, y + 2 * h});
        x += kPaletteItemStep * u;
    }
    return cells;
}

// An index outside the slots or a null bitmap draws nothing.
void LogPainter::DrawAccessoryBitmapHalf(gfx::Canvas& dc, int32_t index, int32_t x, int32_t y)
{
    if (index < 0 || static_cast<std::size_t>(index) >= accessoryBitmaps.size())
        return;
    const gfx::Bitmap& bitmap = accessoryBitmaps[static_cast<std::size_t>(index)];
    if (bitmap.IsNull())
        return;
    dc.StretchBlt({x, y, x + bitmap.Width() / 2, y + bitmap.Height() / 2}, bitmap,
                  {0, 0, bitmap.Width(), bitmap.Height()}, gfx::BlitOp::SrcCopy);
}
