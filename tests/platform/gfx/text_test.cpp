/*
 * Checks text drawn on a canvas: the cell it fills, its alignment, turning, DrawText's layout, and
 * the measures and shaped glyphs kept between draws. The early tests compare the ink's bounding
 * box with arithmetic on TextExtent; they paint an opaque blue ground where the whole cell must
 * show. The later ones compare whole images, drawn either with remembered and with fresh measures,
 * or by the canvas and by Qt. Measures are remembered per thread, so a test that needs an empty
 * table runs its work on a new thread.
 */
#include "PixelProbe.h"

#include "platform/gfx/Canvas.h"
#include "platform/gfx/QtMapping.h"
#include "platform/gfx/TextMeasures.h"
#include "platform/gfx/Windows1252.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace gfx {
namespace {

using test::CountPixels;
using test::InkBox;

// As the background colour it makes the whole cell count as ink, so InkBox gives the cell and not
// just the letters.
const Color kBlue = Rgb(0, 0, 255);
const Font kArial{"Arial", -20, 0, 0, 400};

TEST(CanvasText, OpaqueTextFillsItsCellAndDrawsInTheTextColour)
{
    Bitmap b(120, 60);
    Size extent;
    {
        Canvas canvas(b);
        canvas.SetFont(kArial);
        canvas.SetTextColor(kRed);
        canvas.SetBkColor(kBlue);
        canvas.TextOut(10, 12, "Hg log");
        extent = canvas.TextExtent("Hg log");
    }
    // Neither the background mode nor the alignment is set, so this relies on a new canvas being
    // opaque and placing the cell's top left corner at the reference point.
    EXPECT_EQ(InkBox(b), (Rect{10, 12, 10 + extent.cx, 12 + extent.cy}));
    const int cell = extent.cx * extent.cy;
    EXPECT_GT(CountPixels(b, kRed), 40);
    // Red and blue together must account for the whole cell, so a pixel of a blended shade at a
    // letter's edge would fail the test. The count above makes sure that letters were drawn at
    // all.
    EXPECT_EQ(CountPixels(b, kRed) + CountPixels(b, kBlue), cell);
}

TEST(CanvasText, TransparentTextLeavesTheBackground)
{
    Bitmap b(120, 60);
    Size extent;
    {
        Canvas canvas(b);
        canvas.SetFont(kArial);
        canvas.SetBkMode(BkMode::Transparent);
        canvas.TextOut(10, 12, "Hg log");
        extent = canvas.TextExtent("Hg log");
    }
    const Rect ink = InkBox(b);
    // All 7200 pixels are pure black or pure white: no background colour and no smoothed edges.
    EXPECT_EQ(CountPixels(b, kBlack) + CountPixels(b, kWhite), 120 * 60);
    EXPECT_GE(ink.left, 10);
    EXPECT_GE(ink.top, 12);
    EXPECT_LE(ink.right, 10 + extent.cx);
    EXPECT_LE(ink.bottom, 12 + extent.cy);
}

const TextAlign kAligns[] = {
    {HAlign::Left, VAlign::Top},      {HAlign::Center, VAlign::Top},   {HAlign::Right, VAlign::Top},
    {HAlign::Left, VAlign::Baseline}, {HAlign::Right, VAlign::Bottom}, {HAlign::Center, VAlign::Bottom},
};

// The cell TextOut must fill for a reference point (x, y).
Rect ExpectedCell(TextAlign align, int32_t x, int32_t y, Size extent, int32_t ascent)
{
    // Centring halves the width in whole numbers, so an odd width puts the extra pixel on the
    // right: with x = 150 and a width of 75 the cell runs from 150 - 37 = 113 to 188.
    const int32_t left = align.h == HAlign::Left ? x : align.h == HAlign::Center ? x - extent.cx / 2 : x - extent.cx;
    // On the baseline the cell starts one ascent above y, so the descent hangs below the reference
    // point; at the bottom the whole cell is above it.
    const int32_t top = align.v == VAlign::Top ? y : align.v == VAlign::Baseline ? y - ascent : y - extent.cy;
    return Rect{left, top, left + extent.cx, top + extent.cy};
}

TEST(CanvasText, AlignmentPlacesTheCellAroundTheReferencePoint)
{
    // The point lies in the middle of the 300 by 100 bitmap, which leaves room for the cell on
    // either side and above or below it.
    constexpr int32_t x = 150;
    constexpr int32_t y = 50;
    for (const TextAlign& align : kAligns) {
        Bitmap b(300, 100);
        Size extent;
        TextMetrics metrics;
        Rect cell;
        {
            Canvas canvas(b);
            canvas.SetFont(kArial);
            canvas.SetBkColor(kBlue);
            canvas.SetTextAlign(align);
            canvas.TextOut(x, y, "Depth 1200");
            extent = canvas.TextExtent("Depth 1200");
            metrics = canvas.GetTextMetrics();
            cell = canvas.TextCell(x, y, "Depth 1200");
        }
        EXPECT_EQ(InkBox(b), ExpectedCell(align, x, y, extent, metrics.ascent))
            << int(align.h) << int(align.v);
        // TextCell has to report the very cell that TextOut painted, so the two must change
        // together if the placing rules change.
        EXPECT_EQ(cell, InkBox(b)) << int(align.h) << int(align.v);
    }
}

TEST(CanvasText, EscapementOf900DrawsUpwards)
{
    Bitmap b(100, 200);
    Size extent;
    {
        Canvas canvas(b);
        Font vertical = kArial;
        // The angle is in tenths of a degree, so 900 is a quarter turn.
        vertical.escapement = 900;
        canvas.SetFont(vertical);
        canvas.SetBkColor(kBlue);
        canvas.TextOut(30, 150, "Gamma ray");
        extent = canvas.TextExtent("Gamma ray");
    }
    const Rect ink = InkBox(b);
    EXPECT_GT(ink.Height(), 2 * ink.Width());
    // Turned a quarter counter-clockwise about the reference point: the cell's top faces left.
    EXPECT_LE(std::abs(ink.left - 30), 1);
    // The text starts at the reference point and runs up the page, so y = 150 is the bottom of the
    // ink. A pixel of tolerance covers the rounding of turned coordinates.
    EXPECT_LE(std::abs(ink.bottom - 150), 1);
    // TextExtent still gives the size of the level text, so width and height change places here.
    EXPECT_LE(std::abs(ink.Width() - extent.cy), 1);
    EXPECT_LE(std::abs(ink.Height() - extent.cx), 1);
}

TEST(CanvasText, DrawTextCentresItsCellInTheRectangle)
{
    Bitmap b(200, 60);
    Rect box{20, 10, 180, 50};
    Size extent;
    {
        Canvas canvas(b);
        canvas.SetFont(kArial);
        canvas.SetBkColor(kBlue);
        canvas.DrawText(box, "Shale", kDtCenter | kDtVCenter | kDtSingleLine);
        extent = canvas.TextExtent("Shale");
    }
    // The box is 180 - 20 = 160 wide and 50 - 10 = 40 high. Half of the spare room goes before the
    // text, rounded down: a text 51 wide would start at 20 + 109 / 2 = 74.
    const int32_t left = 20 + (160 - extent.cx) / 2;
    const int32_t top = 10 + (40 - extent.cy) / 2;
    EXPECT_EQ(InkBox(b), (Rect{left, top, left + extent.cx, top + extent.cy}));
}

TEST(CanvasText, DrawTextKeepsInsideItsRectangleUnlessTold)
{
    for (const uint32_t noClip : {0u, uint32_t(kDtNoClip)}) {
        Bitmap b(200, 40);
        Rect box{10, 5, 40, 35};
        {
            Canvas canvas(b);
            canvas.SetFont(kArial);
            canvas.DrawText(box, "Limestone", kDtSingleLine | noClip);
        }
        // The word is wider than the 30 pixels of the box, so ink beyond x = 40 must appear
        // exactly when the flag is given.
        EXPECT_EQ(InkBox(b).right > 40, noClip != 0);
    }
}

TEST(CanvasText, DrawTextMeasuresAndBreaksWords)
{
    Bitmap b(200, 200);
    Canvas canvas(b);
    canvas.SetFont(kArial);
    const Size extent = canvas.TextExtent("Shale");
    // Starts empty at (5, 5): with kDtCalcRect the call keeps the left and top, moves the right
    // and bottom out to fit the text, and returns the height.
    Rect measured{5, 5, 5, 5};
    EXPECT_EQ(canvas.DrawText(measured, "Shale", kDtCalcRect | kDtSingleLine), extent.cy);
    EXPECT_EQ(measured, (Rect{5, 5, 5 + extent.cx, 5 + extent.cy}));
    Rect narrow{0, 0, 80, 200};
    const int32_t height = canvas.DrawText(narrow, "sandstone with shale laminae", kDtWordBreak);
    // The bitmap is never read here, so the canvas may stay open. At 80 pixels wide the phrase
    // needs three lines or more.
    EXPECT_GE(height, 3 * extent.cy);
}

// ---- Remembered measures. Each thread keeps its own table, so a thread of its own measures
// afresh whatever the test's thread remembers.

void OnFreshThread(const std::function<void()>& work)
{
    // Joining at once keeps the references captured by the work valid, and lets the caller read
    // the results without a lock.
    std::thread(work).join();
}

// A label as the log letters its depths and scales: each in its font and alignment.
struct Label {
    Font font;
    TextAlign align;
    const char* text;
    // The reference point, which the alignment turns into a cell: for a right aligned label it is
    // the right end, not the left.
    Point at;
};

const TextAlign kLeftTop{HAlign::Left, VAlign::Top};
const TextAlign kRightBaseline{HAlign::Right, VAlign::Baseline};
const TextAlign kCentreBottom{HAlign::Center, VAlign::Bottom};

// The same texts again in other fonts, sizes and alignments, and one font changed between two
// draws of the same text: a width remembered for the wrong font moves a right or centred cell.
const Label kLabels[] = {
    {kArial, kRightBaseline, "10,200", {200, 30}},
    {Font{"Arial", -13, 0, 0, 400}, kRightBaseline, "10,200", {200, 60}},
    {Font{"Arial", -13, 0, 0, 700}, kCentreBottom, "10,200", {100, 90}},
    {Font{"Times New Roman", -13, 0, 0, 400}, kCentreBottom, "10,200", {300, 90}},
    {Font{"Courier New", 16, 0, 0, 400}, kLeftTop, "TVD 9,876.5", {10, 100}},
    {Font{"Arial", -13, 0, 0, 400, true}, kRightBaseline, "TVD 9,876.5", {390, 130}},
    {Font{"Arial", -13, 5, 0, 400}, kCentreBottom, "TVD 9,876.5", {200, 160}},
    {Font{"Arial", -16, 0, 900, 400}, kCentreBottom, "10,200", {30, 190}},
    {Font{"Arial", -16, 0, 0, 400}, kCentreBottom, "10,200", {200, 190}},
};

// A page with a chosen resolution that records the cell and the extent of each label drawn on it.
// Entries are appended in drawing order, so callers find a label's results by its position in the
// sequence of draws.
struct LabelPage {
    Bitmap page;
    std::vector<Rect> cells;
    std::vector<Size> extents;

    explicit LabelPage(int dpi) : page(400, 200)
    {
        // Converts dots per inch to the whole dots per metre that QImage takes, rounding to the
        // nearest: 96 / 0.0254 is 3779.5, which becomes 3780.
        const int dotsPerMetre = int(dpi / 0.0254 + 0.5);
        page.Image().setDotsPerMeterX(dotsPerMetre);
        page.Image().setDotsPerMeterY(dotsPerMetre);
    }

    // Opens a new canvas for each label, so what passes from one draw to the next is the page and
    // the thread's remembered measures, not canvas state. The text is drawn twice, once by TextOut
    // and once centred by DrawText in a box 80 wide and 28 high below the point, so that both ways
    // of drawing enter the image comparison.
    void Draw(const Label& label)
    {
        Canvas canvas(page);
        canvas.SetBkColor(kBlue);
        canvas.SetFont(label.font);
        canvas.SetTextAlign(label.align);
        canvas.TextOut(label.at.x, label.at.y, label.text);
        cells.push_back(canvas.TextCell(label.at.x, label.at.y, label.text));
        extents.push_back(canvas.TextExtent(label.text));
        Rect box{label.at.x - 40, label.at.y + 2, label.at.x + 40, label.at.y + 30};
        canvas.DrawText(box, label.text, kDtCenter | kDtVCenter | kDtSingleLine);
    }
};

TEST(CanvasText, RememberedWidthsDrawAsAFreshMeasure)
{
    for (const int dpi : {96, 300, 1200}) {
        LabelPage remembered(dpi);
        // The second pass draws texts the first has already measured. It repeats the same labels
        // in the same order over the same opaque cells, so the page should end up as a single pass
        // leaves it.
        for (int pass = 0; pass < 2; ++pass)
            for (const Label& label : kLabels)
                remembered.Draw(label);
        LabelPage fresh(dpi);
        for (const Label& label : kLabels)
            OnFreshThread([&] { fresh.Draw(label); });
        EXPECT_TRUE(remembered.page.Image() == fresh.page.Image()) << dpi;
        const std::size_t n = std::size(kLabels);
        for (std::size_t i = 0; i < n; ++i) {
            // The page drawn twice holds 18 entries for nine labels. Those from n on belong to the
            // second pass, so label 0 is compared as entry 9 against entry 0 of the fresh page.
            EXPECT_EQ(remembered.cells[n + i], fresh.cells[i]) << dpi << " " << i;
            EXPECT_EQ(remembered.extents[n + i], fresh.extents[i]) << dpi << " " << i;
        }
    }
}

// Labels drawn on an image are shaped once and drawn from their glyphs after: every pixel stays
// where Qt's own drawText puts it, whatever the face, weight, size, resolution or letters
// (kerned pairs, accents and symbols of the log's code page), the first draw and the next.
TEST(CanvasText, ShapedLabelsDrawWhereQtDrawsTheirText)
{
    const Font fonts[] = {kArial,
                          Font{"Arial", -13, 0, 0, 700},
                          Font{"Arial", -13, 0, 0, 400, true},
                          Font{"Times New Roman", -16, 0, 0, 400},
                          Font{"Courier New", 16, 0, 0, 400},
                          Font{"Arial", -40, 0, 0, 400}};
    // The degree sign's escape ends where the literal does, before the F.
    const char* texts[] = {"10,200", "AVATAR To Wave", "T\xEAte \xE0 t\xEAte \xC9\xC0",
                           ("12\xB0" "F 3\xBD"), " TVD 9,876.5 ", "ft/hr"};
    for (const int dpi : {96, 300, 1200}) {
        for (const Font& font : fonts) {
            LabelPage drawn(dpi);
            LabelPage qt(dpi);
            {
                Canvas canvas(drawn.page);
                canvas.SetBkMode(BkMode::Transparent);
                canvas.SetFont(font);
                // Qt's drawText takes the baseline's left end as its point and paints no ground,
                // so the canvas needs this alignment and the transparent mode to be comparable.
                canvas.SetTextAlign({HAlign::Left, VAlign::Baseline});
                for (int pass = 0; pass < 2; ++pass)
                    for (std::size_t i = 0; i < std::size(texts); ++i)
                        canvas.TextOut(5 + 200 * pass, 30 + 28 * int(i), texts[i]);
            }
            {
                QImage& image = qt.page.Image();
                QPainter painter(&image);
                // The font is made for this very image, whose resolution was set beforehand, as
                // the canvas's page was.
                painter.setFont(ToQFont(font, &image));
                painter.setPen(Qt::black);
                for (int pass = 0; pass < 2; ++pass)
                    for (std::size_t i = 0; i < std::size(texts); ++i)
                        painter.drawText(QPoint(5 + 200 * pass, 30 + 28 * int(i)),
                                         FromShownText(texts[i]));
            }
            EXPECT_TRUE(drawn.page.Image() == qt.page.Image()) << dpi << " " << font.face << " "
                                                               << font.height;
        }
    }
}

// Labels cut by the image's edges, on an opaque ground or on a canvas moved over part of an
// image, set the pixels Qt draws for them: here Qt draws them through a clip that cuts nothing.
TEST(CanvasText, LabelsCutByTheEdgesOrOnAGroundDrawWhatQtDraws)
{
    const Font fonts[] = {kArial, Font{"Arial", -13, 0, 0, 700, true},
                          Font{"Times New Roman", -16, 0, 0, 400}};
    const char* texts[] = {"10,200", "T\xEAte \xC9", "W"};
    // Baseline points chosen near the edges: negative x cuts a label on the left, a baseline at 2
    // or 3 cuts off its top, and 118 runs off the right. The texts are taken in turn, so the
    // fourth place gets the first text again.
    const Point places[] = {{-9, 20}, {95, 30}, {40, 3}, {30, 58}, {-4, 2}, {118, 61}};
    constexpr int32_t kWide = 120;
    constexpr int32_t kHigh = 64;
    const Rect part{20, 8, 100, 50};
    for (const int dpi : {96, 300}) {
        const int dotsPerMetre = int(dpi / 0.0254 + 0.5);
        // All the bitmaps compared need the same resolution, the small one for the moved canvas
        // included, or their letters could differ in size.
        const auto page = [&](int32_t wide, int32_t high) {
            Bitmap b(wide, high);
            b.Image().setDotsPerMeterX(dotsPerMetre);
            b.Image().setDotsPerMeterY(dotsPerMetre);
            return b;
        };
        for (const Font& font : fonts) {
            for (const BkMode ground : {BkMode::Transparent, BkMode::Opaque}) {
                const auto draw = [&](Canvas& canvas) {
                    canvas.SetFont(font);
                    canvas.SetBkMode(ground);
                    canvas.SetBkColor(Rgb(255, 255, 0));
                    canvas.SetTextColor(Rgb(0, 0, 160));
                    canvas.SetTextAlign({HAlign::Left, VAlign::Baseline});
                    for (std::size_t i = 0; i < std::size(places); ++i)
                        canvas.TextOut(places[i].x, places[i].y, texts[i % std::size(texts)]);
                };
                Bitmap stamped = page(kWide, kHigh);
                Bitmap qt = page(kWide, kHigh);
                Bitmap moved = page(part.Width(), part.Height());
                {
                    Canvas canvas(stamped);
                    draw(canvas);
                }
                {
                    Canvas canvas(qt);
                    // The clip covers the whole page and so changes no pixel. Without it this page
                    // would be drawn just as the stamped one is, and the comparison would prove
                    // nothing.
                    canvas.SetClipRect({0, 0, kWide, kHigh});
                    draw(canvas);
                }
                {
                    Canvas canvas(moved);
                    // Moves the point (20, 8) of the drawing to the small page's corner, so its 80
                    // by 42 pixels must match the same part copied out of the full page.
                    canvas.ShiftOrigin({part.left, part.top});
                    draw(canvas);
                }
                const std::string where = std::to_string(dpi) + " " + font.face + " " +
                                          std::to_string(font.height) +
                                          (ground == BkMode::Opaque ? " opaque" : "");
                EXPECT_TRUE(stamped.Image() == qt.Image()) << where;
                EXPECT_TRUE(moved.Image() == qt.Image().copy(part.left, part.top, part.Width(),
                                                             part.Height()))
                    << where;
            }
        }
    }
}

TEST(CanvasText, RememberedMeasuresStayBounded)
{
    OnFreshThread([] {
        // Must be fetched inside the new thread, since it is that thread's table the canvas fills
        // and the counts below watch.
        const TextMeasures& measures = TextMeasures::OfThisThread();
        Bitmap b(8, 8);
        Canvas canvas(b);
        canvas.SetFont(kArial);
        const Size first = canvas.TextExtent("0");
        // Goes past twice the limit, so the table has to make room more than once. The bound is
        // checked after each text, not just at the end.
        for (std::size_t depth = 0; depth < 2 * TextMeasures::kMostTextsPerFont + 3; ++depth) {
            (void)canvas.TextExtent(std::to_string(depth));
            EXPECT_LE(measures.TextCount(), TextMeasures::kMostTextsPerFont);
        }
        // Whether this text is still remembered or is measured again, the answer must not change.
        EXPECT_EQ(canvas.TextExtent("0"), first);
        // Each height is a font of its own, from 5 up: a limit of 8 would give 2 * 8 + 3 = 19
        // fonts, with heights 5 to 23.
        for (int32_t size = 5; size < 5 + 2 * int32_t(TextMeasures::kMostFonts) + 3; ++size) {
            canvas.SetFont(Font{"Arial", -size, 0, 0, 400});
            (void)canvas.TextExtent("0");
            EXPECT_LE(measures.FontCount(), TextMeasures::kMostFonts);
            EXPECT_LE(measures.ResolvedCount(), TextMeasures::kMostFonts);
        }
        canvas.SetFont(kArial);
        EXPECT_EQ(canvas.TextExtent("0"), first);
    });
}

} // namespace
} // namespace gfx
