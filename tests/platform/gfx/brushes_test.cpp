/*
 * Checks where hatch and pattern brushes put their ink and what happens in the gaps. Hatches are
 * compared pixel by pixel with small formulas over device coordinates, pattern brushes at chosen
 * pixels of a tiled bitmap. Both expect the pattern to be anchored at the device origin, not at
 * the filled shape.
 */
#include "PixelProbe.h"

#include "platform/gfx/Canvas.h"

#include <gtest/gtest.h>

#include <functional>

namespace gfx {
namespace {


bool Horizontal(int x, int y) { return y % 8 == 3; }
bool Vertical(int x, int y) { return x % 8 == 4; }
// Both diagonals repeat every 8 pixels: (3, 11) is on this one as both leave 3, and (2, 5) on the
// other as the sum is 7.
bool Forward(int x, int y) { return x % 8 == y % 8; } // "\"
bool Backward(int x, int y) { return (x + y) % 8 == 7; } // "/"

struct HatchCase {
    HatchStyle hatch;
    std::function<bool(int, int)> inked;
};

const HatchCase kHatches[] = {
    {HatchStyle::Horizontal, Horizontal},
    {HatchStyle::Vertical, Vertical},
    {HatchStyle::FDiagonal, Forward},
    {HatchStyle::BDiagonal, Backward},
    {HatchStyle::Cross, [](int x, int y) { return Horizontal(x, y) || Vertical(x, y); }},
    {HatchStyle::DiagCross, [](int x, int y) { return Forward(x, y) || Backward(x, y); }},
};

TEST(CanvasBrushes, HatchesRepeatEveryEightPixelsFromTheDeviceOrigin)
{
    for (const HatchCase& c : kHatches) {
        Bitmap b(24, 24, kRed);
        {
            Canvas canvas(b);
            // Keeps the red showing between the lines, so pixels without ink can be told from
            // painted ones.
            canvas.SetBkMode(BkMode::Transparent);
            canvas.FillRect(Rect{0, 0, 24, 24}, Brush::Hatched(c.hatch, kBlack));
        }
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                ASSERT_EQ(b.Pixel(x, y), c.inked(x, y) ? kBlack : kRed) << int(c.hatch) << " " << x << "," << y;
    }
}

TEST(CanvasBrushes, OpaqueHatchFillsItsGapsWithTheBackgroundColour)
{
    Bitmap b(16, 16, kRed);
    {
        Canvas canvas(b);
        canvas.SetBkColor(kWhite);
        canvas.SetBrush(Brush::Hatched(HatchStyle::Horizontal, kBlack));
        canvas.SetPen(Pen::Null());
        // Reaches one pixel past the bitmap, so the last row and column are filled even if the
        // outline's place stays empty without a pen.
        canvas.Rectangle(Rect{0, 0, 17, 17});
    }
    EXPECT_EQ(b.Pixel(5, 3), kBlack);
    EXPECT_EQ(b.Pixel(5, 4), kWhite);
    EXPECT_EQ(test::CountPixels(b, kRed), 0);
}

TEST(CanvasBrushes, PatternBrushTilesItsBitmapFromTheDeviceOrigin)
{
    Bitmap tile(8, 8);
    tile.SetPixel(0, 0, kBlack);
    tile.SetPixel(7, 7, kRed);
    Bitmap b(24, 24, Rgb(0, 0, 255));
    {
        Canvas canvas(b);
        // The fill starts at (3, 3), yet black is expected at (8, 8) and (16, 16); a tile laid
        // from the rectangle's corner would put it at (11, 11).
        canvas.FillRect(Rect{3, 3, 24, 24}, Brush::Pattern(tile));
    }
    EXPECT_EQ(b.Pixel(8, 8), kBlack);
    EXPECT_EQ(b.Pixel(16, 16), kBlack);
    EXPECT_EQ(b.Pixel(15, 15), kRed);
    EXPECT_EQ(b.Pixel(9, 8), kWhite);
    EXPECT_EQ(b.Pixel(2, 2), Rgb(0, 0, 255));
    EXPECT_EQ(b.Pixel(7, 7), kRed);
}

} // namespace
} // namespace gfx
