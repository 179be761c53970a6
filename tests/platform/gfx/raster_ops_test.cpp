/*
 * Checks how pens and brushes mix with what is already on a bitmap under the Rop2 modes. One test
 * compares single pixels with the bitwise formula of each mode; the others depend on Xor and its
 * relatives undoing themselves, so that a pixel hit twice by one shape gives itself away. Drawing
 * the same feedback shapes twice must bring the picture back. Text stands apart and is expected to
 * ignore the mode.
 */
#include "PixelProbe.h"

#include "platform/gfx/Canvas.h"

#include <QImage>
#include <gtest/gtest.h>

#include <array>

namespace gfx {
namespace {


struct Rop2Case {
    Rop2 rop;
    Color expected;
};

// For a bit set in the source and clear in the destination, Xor, Not, Merge and MergePenNot give
// 1, NotXor and Mask give 0. The mask 0xFFFFFF drops the top byte that ~ sets, as the colours
// compared have 24 bits.
const Rop2Case kRop2[] = {
    {Rop2::Copy, test::kMixSource},
    {Rop2::Xor, test::kMixSource ^ test::kMixDestination},
    {Rop2::NotXor, ~(test::kMixSource ^ test::kMixDestination) & 0xFFFFFF},
    {Rop2::Not, ~test::kMixDestination & 0xFFFFFF},
    {Rop2::Mask, test::kMixSource & test::kMixDestination},
    {Rop2::Merge, test::kMixSource | test::kMixDestination},
    {Rop2::MergePenNot, (test::kMixSource | ~test::kMixDestination) & 0xFFFFFF},
};

TEST(CanvasRasterOps, LinesAndFillsMixWithTheDestination)
{
    for (const Rop2Case& c : kRop2) {
        Bitmap b(20, 20, test::kMixDestination);
        {
            Canvas canvas(b);
            canvas.SetRop2(c.rop);
            canvas.SetPen(Pen{PenStyle::Solid, 1, test::kMixSource});
            canvas.SetBrush(Brush::Solid(test::kMixSource));
            canvas.MoveTo(0, 1);
            canvas.LineTo(20, 1);
            canvas.Rectangle(Rect{4, 4, 14, 14});
        }
        // The three points lie on the line, on the rectangle's outline and in its inside. Pen and
        // brush have one colour, so both parts of the rectangle must show the same mix.
        EXPECT_EQ(b.Pixel(10, 1), c.expected) << int(c.rop);
        EXPECT_EQ(b.Pixel(4, 4), c.expected) << int(c.rop);
        EXPECT_EQ(b.Pixel(8, 8), c.expected) << int(c.rop);
        EXPECT_EQ(b.Pixel(18, 18), test::kMixDestination) << int(c.rop);
    }
}

TEST(CanvasRasterOps, XorRectangleChangesEachPixelOnce)
{
    Bitmap b(12, 12, kBlack);
    {
        Canvas canvas(b);
        canvas.SetRop2(Rop2::Xor);
        canvas.SetPen(Pen{PenStyle::Solid, 1, kWhite});
        canvas.SetBrush(Brush::Solid(kWhite));
        canvas.Rectangle(Rect{1, 1, 11, 11});
    }
    // Had the fill run under the outline too, the 36 border pixels would be back to black and only
    // 64 white.
    EXPECT_EQ(test::CountPixels(b, kWhite), 100);
    EXPECT_EQ(test::InkBox(b, kBlack), (Rect{1, 1, 11, 11}));
}

// A picture with every pixel different, so a pixel changed twice or missed shows.
Bitmap Gradient()
{
    Bitmap b(64, 48);
    // Red stays within 252 and green within 235, so these two alone tell the pixels apart; x * y
    // reaches 2961 and wraps in its byte.
    for (int32_t y = 0; y < b.Height(); ++y)
        for (int32_t x = 0; x < b.Width(); ++x)
            b.SetPixel(x, y, Rgb(uint8_t(x * 4), uint8_t(y * 5), uint8_t(x * y)));
    return b;
}

// Each shape gets its pen, brush and starting point here, so a second call draws the same pixels
// whatever the first left set.
void DrawFeedback(Canvas& canvas)
{
    canvas.SetPen(Pen{PenStyle::Solid, 1, Rgb(192, 192, 192)});
    canvas.MoveTo(3, 40);
    canvas.LineTo(60, 5);
    canvas.SetPen(Pen{PenStyle::Solid, 2, Rgb(192, 192, 192)});
    canvas.MoveTo(5, 5);
    canvas.LineTo(50, 30);
    canvas.SetBrush(Brush::Null());
    canvas.SetPen(Pen{PenStyle::Dash, 1, Rgb(255, 128, 128)});
    canvas.Rectangle(Rect{2, 2, 60, 44});
    canvas.SetPen(Pen{PenStyle::Solid, 1, Rgb(255, 0, 255)});
    canvas.SetBrush(Brush::Solid(Rgb(10, 200, 30)));
    canvas.Ellipse(Rect{10, 10, 40, 30});
    const std::array<Point, 4> points{{{30, 2}, {62, 20}, {30, 46}, {20, 20}}};
    canvas.Polygon(points);
    canvas.Polyline(points);
}

TEST(CanvasRasterOps, SelfInverseModesDrawnTwiceRestoreThePicture)
{
    // Each of these modes equals an xor of the destination with a fixed value, so overlaps and
    // their order do not matter: a pixel hit n times in one pass is hit 2n times in two and comes
    // back. Mask or Merge would lose bits.
    for (const Rop2 rop : {Rop2::Xor, Rop2::NotXor, Rop2::Not}) {
        Bitmap b = Gradient();
        const Bitmap original = b.Clone();
        {
            Canvas canvas(b);
            canvas.SetRop2(rop);
            DrawFeedback(canvas);
            // This rules out a pass in which nothing was drawn, which would also leave the picture
            // equal in the end.
            EXPECT_NE(b.Image(), original.Image()) << int(rop);
            DrawFeedback(canvas);
        }
        EXPECT_EQ(b.Image(), original.Image()) << int(rop);
    }
}

TEST(CanvasRasterOps, TextIgnoresTheRasterOperation)
{
    Bitmap b(60, 30, test::kMixDestination);
    {
        Canvas canvas(b);
        canvas.SetRop2(Rop2::Xor);
        canvas.SetFont(Font{"Arial", -20, 0, 0, 700});
        canvas.SetBkColor(test::kMixSource);
        canvas.TextOut(2, 2, "MW");
    }
    // The pixel is just inside the text's cell, which starts at (2, 2), and shows the background
    // colour itself, not its xor with the destination.
    EXPECT_EQ(b.Pixel(3, 3), test::kMixSource);
}

} // namespace
} // namespace gfx
