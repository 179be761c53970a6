/*
 * Draws through a clipped Canvas onto small bitmaps and checks which pixels took colour. The clip
 * tests share one path: a canvas is made on a bitmap, its clip is set, cut or restored, shapes are
 * drawn, and the canvas goes out of scope before the pixels are read. The expected boxes rely on
 * rectangles being half open and on a line leaving its end point out. Save and Restore bracket the
 * temporary clips, and drawing after a Restore shows which clip is in force again.
 */
#include "PixelProbe.h"

#include "platform/gfx/Canvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace gfx {
namespace {

using test::InkBox;

const Rect kAll{0, 0, 20, 20};

TEST(CanvasClip, ClipRectanglesLimitEveryDrawing)
{
    struct Case {
        Rect set;
        Rect intersect;
        Rect expected;
    };
    // The second case keeps the overlap: left max(2, 5) = 5, top max(3, 0) = 3, right min(12, 20)
    // = 12, bottom min(15, 10) = 10. In the third the two rectangles do not meet, so nothing may
    // be drawn and InkBox must give the default Rect.
    const Case cases[] = {
        {{2, 3, 12, 15}, kAll, {2, 3, 12, 15}},
        {{2, 3, 12, 15}, {5, 0, 20, 10}, {5, 3, 12, 10}},
        {{2, 3, 6, 6}, {10, 10, 20, 20}, {}},
    };
    for (const Case& c : cases) {
        Bitmap filled(20, 20);
        Bitmap blitted(20, 20);
        Bitmap lined(20, 20);
        const Bitmap source(20, 20, kRed);
        for (Bitmap* b : {&filled, &blitted, &lined}) {
            Canvas canvas(*b);
            canvas.SetClipRect(c.set);
            canvas.IntersectClipRect(c.intersect);
            if (b == &filled)
                canvas.FillRect(kAll, Brush::Solid(kRed));
            if (b == &blitted)
                canvas.BitBlt(0, 0, 20, 20, source, 0, 0, BlitOp::SrcCopy);
            // The bitmap test sits in the loop condition, so only lined gets rows. Ending at x 20
            // covers columns 0 to 19.
            for (int32_t y = 0; b == &lined && y < 20; ++y) {
                canvas.MoveTo(0, y);
                canvas.LineTo(20, y);
            }
        }
        EXPECT_EQ(InkBox(filled), c.expected);
        EXPECT_EQ(InkBox(blitted), c.expected);
        EXPECT_EQ(InkBox(lined), c.expected);
    }
}

TEST(CanvasClip, AnExcludedRectangleStaysBlankUntilTheClipIsRestored)
{
    Bitmap b(20, 20);
    {
        Canvas canvas(b);
        canvas.Save();
        canvas.ExcludeClipRect(Rect{4, 4, 8, 8});
        canvas.IntersectClipRect(Rect{0, 0, 10, 20});
        canvas.ExcludeClipRect(Rect{0, 15, 20, 20});
        canvas.FillRect(kAll, Brush::Solid(kRed));
        canvas.Restore();
        canvas.FillRect(Rect{4, 4, 5, 5}, Brush::Solid(kBlack));
    }
    // The two cuts and the intersection leave columns 0 to 9 of rows 0 to 14, 150 pixels, less the
    // 4 by 4 hole: 134. The black pixel at (4, 4) lies in that hole, so it replaces no red one.
    EXPECT_EQ(test::CountPixels(b, kRed), 10 * 15 - 4 * 4);
    EXPECT_EQ(InkBox(b), (Rect{0, 0, 10, 15}));
    EXPECT_EQ(test::CountPixels(b, kBlack), 1) << "the restored clip reaches the rectangle";
}

// A clip restored away and a new one made afterwards: the labels of one curve, then the labels
// of the next. Every drawing keeps out of the second one too, however the first one was made.
TEST(CanvasClip, AClipMadeAfterOneWasRestoredAwayStillHoldsEveryDrawing)
{
    const Rect kept{6, 6, 14, 14};
    for (const bool firstExcluded : {true, false}) {
        Bitmap filled(20, 20);
        Bitmap lined(20, 20);
        Bitmap wide(20, 20);
        for (Bitmap* b : {&filled, &lined, &wide}) {
            Canvas canvas(*b);
            canvas.Save();
            if (firstExcluded)
                canvas.ExcludeClipRect(kept);
            else
                canvas.IntersectClipRect(Rect{0, 0, 14, 20});
            canvas.Restore();
            canvas.Save();
            canvas.ExcludeClipRect(kept);
            if (b == &filled)
                canvas.FillRect(kAll, Brush::Solid(kRed));
            canvas.SetPen(Pen{PenStyle::Solid, b == &wide ? 2 : 1, kRed});
            // The lines at rows 6, 8, 10 and 12 run straight through kept, so a clip that did not
            // hold would leave red inside it.
            for (int32_t y = 0; b != &filled && y < 20; y += 2) {
                canvas.MoveTo(0, y);
                canvas.LineTo(20, y);
            }
            canvas.Restore();
        }
        for (const Bitmap* b : {&filled, &lined, &wide}) {
            int32_t inside = 0;
            for (int32_t y = kept.top; y < kept.bottom; ++y)
                for (int32_t x = kept.left; x < kept.right; ++x)
                    inside += b->Pixel(x, y) == kRed;
            EXPECT_EQ(inside, 0);
            // A canvas that drew nothing at all would pass the check above; this one makes it
            // fail.
            EXPECT_GT(test::CountPixels(*b, kRed), 0);
        }
    }
}

// A log image many thousand rows tall with a label box every few rows: the clip around the
// boxes holds every line drawn through it, whatever the image's height and the boxes' number.
TEST(CanvasClip, ExcludedBoxesDownAVeryTallImageHoldEveryLine)
{
    constexpr int32_t kWidth = 16;
    constexpr int32_t kHeight = 300000;
    constexpr int32_t kEvery = 100;
    Bitmap b(kWidth, kHeight);
    std::vector<Rect> boxes;
    // Tops run 10, 110 and so on to 299910, because 300010 no longer fits: 3000 boxes, each 8 wide
    // and 20 tall.
    for (int32_t top = 10; top + 20 < kHeight; top += kEvery)
        boxes.push_back(Rect{4, top, 12, top + 20});
    std::vector<Point> zigzag;
    // Each segment crosses the full width in 10 rows, so two of them pass through each box: for
    // the first box, those from row 10 to 20 and from 20 to 30.
    for (int32_t y = 0; y <= kHeight; y += 10)
        zigzag.push_back(Point{y % 20 == 0 ? 0 : kWidth, y});
    {
        Canvas canvas(b);
        canvas.Save();
        canvas.ExcludeClipRects(boxes);
        canvas.SetPen(Pen{PenStyle::Solid, 2, kRed});
        canvas.Polyline(zigzag);
        canvas.Restore();
    }
    const auto redIn = [&b](const Rect& r) {
        int32_t red = 0;
        for (int32_t y = r.top; y < r.bottom; ++y)
            for (int32_t x = r.left; x < r.right; ++x)
                red += b.Pixel(x, y) == kRed;
        return red;
    };
    // The 30 rows probed below the last box end at row 299959, still inside the bitmap.
    for (const Rect& box : {boxes.front(), boxes[boxes.size() / 2], boxes.back()}) {
        EXPECT_EQ(redIn(box), 0) << box.top;
        EXPECT_GT(redIn(Rect{0, box.bottom, kWidth, box.bottom + 30}), 0)
            << "the line goes on below the box at " << box.top;
    }
}

TEST(CanvasClip, RestoreBringsBackClipAndDrawingState)
{
    Bitmap b(20, 20);
    {
        Canvas canvas(b);
        canvas.SetClipRect(Rect{0, 0, 10, 10});
        canvas.MoveTo(1, 1);
        canvas.Save();
        canvas.SetPen(Pen{PenStyle::Dot, 1, kRed});
        canvas.SetTextColor(kRed);
        canvas.SetRop2(Rop2::Xor);
        canvas.IntersectClipRect(Rect{0, 0, 2, 2});
        canvas.MoveTo(5, 5);
        canvas.Restore();
        EXPECT_EQ(canvas.CurrentPen(), Pen{});
        // A setter returns the value it replaces, so it serves as the getter here: black and Copy
        // are what was in force before Save.
        EXPECT_EQ(canvas.SetTextColor(kBlack), kBlack);
        EXPECT_EQ(canvas.SetRop2(Rop2::Copy), Rop2::Copy);
        EXPECT_EQ(canvas.CurrentPosition(), (Point{1, 1}));
        canvas.FillRect(kAll, Brush::Solid(kRed));
        canvas.Restore(); // nothing saved: no change
        canvas.ClearClip();
        canvas.SetPixel(15, 15, kBlack);
    }
    // The restored clip holds the fill to 10 by 10, 100 red pixels. The black pixel at (15, 15)
    // needs ClearClip to land, and it stretches the ink box to 16.
    EXPECT_EQ(InkBox(b), (Rect{0, 0, 16, 16}));
    EXPECT_EQ(test::CountPixels(b, kRed), 100);
}

TEST(CanvasClip, SettersReturnThePreviousValue)
{
    Bitmap b(4, 4);
    Canvas canvas(b);
    const Pen pen{PenStyle::Dash, 1, kRed};
    EXPECT_EQ(canvas.SetPen(pen), Pen{});
    // The first call returned the default of a new canvas; this second one must hand back exactly
    // what the first stored.
    EXPECT_EQ(canvas.SetPen(Pen{}), pen);
    EXPECT_EQ(canvas.SetBrush(Brush::Null()).style, BrushStyle::Solid);
    EXPECT_EQ(canvas.SetBkMode(BkMode::Transparent), BkMode::Opaque);
    EXPECT_EQ(canvas.SetBkColor(kRed), kWhite);
    EXPECT_EQ(canvas.SetTextAlign(TextAlign{HAlign::Right, VAlign::Bottom}), TextAlign{});
    const Font font{"Arial", -12, 0, 0, 400};
    EXPECT_EQ(canvas.SetFont(font).face, "System");
    EXPECT_EQ(canvas.SetFont(Font{}), font);
}

} // namespace
} // namespace gfx
