/*
 * Draws outlined and filled shapes and a single pixel on small white bitmaps and checks the pixels
 * that result. The tests that paint directly do so in an inner block, so the canvas is gone before
 * the bitmap is read. Rectangles are half open throughout: right and bottom are one past the last
 * pixel set, for the boxes drawn and for the ink boxes measured. One test instead hands a single
 * drawing function to shared helpers and counts where a cut shape differs from the whole one.
 */
#include "CutDrawing.h"
#include "PixelProbe.h"

#include "platform/gfx/Canvas.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

namespace gfx {
namespace {

using test::ColumnText;
using test::CountPixels;
using test::InkBox;
using test::RowText;


TEST(CanvasShapes, RectangleOutlinesInsideItsBoxAndFillsTheInside)
{
    Bitmap b(20, 20);
    {
        Canvas canvas(b);
        canvas.SetBrush(Brush::Solid(kRed));
        canvas.Rectangle(Rect{0, 0, 10, 10});
    }
    EXPECT_EQ(InkBox(b), (Rect{0, 0, 10, 10}));
    EXPECT_EQ(RowText(b, 0, 0, 12), "##########..");
    EXPECT_EQ(ColumnText(b, 9, 0, 12), "##########..");
    // The outline of a 10 by 10 box has 4 * 10 - 4 = 36 pixels, which leaves 8 * 8 = 64 for the
    // brush. No pen is set, so the test also relies on a new canvas having a black pen one pixel
    // wide.
    EXPECT_EQ(CountPixels(b, kBlack), 36);
    EXPECT_EQ(CountPixels(b, kRed), 64);
}

// Where the device's edge or a clip cuts an outlined shape, the pixels inside are those of the
// whole shape drawn uncut: far corners and closing points included, in every mode, filled or
// not, solid or dashed over an opaque background.
TEST(CanvasShapes, ShapesCutByAnEdgeOrAClipSetTheWholeShapesPixels)
{
    constexpr int32_t kWide = 120;
    constexpr int32_t kHigh = 80;
    const Rect box{20, 10, 101, 61};
    const std::array<Point, 4> quad{{{22, 12}, {110, 18}, {98, 70}, {30, 62}}};
    const std::array<Point, 3> triangle{{{60, 4}, {115, 76}, {8, 66}}};
    struct Shape {
        const char* name;
        test::Drawing draw;
    };
    const Shape shapes[] = {
        {"rectangle", [&](Canvas& c) { c.Rectangle(box); }},
        {"quadrilateral", [&](Canvas& c) { c.Polygon(quad); }},
        {"triangle", [&](Canvas& c) { c.Polygon(triangle); }},
        {"ellipse", [&](Canvas& c) { c.Ellipse(box); }},
        {"rounded rectangle", [&](Canvas& c) { c.RoundRect(box, 16, 12); }},
    };
    // The box covers columns 20 to 100, so the part starting at 100 and the one ending at 21 each
    // keep a single outline column of the rectangle. The part 21,11-100,60 takes off exactly its
    // outline, and 60,0-61,80 is one column through the middle.
    const Rect parts[] = {{30, 0, kWide, kHigh},  {0, 0, 90, kHigh},   {0, 20, kWide, kHigh},
                          {0, 0, kWide, 50},      {30, 20, 90, 50},    {21, 11, 100, 60},
                          {100, 0, kWide, kHigh}, {0, 0, 21, kHigh},   {60, 0, 61, kHigh}};
    const PenStyle styles[] = {PenStyle::Solid, PenStyle::Dash};
    for (const Shape& shape : shapes) {
        for (const Rop2 rop : {Rop2::Copy, Rop2::Xor, Rop2::Not}) {
            for (const bool filled : {false, true}) {
                for (const PenStyle style : styles) {
                    // Sets every state the shape depends on, because the same function has to give
                    // the same drawing on whichever canvas it is handed.
                    const auto draw = [&](Canvas& canvas) {
                        canvas.SetRop2(rop);
                        canvas.SetBkMode(BkMode::Opaque);
                        canvas.SetBkColor(Rgb(0, 160, 0));
                        canvas.SetPen(Pen{style, 1, test::kMixSource});
                        canvas.SetBrush(filled ? Brush::Solid(kRed) : Brush::Null());
                        shape.draw(canvas);
                    };
                    // Drawn once for each of the 5 * 3 * 2 * 2 = 60 combinations of shape, mode,
                    // fill and pen style, then used as the reference for all nine parts.
                    const Bitmap whole = test::DrawnWhole(kWide, kHigh, draw);
                    for (const Rect& part : parts) {
                        const test::CutDifferences differ =
                            test::DifferencesWhereCut(whole, part, draw);
                        const std::string where =
                            std::string(shape.name) + " part " + std::to_string(part.left) + "," +
                            std::to_string(part.top) + "-" + std::to_string(part.right) + "," +
                            std::to_string(part.bottom) + " rop " +
                            std::to_string(static_cast<int>(rop)) + (filled ? " filled" : "") +
                            (style == PenStyle::Dash ? " dashed" : "");
                        EXPECT_EQ(differ.edged, 0) << where;
                        EXPECT_EQ(differ.clipped, 0) << where;
                    }
                }
            }
        }
    }
}

TEST(CanvasShapes, RectangleWithTheNullPenFillsOnePixelLess)
{
    Bitmap b(20, 20);
    {
        Canvas canvas(b);
        canvas.SetPen(Pen::Null());
        canvas.SetBrush(Brush::Solid(kRed));
        canvas.Rectangle(Rect{2, 3, 12, 13});
    }
    // The box is 10 by 10, but without a pen the last column and row stay blank: 9 * 9 = 81
    // pixels, ending at 11 and 12 instead of 12 and 13.
    EXPECT_EQ(InkBox(b), (Rect{2, 3, 11, 12}));
    EXPECT_EQ(CountPixels(b, kRed), 81);
}

TEST(CanvasShapes, FillRectCoversExactlyItsRectangle)
{
    const Rect cases[] = {{0, 0, 10, 10}, {3, 4, 5, 6}, {7, 1, 8, 19}};
    for (const Rect& r : cases) {
        Bitmap b(20, 20);
        {
            Canvas canvas(b);
            canvas.FillRect(r, Brush::Solid(kRed));
        }
        EXPECT_EQ(InkBox(b), r);
        EXPECT_EQ(CountPixels(b, kRed), r.Width() * r.Height());
    }
}

TEST(CanvasShapes, EllipseStaysInsideItsBoxAndTouchesEachSide)
{
    const Rect boxes[] = {{2, 2, 18, 12}, {3, 2, 6, 5}, {1, 1, 30, 30}};
    for (const Rect& box : boxes) {
        Bitmap b(32, 32);
        {
            Canvas canvas(b);
            canvas.SetBrush(Brush::Solid(kRed));
            canvas.Ellipse(box);
        }
        // Equality with the box proves both halves of the test's name: no ink falls outside, and
        // each side has at least one pixel.
        EXPECT_EQ(InkBox(b), box);
        const int32_t cx = (box.left + box.right) / 2;
        const int32_t cy = (box.top + box.bottom) / 2;
        EXPECT_EQ(b.Pixel(cx, box.top), kBlack);
        // The 3 by 3 box is too small for the corner and centre checks, so it stops after the top
        // middle pixel.
        if (box.Width() <= 4)
            continue;
        EXPECT_EQ(b.Pixel(box.left, box.top), kWhite);
        EXPECT_EQ(b.Pixel(cx, cy), kRed);
    }
}

TEST(CanvasShapes, RoundRectStaysInsideItsBoxWithRoundedCorners)
{
    Bitmap b(32, 32);
    {
        Canvas canvas(b);
        canvas.RoundRect(Rect{2, 2, 22, 16}, 8, 8);
    }
    EXPECT_EQ(InkBox(b), (Rect{2, 2, 22, 16}));
    EXPECT_EQ(b.Pixel(2, 2), kWhite);
    // The middle of the top side, (2 + 22) / 2 = 12, and of the left side, (2 + 16) / 2 = 9, lie
    // on the straight runs between the rounded corners.
    EXPECT_EQ(b.Pixel(12, 2), kBlack);
    EXPECT_EQ(b.Pixel(2, 9), kBlack);
}

TEST(CanvasShapes, PolygonFillsAndOutlines)
{
    Bitmap b(32, 32);
    {
        Canvas canvas(b);
        canvas.SetBrush(Brush::Solid(kRed));
        const std::array<Point, 3> triangle{{{2, 2}, {22, 2}, {2, 22}}};
        canvas.Polygon(triangle);
    }
    // Unlike a box's right and bottom, a polygon's corners are drawn themselves: the corner at 22
    // is inked, so the ink ends at 23.
    EXPECT_EQ(InkBox(b), (Rect{2, 2, 23, 23}));
    EXPECT_EQ(b.Pixel(6, 6), kRed);
    EXPECT_EQ(b.Pixel(2, 12), kBlack);
    // The slanted side runs along x + y = 24, so 6 + 6 is inside and 20 + 20 is outside.
    EXPECT_EQ(b.Pixel(20, 20), kWhite);
}

TEST(CanvasShapes, NullBrushLeavesTheInsideAlone)
{
    // The ground starts red, so an inside painted in white would show as well as one painted in
    // black.
    Bitmap b(20, 20, kRed);
    {
        Canvas canvas(b);
        canvas.SetBrush(Brush::Null());
        canvas.Rectangle(Rect{0, 0, 10, 10});
        canvas.Ellipse(Rect{10, 10, 20, 20});
    }
    EXPECT_EQ(b.Pixel(5, 5), kRed);
    EXPECT_EQ(b.Pixel(15, 15), kRed);
    EXPECT_EQ(b.Pixel(0, 5), kBlack);
}

TEST(CanvasShapes, SetPixelSetsOnePixel)
{
    Bitmap b(8, 8);
    {
        Canvas canvas(b);
        // SetPixel must ignore the raster operation: XOR of red on the white ground would not
        // leave red.
        canvas.SetRop2(Rop2::Xor);
        canvas.SetPixel(3, 4, kRed);
    }
    EXPECT_EQ(InkBox(b), (Rect{3, 4, 4, 5}));
    EXPECT_EQ(b.Pixel(3, 4), kRed);
}

} // namespace
} // namespace gfx
