// Memo painting, read back from the pixels of a real image: where a memo lands, its box and its
// lines, the hit boxes kept for the mouse, and a memo cut at a printed page's foot.
#include <QImage>

#include <algorithm>
#include <functional>
#include <string>

#include "wellfile/companions/DVMEMO.h"
#include "support/painting/PaintFixture.h"
#include "wellfile/records/FixedText.h"
#include "platform/gfx/Trunc.h"
#include "support/painting/TargetDrawing.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

constexpr gfx::Color kMemoRed = gfx::Rgb(200, 0, 0);
constexpr gfx::Color kBoxYellow = gfx::Rgb(255, 255, 128);
// Even depth at the top of the drawn view. The y formulas below count from it, two feet of depth
// to a row of height h.
constexpr int32_t kTop = 1000;

// The tests find a memo by the exact colours it is given: text in kMemoRed, a box in kBoxYellow. A
// pixel blended with the paper does not match, so a test passes on at least one pure pixel and not
// on the shape of the letters.
class MemoPaintTest : public PaintTest {
protected:
    void SetUp() override
    {
        OpenWell(3000);
        window.visibleBottomY = 700;
    }

    // Builds a memo that is drawn and hit with no further settings: visible, at slot 2, in a
    // 12-high font. Each test then changes just the field it is about.
    static DVMEMO Memo(int32_t depth, const std::string& text)
    {
        DVMEMO memo;
        memo.depth = depth;
        SetFixedText(memo.text, text);
        memo.visible = 1;
        memo.slot = 2;
        memo.textColor = kMemoRed;
        memo.backColor = kBoxYellow;
        memo.transparent = 1;
        memo.font = ToStoredFont(gfx::Font{"Arial", -12, 0, 0, 400});
        return memo;
    }

    // The window gets its own list, so what drawing changes in a memo (depth, text, box) must be
    // read back from window.memos and not from the test's local copy.
    void SetMemos(std::vector<DVMEMO> list)
    {
        // The count is taken before the list grows: one memo gives memoCount 1 and a vector of
        // eleven, the last ten being empty entries past the count.
        window.memoCount = static_cast<int32_t>(list.size());
        list.resize(list.size() + 10);
        window.memos = std::move(list);
    }

    // The memos of the five-inch log with the window top at kTop, as its page calls them.
    void DrawOnLog()
    {
        // Wipes what an earlier call painted, since some tests draw several times on one page and
        // then search it for colours.
        page.Fill(gfx::kWhite);
        gfx::Canvas dc(page);
        const int32_t h = window.rowHeight;
        // The 0 after kTop stands where the printed test passes its page bottom; the fifth
        // argument is the y that the first row is counted from.
        window.DrawMemos(dc, kTop, 0, h, window.logTopY - h, 0);
    }

    // The height of one memo line in its font on this device.
    int32_t LineHeight(const gfx::Font& font)
    {
        gfx::Canvas dc(page);
        dc.SetFont(font);
        return Trunc(dc.TextExtent("Ag").cy * 0.95);
    }

    // Looks for one exact match in a rectangle whose right and bottom edges are excluded. The
    // rectangle is clipped to the page, so callers may pass edges outside it; an area that is
    // empty after clipping gives false.
    bool ColourIn(gfx::Color colour, int32_t left, int32_t top, int32_t right, int32_t bottom) const
    {
        for (int32_t y = std::max(top, 0); y < std::min(bottom, page.Height()); ++y)
            for (int32_t x = std::max(left, 0); x < std::min(right, page.Width()); ++x)
                if (page.Pixel(x, y) == colour)
                    return true;
        return false;
    }

    // Returns the text box that drawing stored in the memo itself. The tests read an empty box as
    // a memo that was given no place.
    static gfx::Rect BoxOf(const DVMEMO& memo)
    {
        const StoredRect r = memo.textRect;
        return {r.left, r.top, r.right, r.bottom};
    }
};

TEST_F(MemoPaintTest, AnOddDepthIsDrawnOnTheNextEvenRowAndKeptSo)
{
    SetMemos({Memo(1001, "Trip for bit")});
    DrawOnLog();

    // The rounded depth is written back to the memo, so 1001 does not come back on the next draw.
    EXPECT_EQ(static_cast<int32_t>(window.memos[0].depth), 1002);
    const int32_t h = window.rowHeight;
    // The text starts half a row above its depth's row. With h 20 and logTopY 100 this is 100 - 20
    // + 1 - 10 + 20 = 91, the last 20 being the one row between 1000 and 1002.
    const int32_t y0 = Trunc(window.logTopY - h + 1 - h * 0.5 + (1002 - kTop) * h / 2);
    const gfx::Rect box = BoxOf(window.memos[0]);
    EXPECT_EQ(box.top, y0);
    EXPECT_EQ(box.left, window.MemoSlotX(2));
    EXPECT_TRUE(ColourIn(kMemoRed, box.left, box.top, box.right, box.bottom));
    EXPECT_FALSE(ColourIn(kMemoRed, 0, 0, page.Width(), box.top));
    // One row of slack is left under the box before the page must be free of red.
    EXPECT_FALSE(ColourIn(kMemoRed, 0, box.bottom + h, page.Width(), page.Height()));
}

TEST_F(MemoPaintTest, AOneLineBoxIsOneAndAHalfLinesHighInItsBackground)
{
    DVMEMO memo = Memo(1100, "Connection");
    memo.rectangle = 1;
    SetMemos({memo});
    DrawOnLog();

    const gfx::Rect box = BoxOf(window.memos[0]);
    const int32_t line = LineHeight(ToFont(memo.font));
    // The height is the line count plus one, times three quarters of a line: a line of 17 gives 2
    // * 17 * 0.75 = 25.5, cut to 25.
    EXPECT_EQ(box.Height(), Trunc(2 * line * 0.75));
    // The sample lies just inside the top right corner, away from the start of the text, so it
    // shows the fill. The sample below the box shows that the fill ends there.
    EXPECT_EQ(page.Pixel(box.right - 3, box.top + 2), kBoxYellow);
    EXPECT_NE(page.Pixel(box.right - 3, box.bottom + 2), kBoxYellow);
    // The area that answers the mouse reaches 10 pixels higher than the painted box.
    EXPECT_EQ(window.memoHitRects[0], (gfx::Rect{box.left, box.top - 10, box.right, box.bottom}));
}

TEST_F(MemoPaintTest, ATextOfSixtyLinesShowsFortyNine)
{
    // Gives "L1", "L2" and so on, each closed by CR LF, the last one too. Sixty lines come to 9 *
    // 4 + 51 * 5 = 291 characters.
    const auto linesUpTo = [](int count) {
        std::string text;
        for (int i = 1; i <= count; ++i)
            text += "L" + std::to_string(i) + "\r\n";
        return text;
    };
    const auto drawn = [&](int count) {
        DVMEMO memo = Memo(1004, linesUpTo(count));
        memo.font = ToStoredFont(gfx::Font{"Arial", -8, 0, 0, 400});
        SetMemos({memo});
        DrawOnLog();
        // A copy is needed because the next call paints over the same page.
        return page.Clone();
    };
    window.visibleBottomY = page.Height();
    const gfx::Bitmap fortyEight = drawn(48);
    const gfx::Bitmap fortyNine = drawn(49);
    // The copy is dropped here: the sixty-line memo stays on the page and in window.memos for the
    // checks below.
    drawn(60);

    const gfx::Rect box = BoxOf(window.memos[0]);
    // Forty-nine shown lines plus one, with 0.95 applied again to a line height that already
    // carries it: a line of 11 gives 522.5, cut to 522.
    EXPECT_EQ(box.Height(), Trunc(50 * LineHeight(ToFont(window.memos[0].font)) * 0.95));
    EXPECT_EQ(page.Image(), fortyNine.Image());
    // The difference from forty-eight lines proves that the forty-ninth is really painted, and
    // that the equality above is not two cut-off pictures agreeing.
    EXPECT_NE(page.Image(), fortyEight.Image());
}

TEST_F(MemoPaintTest, OnlyTheFirstTwoHundredMemosInViewCanBeHit)
{
    // All 210 share one depth inside the view, so it is the limit of 200 and not their position
    // that leaves the last ten without a box.
    std::vector<DVMEMO> list(210, Memo(1010, "x"));
    SetMemos(list);
    DrawOnLog();

    EXPECT_EQ(window.memoHitCount, 200);
    EXPECT_EQ(window.firstMemoInView, 0);
    EXPECT_FALSE(BoxOf(window.memos[199]).IsEmpty());
    EXPECT_TRUE(BoxOf(window.memos[200]).IsEmpty());
    EXPECT_TRUE(BoxOf(window.memos[209]).IsEmpty());
}

TEST_F(MemoPaintTest, MemosAboveTheTopAreOutOfView)
{
    SetMemos({Memo(900, "Above"), Memo(950, "Above too"), Memo(1100, "In view")});
    DrawOnLog();
    // firstMemoInView is an index into the whole list, while memoHitCount counts just the memos in
    // view, so the two differ here.
    EXPECT_EQ(window.firstMemoInView, 2);
    EXPECT_EQ(window.memoHitCount, 1);
    EXPECT_FALSE(BoxOf(window.memos[2]).IsEmpty());
}

// ---- What shows where.

struct ShowCase {
    const char* name;
    int scaleMode;
    // Runs before the scale mode is set and before the memo enters the window's list. It can
    // change the memo and the window's options, but a scale mode set here would be overwritten.
    std::function<void(DVMEMO&, LogWindow&)> prepare;
    // Drawing and hitting are expected separately, because a memo can leave no red on the page and
    // still answer the mouse.
    bool drawn;
    bool hit;
};

class MemoShowTest : public MemoPaintTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(MemoShowTest, MemoIsDrawnAndHitAsItsFlagsSay)
{
    const ShowCase& c = GetParam();
    DVMEMO memo = Memo(1100, "Sample");
    c.prepare(memo, window);
    window.scaleMode = c.scaleMode;
    SetMemos({memo});
    DrawOnLog();
    EXPECT_EQ(ColourIn(kMemoRed, 0, 0, page.Width(), page.Height()), c.drawn);
    EXPECT_EQ(window.memoHitCount, c.hit ? 1 : 0);
}

// At scale mode 1 a memo that is held back by a flag, the notes switch, its slot or the current
// depth still keeps its hit box. At scale mode 3 a memo without a one-inch flag is skipped
// altogether and counts no hit. In BelowTd the current depth 1098 is one two-foot record short of
// the memo at 1100.
INSTANTIATE_TEST_SUITE_P(
    Flags, MemoShowTest,
    ::testing::Values(
        ShowCase{"Plain", 1, [](DVMEMO&, LogWindow&) {}, true, true},
        ShowCase{"Invisible", 1, [](DVMEMO& m, LogWindow&) { m.visible = 0; }, false, true},
        ShowCase{"OneInchOnlyOnFiveInch", 1, [](DVMEMO& m, LogWindow&) { m.oneInchOnly = 1; },
                 false, true},
        ShowCase{"NotesSwitchOff", 1,
                 [](DVMEMO&, LogWindow& w) {
                     w.TakeOptions(w.Options().WithSwitch(LogPainter::kSwitchMemoNotes, 0));
                 },
                 false, true},
        ShowCase{"SlotPastTwentyWithoutCustomTracks", 1, [](DVMEMO& m, LogWindow&) { m.slot = 21; },
                 false, true},
        ShowCase{"BelowTd", 1, [](DVMEMO&, LogWindow& w) { w.currentDepth = 1098; }, false, true},
        ShowCase{"OneInchLogWithoutOneInchFlags", 3, [](DVMEMO&, LogWindow&) {}, false, false},
        ShowCase{"OneInchLogWithOneInch", 3, [](DVMEMO& m, LogWindow&) { m.oneInch = 1; }, true,
                 true},
        ShowCase{"TwoInchLogWithOneInchOnly", 4, [](DVMEMO& m, LogWindow&) { m.oneInchOnly = 1; },
                 true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MemoPaintTest, DescriptionsAreWrittenInCapitalsWhenTheLayoutAsks)
{
    DVMEMO memo = Memo(1100, "Sandstone, fine");
    memo.isDescription = 1;
    ChangeDisplayOptions(window, [&](paint::DisplayOptions& o) { o.upperCaseDescriptions = true; });
    SetMemos({memo, Memo(1200, "Kept as typed")});
    DrawOnLog();
    // The stored text itself is changed by drawing, not just its look on the page.
    EXPECT_EQ(FixedText(window.memos[0].text), "SANDSTONE, FINE");
    // A description goes to the description track, two pixels in, although the memo carries slot
    // 2.
    EXPECT_EQ(BoxOf(window.memos[0]).left, window.descriptionTrackX + 2);
    EXPECT_EQ(FixedText(window.memos[1].text), "Kept as typed");
}

// ---- On paper: a memo cut at the page foot goes on at the top of the next page.

TEST_F(MemoPaintTest, AMemoCutAtThePageFootCarriesItsRestToTheNextPage)
{
    const PrinterDrawing printer(window);
    // A small print layout set by hand, so that the printed memo falls within the test's page.
    window.printRowHeight = 20;
    window.printUnitWidth = 10;
    window.printRateTrackX = 30;
    window.printRateUnitWidth = 10;
    window.printLogWidth = 1000;
    const DVMEMO memo = Memo(1010, "one\r\ntwo\r\nthree\r\nfour");
    // The memo before it puts the cut one at index 1, which tells a recorded cut from a plain
    // zero.
    SetMemos({Memo(1004, "above"), memo});
    const int32_t h = window.printRowHeight;
    const gfx::Font printFont = window.CreateMemoPrintFont(memo);
    // Twice the screen height times 0.8: -24 * 0.8 = -19.2, cut to -19. The weight rises from 400
    // to 500.
    EXPECT_EQ(printFont.height, Trunc(2 * -12 * 0.8));
    EXPECT_EQ(printFont.weight, 500);
    const int32_t line = LineHeight(printFont);
    // With rows of 20 and the first row at 100 this is 100 + 1 - 10 + 100 = 191.
    const int32_t y0 = Trunc(100 + 1 - h * 0.5 + (1010 - kTop) * h / 2);
    // Two and a half lines fit above the foot, so the third line must be held back whole and not
    // painted in part.
    const int32_t pageBottom = y0 + 2 * line + line / 2;

    page.Fill(gfx::kWhite);
    {
        gfx::Canvas dc(page);
        window.DrawMemos(dc, kTop, pageBottom, h, 100, 0);
    }
    EXPECT_EQ(window.cutMemo, 1);
    // The line index counts from zero: 2 is "three", the first line left for the next page.
    EXPECT_EQ(window.cutMemoLine, 2);
    EXPECT_EQ(window.memoHitCount, 0);
    EXPECT_TRUE(ColourIn(kMemoRed, 0, y0 + line, page.Width(), y0 + 2 * line));
    // A quarter row of slack, 5 pixels here, is left under the second line.
    EXPECT_FALSE(ColourIn(kMemoRed, 0, y0 + 2 * line + h / 4, page.Width(), page.Height()));

    page.Fill(gfx::kWhite);
    int32_t end = 0;
    {
        gfx::Canvas dc(page);
        // No line number is passed, so this call depends on the cut line that DrawMemos left in
        // the window. It returns the y under the last line it wrote.
        end = window.DrawCarriedOverMemo(dc, window.memos[1], h, 50, 0);
    }
    gfx::Canvas measure(page);
    measure.SetFont(printFont);
    const double carried = measure.TextExtent("Ag").cy * 0.95;
    // The position is cut to a whole pixel after each line, not once at the end. With a step of
    // 19.95 the lines end at 69 and then 88, where a single cut would give 89.
    EXPECT_EQ(end, Trunc(Trunc(50 + carried) + carried));
    EXPECT_TRUE(ColourIn(kMemoRed, 0, 50, page.Width(), Trunc(50 + carried)));
    EXPECT_TRUE(ColourIn(kMemoRed, 0, Trunc(50 + carried), page.Width(), end));
    EXPECT_FALSE(ColourIn(kMemoRed, 0, 0, page.Width(), 50));
    EXPECT_FALSE(ColourIn(kMemoRed, 0, end + 2, page.Width(), page.Height()));
}

// ---- Through the five-inch page itself.

TEST_F(MemoPaintTest, TheLogPageDrawsTheMemosAndKeepsTheirBoxes)
{
    SetMemos({Memo(1020, "On the page")});
    // Paints the whole page in place of calling DrawMemos, so this covers the page's own call and
    // the arguments it passes.
    PaintAt(kTop);
    EXPECT_EQ(window.memoHitCount, 1);
    const gfx::Rect box = BoxOf(window.memos[0]);
    EXPECT_FALSE(box.IsEmpty());
    EXPECT_TRUE(ColourIn(kMemoRed, box.left, box.top, box.right, box.bottom));
}

} // namespace
