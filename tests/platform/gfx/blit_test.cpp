/*
 * Checks how a Canvas copies, stretches and fills pixels on a bitmap: the result of each raster
 * operation, the position read from the source, the scaling, and the return value when there is
 * nothing to draw. Tests that look at pixels draw inside a block of their own and read the bitmap
 * once the canvas is gone. The last test draws one stretch whole and again cut by an edge or a
 * clip, and counts the pixels that differ.
 */
#include "CutDrawing.h"
#include "PixelProbe.h"

#include "platform/gfx/Canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gfx {
namespace {

// Differs from both mix colours, so a result made with the brush cannot pass for one made with the
// source.
constexpr Color kPat = Rgb(0xC3, 0x18, 0x81);

struct BlitCase {
    BlitOp op;
    Color expected;
};

// In the red channel the source is 0x33 and the destination 0x0F, so SrcAnd gives 0x03, SrcPaint
// 0x3F and SrcInvert 0x3C. Inverting also sets the bits above the 24 of colour, which the mask
// removes.
const BlitCase kBlits[] = {
    {BlitOp::SrcCopy, test::kMixSource},
    {BlitOp::SrcAnd, test::kMixSource & test::kMixDestination},
    {BlitOp::SrcPaint, test::kMixSource | test::kMixDestination},
    {BlitOp::SrcInvert, test::kMixSource ^ test::kMixDestination},
    {BlitOp::PatCopy, kPat},
    {BlitOp::PatInvert, kPat ^ test::kMixDestination},
    {BlitOp::DstInvert, ~test::kMixDestination & 0xFFFFFF},
    {BlitOp::Whiteness, kWhite},
    {BlitOp::Blackness, kBlack},
};

TEST(CanvasBlit, OperationsCombineSourceBrushAndDestination)
{
    const Bitmap source(4, 4, test::kMixSource);
    for (const BlitCase& c : kBlits) {
        Bitmap b(8, 8, test::kMixDestination);
        {
            Canvas canvas(b);
            canvas.SetBrush(Brush::Solid(kPat));
            EXPECT_TRUE(canvas.BitBlt(2, 2, 4, 4, source, 0, 0, c.op)) << int(c.op);
        }
        // The copy covers 2 to 5 both ways, its far edge being exclusive. These are its first and
        // last pixels; the two checked next lie just outside its corners.
        EXPECT_EQ(b.Pixel(2, 2), c.expected) << int(c.op);
        EXPECT_EQ(b.Pixel(5, 5), c.expected) << int(c.op);
        EXPECT_EQ(b.Pixel(1, 1), test::kMixDestination) << int(c.op);
        EXPECT_EQ(b.Pixel(6, 6), test::kMixDestination) << int(c.op);
    }
}

TEST(CanvasBlit, BitBltCopiesFromTheSourcePosition)
{
    Bitmap source(10, 10);
    source.SetPixel(5, 6, test::kMixSource);
    Bitmap b(4, 4, test::kMixDestination);
    {
        Canvas canvas(b);
        // The marked pixel (5, 6) lies one right of and one below the start (4, 5), so it must
        // land at (1, 1) + (1, 1) = (2, 2).
        canvas.BitBlt(1, 1, 2, 2, source, 4, 5, BlitOp::SrcCopy);
    }
    EXPECT_EQ(b.Pixel(2, 2), test::kMixSource);
    EXPECT_EQ(b.Pixel(1, 1), kWhite);
    EXPECT_EQ(b.Pixel(3, 3), test::kMixDestination);
}

TEST(CanvasBlit, StretchBltScalesByWholePixels)
{
    const Color colours[4] = {test::kMixSource, test::kMixDestination, kPat, kBlack};
    Bitmap source(2, 2);
    for (int i = 0; i < 4; ++i)
        source.SetPixel(i % 2, i / 2, colours[i]);
    Bitmap b(6, 6);
    {
        Canvas canvas(b);
        EXPECT_TRUE(canvas.StretchBlt(Rect{1, 1, 5, 5}, source, Rect{0, 0, 2, 2}, BlitOp::SrcCopy));
    }
    // Each source pixel becomes a 2 by 2 block. Target (3, 2) gives (2 - 1) / 2 * 2 + (3 - 1) / 2
    // = 1, the source's top right pixel.
    for (int y = 1; y < 5; ++y)
        for (int x = 1; x < 5; ++x)
            EXPECT_EQ(b.Pixel(x, y), colours[(y - 1) / 2 * 2 + (x - 1) / 2]) << x << "," << y;
    // None of the four colours is white, so the box shows that nothing outside the stretch was
    // touched.
    EXPECT_EQ(test::InkBox(b), (Rect{1, 1, 5, 5}));
}

TEST(CanvasBlit, StretchBltHalvesABitmap)
{
    Bitmap source(8, 8, test::kMixSource);
    Bitmap b(8, 8);
    {
        Canvas canvas(b);
        canvas.StretchBlt(Rect{0, 0, 4, 4}, source, Rect{0, 0, 8, 8}, BlitOp::SrcCopy);
    }
    EXPECT_EQ(test::InkBox(b), (Rect{0, 0, 4, 4}));
    EXPECT_EQ(test::CountPixels(b, test::kMixSource), 16);
}

TEST(CanvasBlit, NothingToCopyIsReported)
{
    const Bitmap empty;
    Bitmap b(4, 4);
    Canvas canvas(b);
    EXPECT_FALSE(canvas.BitBlt(0, 0, 2, 2, empty, 0, 0, BlitOp::SrcCopy));
    // Left equals right here, so the rectangle has no width.
    EXPECT_FALSE(canvas.PatBlt(Rect{2, 2, 2, 4}, BlitOp::PatCopy));
    EXPECT_TRUE(canvas.PatBlt(Rect{0, 0, 4, 4}, BlitOp::Whiteness));
}

// A picture stretched up or down where the device's edge or a clip cuts it sets the pixels the
// whole stretched picture sets there, in every mode that takes the picture.
TEST(CanvasBlit, StretchedPicturesCutByAnEdgeOrAClipSetTheWholePicturesPixels)
{
    constexpr int32_t kWide = 600;
    constexpr int32_t kHigh = 260;
    Bitmap picture(37, 23);
    for (int32_t y = 0; y < picture.Height(); ++y)
        for (int32_t x = 0; x < picture.Width(); ++x)
            picture.SetPixel(x, y, Rgb(uint8_t(x * 7), uint8_t(y * 11), uint8_t((x * y) % 255)));
    // 500x200 and 140x73 enlarge the 37x23 picture and 18x11 shrinks it, none by a whole factor.
    // Scaling that started afresh at a cut would pick other source pixels.
    const Rect stretches[] = {{50, 40, 550, 240}, {23, 7, 163, 80}, {30, 20, 48, 31}};
    // Strips across the stretch, as a view drawn in runs cuts it, and two boxes inside it.
    std::vector<Rect> parts = {{60, 50, 540, 230}, {0, 100, kWide, 170}};
    // Strips 40 wide every 37 columns overlap by 3, so each seam is covered twice. The last starts
    // at 555 and ends at 595, inside the bitmap.
    for (int32_t left = 0; left < kWide - 40; left += 37)
        parts.push_back({left, 0, left + 40, kHigh});
    for (const BlitOp op : {BlitOp::SrcCopy, BlitOp::SrcAnd, BlitOp::SrcInvert}) {
        for (const Rect& stretch : stretches) {
            const auto draw = [&](Canvas& canvas) {
                canvas.StretchBlt(stretch, picture, Rect{0, 0, 37, 23}, op);
            };
            const Bitmap whole = test::DrawnWhole(kWide, kHigh, draw);
            for (const Rect& part : parts) {
                const test::CutDifferences differ = test::DifferencesWhereCut(whole, part, draw);
                const std::string where =
                    "stretch to " + std::to_string(stretch.Width()) + "x" +
                    std::to_string(stretch.Height()) + " part " + std::to_string(part.left) +
                    "," + std::to_string(part.top) + " op " + std::to_string(static_cast<int>(op));
                EXPECT_EQ(differ.edged, 0) << where;
                EXPECT_EQ(differ.clipped, 0) << where;
            }
        }
    }
}

} // namespace
} // namespace gfx
