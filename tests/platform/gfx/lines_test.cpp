/*
 * Checks the exact pixels of lines: end points, joints, widths, dash patterns and mixing with the
 * background. Most expectations are ink boxes or rows of text with one character for each pixel,
 * '#' for ink and '.' for blank. Where there are two ways to draw the same thing, a line and a
 * polyline or an unclipped and a clipped canvas, both are drawn and the bitmaps compared. The last
 * test calls LinePixelsWithin directly and uses the filtered result of LinePixels as its
 * reference.
 */
#include "PixelProbe.h"

#include "platform/gfx/Canvas.h"
#include "platform/gfx/LinePixels.h"

#include <QImage>
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace gfx {
namespace {

using test::ColumnText;
using test::CountPixels;
using test::InkBox;
using test::RowText;

struct LineCase {
    const char* name;
    Point from;
    Point to;
    Rect ink; // every pixel drawn, the end point left out
};

// The start pixel is in and the end pixel is out, so direction matters: from 2 to 9 covers columns
// 2 to 8, and from 9 to 2 covers 9 down to 3, which makes the box 3 to 10.
const LineCase kLines[] = {
    {"rightward", {2, 5}, {9, 5}, {2, 5, 9, 6}},
    {"leftward", {9, 5}, {2, 5}, {3, 5, 10, 6}},
    {"downward", {4, 1}, {4, 8}, {4, 1, 5, 8}},
    {"upward", {4, 8}, {4, 1}, {4, 2, 5, 9}},
    {"diagonal", {2, 2}, {8, 8}, {2, 2, 8, 8}},
};

TEST(CanvasLines, LineToLeavesTheEndPointOut)
{
    for (const LineCase& c : kLines) {
        Bitmap b(20, 20);
        {
            Canvas canvas(b);
            canvas.MoveTo(c.from.x, c.from.y);
            canvas.LineTo(c.to.x, c.to.y);
            // The position moves to the end point although that pixel stays blank, so a following
            // LineTo would start by drawing it.
            EXPECT_EQ(canvas.CurrentPosition(), c.to) << c.name;
        }
        EXPECT_EQ(InkBox(b), c.ink) << c.name;
        EXPECT_EQ(b.Pixel(c.from.x, c.from.y), kBlack) << c.name;
        EXPECT_EQ(b.Pixel(c.to.x, c.to.y), kWhite) << c.name;
    }
}

// A level or upright solid line sets the pixels the walk of a polyline sets, whichever way it
// runs, however much of it lies off the bitmap, on a shifted canvas and under XOR too: the
// polyline's closing repeat of its end point adds no pixel.
TEST(CanvasLines, StraightLinesSetWhatThePixelWalkSets)
{
    struct StraightCase {
        const char* name;
        Point from;
        Point to;
    };
    // The coordinates are chosen for a 20 by 20 bitmap: column 20 and row -1 are the first ones
    // outside it, and the last case starts and ends on the same pixel.
    const StraightCase cases[] = {
        {"rightward", {2, 5}, {17, 5}},        {"leftward", {17, 5}, {2, 5}},
        {"downward", {4, 1}, {4, 18}},         {"upward", {4, 18}, {4, 1}},
        {"off the left end", {-30, 7}, {6, 7}}, {"off the right end", {6, 7}, {40, 7}},
        {"off the top", {9, -12}, {9, 3}},      {"off the bottom", {9, 3}, {9, 31}},
        {"across the whole", {50, 2}, {-50, 2}}, {"a row above", {2, -1}, {12, -1}},
        {"a column right", {20, 2}, {20, 12}},  {"of no length", {5, 5}, {5, 5}},
    };
    for (const Point origin : {Point{0, 0}, Point{-7, 3}, Point{250, -4}}) {
        for (const Rop2 rop : {Rop2::Copy, Rop2::Xor, Rop2::NotXor, Rop2::Not, Rop2::Mask,
                               Rop2::Merge, Rop2::MergePenNot}) {
            for (const StraightCase& c : cases) {
                SCOPED_TRACE(::testing::Message() << c.name << " from origin " << origin.x << ","
                                                  << origin.y << " rop " << int(rop));
                // The origin is added to the points as well as given to the canvas: with origin
                // (250, -4), the point (2, 5) is passed as (252, 1).
                const Point from{c.from.x + origin.x, c.from.y + origin.y};
                const Point to{c.to.x + origin.x, c.to.y + origin.y};
                // Both colours have mixed bits, so a wrong or repeated operation shows. Xor turns
                // this background into (224, 68, 170) with the pen below, and a second hit would
                // bring (40, 90, 160) back.
                Bitmap line(20, 20, Rgb(40, 90, 160));
                Bitmap walked(20, 20, Rgb(40, 90, 160));
                for (Bitmap* b : {&line, &walked}) {
                    Canvas canvas(*b);
                    canvas.ShiftOrigin(origin);
                    canvas.SetRop2(rop);
                    canvas.SetPen({PenStyle::Solid, 1, Rgb(200, 30, 10)});
                    if (b == &line) {
                        canvas.MoveTo(from.x, from.y);
                        canvas.LineTo(to.x, to.y);
                    } else {
                        const std::array<Point, 3> points{from, to, to};
                        canvas.Polyline(points);
                    }
                }
                // Differences are summed first, so a bad case reports one failure and not one for
                // each pixel.
                int differing = 0;
                for (int32_t y = 0; y < 20; ++y)
                    for (int32_t x = 0; x < 20; ++x)
                        differing += line.Pixel(x, y) != walked.Pixel(x, y) ? 1 : 0;
                EXPECT_EQ(differing, 0);
            }
        }
    }
}

// A clip sends the line's pixels through Qt's own fills: the pixels mixed in place must match.
TEST(CanvasLines, SlantedLinesMixAsQtFillsTheirPixels)
{
    // The second and fourth entries have a joint in the middle; the third and fourth begin and end
    // outside the bitmap, so the walk has to enter and leave it. Unlike the straight cases, the
    // points are not moved with the origin, so a shift changes what part is seen.
    const std::vector<Point> lines[] = {
        {{1, 1}, {18, 7}},
        {{3, 18}, {9, 0}, {19, 19}},
        {{-15, 4}, {30, 12}},
        {{10, -40}, {2, 25}, {25, 2}},
    };
    for (const Point origin : {Point{0, 0}, Point{-5, 6}}) {
        for (const Rop2 rop : {Rop2::Copy, Rop2::Xor, Rop2::NotXor, Rop2::Not, Rop2::Mask,
                               Rop2::Merge, Rop2::MergePenNot}) {
            for (std::size_t i = 0; i < std::size(lines); ++i) {
                Bitmap plain(20, 20, test::kMixDestination);
                Bitmap clipped(20, 20, test::kMixDestination);
                for (Bitmap* b : {&plain, &clipped}) {
                    Canvas canvas(*b);
                    canvas.ShiftOrigin(origin);
                    // This clip is far larger than the bitmap, even with the origin shifted by
                    // (-5, 6), so it cuts nothing off. It is there only to send the drawing the
                    // other way.
                    if (b == &clipped)
                        canvas.SetClipRect({-100, -100, 100, 100});
                    canvas.SetRop2(rop);
                    canvas.SetPen({PenStyle::Solid, 1, test::kMixSource});
                    canvas.Polyline(lines[i]);
                }
                EXPECT_TRUE(plain.Image() == clipped.Image())
                    << "line " << i << " rop " << int(rop) << " origin " << origin.x;
            }
        }
    }
}

TEST(CanvasLines, MoveToReturnsThePreviousPosition)
{
    Bitmap b(4, 4);
    Canvas canvas(b);
    canvas.MoveTo(1, 2);
    EXPECT_EQ(canvas.MoveTo(3, 0), (Point{1, 2}));
    EXPECT_EQ(canvas.CurrentPosition(), (Point{3, 0}));
}

TEST(CanvasLines, PolylineDrawsEachJointOnceUnderXor)
{
    Bitmap b(20, 20);
    {
        Canvas canvas(b);
        canvas.SetRop2(Rop2::Xor);
        canvas.SetPen(Pen{PenStyle::Solid, 1, kWhite});
        const std::array<Point, 4> points{{{2, 2}, {10, 2}, {10, 10}, {2, 10}}};
        canvas.Polyline(points);
    }
    // Three sides of eight pixels each: a joint xored twice would turn back to white.
    EXPECT_EQ(CountPixels(b, kBlack), 24);
    // A joint is drawn by the segment that starts there, so (10, 2) and (10, 10) are inked once.
    // The last point starts no segment and stays white.
    EXPECT_EQ(b.Pixel(10, 2), kBlack);
    EXPECT_EQ(b.Pixel(10, 10), kBlack);
    EXPECT_EQ(b.Pixel(2, 10), kWhite);
}

TEST(CanvasLines, WidePenCoversItsWidthAcrossTheLine)
{
    for (const int32_t width : {2, 3, 4}) {
        Bitmap b(30, 20);
        {
            Canvas canvas(b);
            canvas.SetPen(Pen{PenStyle::Solid, width, kBlack});
            canvas.MoveTo(5, 10);
            canvas.LineTo(25, 10);
        }
        // Column 15 is in the middle of a line from 5 to 25, so the shape of the line's ends
        // cannot affect the count.
        const std::string column = ColumnText(b, 15, 0, 20);
        EXPECT_EQ(std::count(column.begin(), column.end(), '#'), width) << column;
        // An even width cannot be centred on the row; whichever side gets the extra pixel, row 10
        // itself must be covered.
        EXPECT_EQ(b.Pixel(15, 10), kBlack) << width;
    }
}

TEST(CanvasLines, LinesFromFarOutsideAreClippedToTheBitmap)
{
    Bitmap b(20, 10);
    {
        Canvas canvas(b);
        // The length is 4,000,000,000, more than an int32_t holds, so differences of coordinates
        // need a wider type, and a walk from the far end would take billions of steps to reach 20
        // pixels.
        canvas.MoveTo(-2000000000, 5);
        canvas.LineTo(2000000000, 5);
    }
    EXPECT_EQ(RowText(b, 5, 0, 20), std::string(20, '#'));
    EXPECT_EQ(InkBox(b), (Rect{0, 5, 20, 6}));
}

struct StyleCase {
    PenStyle style;
    const char* row; // pixels 0..35 of a line from x 0 to x 40
};

// Each pattern is given in pixels for a pen of width 1. Dash is 18 on and 6 off, Dot is 3 on and 3
// off, DashDot is 9, 6, 3, 6, and DashDotDot is 9, 3, 3, 3, 3, 3. Except for Dot, the pattern
// repeats after 24 pixels, so 36 pixels show one and a half rounds.
const StyleCase kStyles[] = {
    {PenStyle::Solid, "####################################"},
    {PenStyle::Dash, "##################......############"},
    {PenStyle::Dot, "###...###...###...###...###...###..."},
    {PenStyle::DashDot, "#########......###......#########..."},
    {PenStyle::DashDotDot, "#########...###...###...#########..."},
};

TEST(CanvasLines, PenStylesOnTransparentBackground)
{
    for (const StyleCase& c : kStyles) {
        Bitmap b(40, 4);
        {
            Canvas canvas(b);
            canvas.SetBkMode(BkMode::Transparent);
            canvas.SetPen(Pen{c.style, 1, kBlack});
            canvas.MoveTo(0, 1);
            canvas.LineTo(40, 1);
        }
        EXPECT_EQ(RowText(b, 1, 0, 36), c.row) << int(c.style);
    }
}

TEST(CanvasLines, DashPatternRunsOnAcrossPolylineJoints)
{
    Bitmap b(40, 4);
    {
        Canvas canvas(b);
        canvas.SetBkMode(BkMode::Transparent);
        canvas.SetPen(Pen{PenStyle::Dash, 1, kBlack});
        // The joint at x 10 falls inside the first dash. If the pattern began again there, the gap
        // would move from columns 18 to 23 to columns 28 to 33.
        const std::array<Point, 3> points{{{0, 1}, {10, 1}, {40, 1}}};
        canvas.Polyline(points);
    }
    EXPECT_EQ(RowText(b, 1, 0, 36), kStyles[1].row);
}

TEST(CanvasLines, OpaqueBackgroundFillsTheGapsOfStyledPens)
{
    const Color red = Rgb(255, 0, 0);
    Bitmap b(40, 4);
    {
        Canvas canvas(b);
        canvas.SetBkColor(red);
        canvas.SetPen(Pen{PenStyle::Dash, 1, kBlack});
        canvas.MoveTo(0, 1);
        canvas.LineTo(40, 1);
    }
    for (int32_t x = 0; x < 40; ++x) {
        // Remainders 18 to 23 of the 24-pixel dash pattern are the gap, so columns 18 to 23 are
        // red and 24 to 39 are black again.
        const bool gap = x % 24 >= 18;
        EXPECT_EQ(b.Pixel(x, 1), gap ? red : kBlack) << x;
    }
}

TEST(CanvasLines, WideStyledPenAndNullPen)
{
    Bitmap b(40, 10);
    {
        Canvas canvas(b);
        canvas.SetPen(Pen{PenStyle::Dash, 2, kBlack});
        canvas.MoveTo(0, 2);
        canvas.LineTo(40, 2);
        canvas.SetPen(Pen::Null());
        canvas.MoveTo(0, 7);
        canvas.LineTo(40, 7);
    }
    // A Dash pen 2 pixels wide comes out solid, with ink in columns 18 to 23 where the thin pen
    // has its gap. Two columns at each end are left out of the check.
    EXPECT_EQ(RowText(b, 2, 2, 38), std::string(36, '#'));
    EXPECT_EQ(RowText(b, 7, 0, 40), std::string(40, '.'));
}

} // namespace
} // namespace gfx

namespace gfx::detail {
namespace {

// A long level or upright line drawn onto a small area yields that area's pixels only, the ones
// the whole line's walk has there; a slanted one still comes whole.
TEST(LinePixelsWithin, AStraightLineYieldsOnlyThePixelsInsideTheArea)
{
    // The area is 64 by 64 and half open: columns 1000 to 1063 and rows 100 to 163. Row 99 in the
    // last case is therefore just outside and must yield nothing.
    const Rect area{1000, 100, 1064, 164};
    struct Case {
        const char* name;
        Point from;
        Point to;
    };
    const Case cases[] = {
        {"rightward across", {-5000, 120}, {90000, 120}},
        {"leftward across", {90000, 130}, {-5000, 130}},
        {"ends inside", {1063, 101}, {-400, 101}},
        {"starts inside", {1063, 102}, {4000, 102}},
        {"downward across", {1010, -9000}, {1010, 9000}},
        {"upward ending at the top", {1020, 9000}, {1020, 100}},
        {"a point", {1030, 140}, {1030, 140}},
        {"beside the area", {-5000, 99}, {90000, 99}},
    };
    for (const Case& c : cases) {
        const std::array<Point, 2> line{c.from, c.to};
        std::vector<QPoint> expected;
        // The full walk is filtered to build the reference, so the first case keeps 64 of its
        // roughly 95,000 pixels. The vectors are compared element by element, which means that
        // LinePixelsWithin must also keep the order of the walk, right to left for a leftward
        // line.
        for (const QPoint& p : LinePixels(line)) {
            if (p.x() >= area.left && p.x() < area.right && p.y() >= area.top &&
                p.y() < area.bottom)
                expected.push_back(p);
        }
        EXPECT_EQ(LinePixelsWithin(line, area), expected) << c.name;
    }
}

} // namespace
} // namespace gfx::detail
