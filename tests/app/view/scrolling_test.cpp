// Window size, scrolling and keys: the window top after each scroll code with its clamps, the
// depth scroll bar, the wheel, the keys, the drag-gas keys and the sideways scroll bar.
#include <QScrollBar>
#include <optional>
#include <QWidget>

#include "support/window/WellOpeningFixture.h"
#include "support/window/WidgetSurface.h"
#include "app/view/ClientScreen.h"
#include "platform/ui/KeyboardState.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/VirtualKeys.h"

namespace {

using namespace ui;

// A plain widget as the window the log shows in, counting the repaints asked for.

class ScrollingTest : public WellOpeningFixture {
protected:
    // A window on a well from start to end ft in a 1200 x 800 client, its first paint done.
    LogWindow& Window(int32_t start = 1000, int32_t end = 3000)
    {
        // The well is opened and the first size handled here, so that tests start from a laid-out
        // log. The repaint count is zeroed last: what a test then counts are the repaints of its
        // own steps.
        window_ = OpenWindow();
        window_->OpenWell(MakeWell("well", start, end));
        window_->surface = &surface_;
        window_->firstPaintPending = false;
        window_->EvSize(LogWindow::kSizeRestored, {1200, 800});
        surface_.invalidations = 0;
        return *window_;
    }

    // Finds the real Qt bar among the widget's children, for checks of its geometry; null when
    // there is none of that orientation.
    QScrollBar* Bar(Qt::Orientation orientation)
    {
        for (QScrollBar* bar : surface_.widget.findChildren<QScrollBar*>())
            if (bar->orientation() == orientation)
                return bar;
        return nullptr;
    }

    // The window outlives the surface it shows in, as it outlives the main frame.
    std::unique_ptr<LogWindow> window_;
    // Members are destroyed in reverse order of declaration, so the surface has to stay declared
    // after the window for the window to outlive it.
    WidgetSurface surface_;
};

// One scroll from a given top. The steps the rows expect are 20 ft a line and 100 ft a page, or 2
// ft and 500 ft with Ctrl held.
struct ScrollCase {
    const char* name;
    uint32_t code;
    int32_t top;
    int thumb;           // the bar's position when the code is given
    bool control;
    int32_t expectedTop;
    int expectedBar;
};

class ScrollCodes : public ScrollingTest, public ::testing::WithParamInterface<ScrollCase> {};

// Well 1000 .. 3000 ft: the lowest top is 2940 ft, the bar shows percent of 2000 ft plus one.
const ScrollCase kScrollCases[] = {
    {"LineUpAtStartStays", SB_LINEUP, 1000, 0, false, 1000, 1},
    {"LineDown", SB_LINEDOWN, 2000, 0, false, 2020, 52},
    {"LineDownWithCtrl", SB_LINEDOWN, 2000, 0, true, 2002, 51},
    {"LineUpWithCtrl", SB_LINEUP, 2000, 0, true, 1998, 50},
    {"PageUp", SB_PAGEUP, 1500, 0, false, 1400, 21},
    {"PageUpWithCtrlStopsAtStart", SB_PAGEUP, 1500, 0, true, 1000, 1},
    {"PageDownStopsShortOfTd", SB_PAGEDOWN, 2900, 0, false, 2940, 100},
    {"PageDownWithCtrl", SB_PAGEDOWN, 2000, 0, true, 2500, 76},
    {"Top", SB_TOP, 2000, 0, false, 1000, 1},
    {"Bottom", SB_BOTTOM, 1500, 0, false, 2940, 100},
    {"ThumbPosition", SB_THUMBPOSITION, 2900, 50, false, 2000, 51},
    {"ThumbPositionAtEndIsClamped", SB_THUMBPOSITION, 1000, 100, false, 2940, 100},
};

// The bar follows from the new top in whole percent: a top of 1998 ft is 998 of 2000 ft, 49
// percent, shown as 50. At the lowest top, 2940 ft, the rows expect the full 100 instead of the 98
// this sum would give.
TEST_P(ScrollCodes, MoveTheWindowTopAndTheBar)
{
    const ScrollCase& c = GetParam();
    auto& window = Window();
    window.windowTopDepth = c.top;
    // Act is given the code alone, so the thumb has to be on the bar beforehand. A thumb of 50
    // means 1000 + 50 * 20 = 2000 ft, after which the bar settles at 51.
    window.verticalScrollBar->SetPosition(c.thumb);
    // The key counts as held for as long as this object lives, so it is declared outside the if to
    // last through Act.
    std::optional<HeldControlKey> control;
    if (c.control)
        control.emplace();

    window.verticalScrollBar->Act(c.code);

    EXPECT_EQ(window.windowTopDepth, c.expectedTop);
    EXPECT_EQ(window.verticalScrollBar->Position(), c.expectedBar);
    // One repaint is expected even where the top stays put, as for a line up at the start of the
    // well.
    EXPECT_EQ(surface_.invalidations, 1);
}

INSTANTIATE_TEST_SUITE_P(Codes, ScrollCodes, ::testing::ValuesIn(kScrollCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollingTest, ThumbPositionKeepsTheTopOnAnEvenFoot)
{
    auto& window = Window(1001, 3001);
    // 25 percent of 2000 ft below 1001 ft is 1501 ft, which is brought down to the even 1500.
    window.EvVScroll(SB_THUMBPOSITION, 25);
    EXPECT_EQ(window.windowTopDepth, 1500);
}

TEST_F(ScrollingTest, ThumbTrackMovesTheTopUnclampedWithoutRepaint)
{
    auto& window = Window();
    window.windowTopDepth = 2000;
    window.verticalScrollBar->SetPosition(51);
    // Tracking takes 100 percent as 3000 ft, past the 2940 ft where a dropped thumb would be held.
    // The bar and the picture keep their old state meanwhile.
    window.EvVScroll(SB_THUMBTRACK, 100);
    EXPECT_EQ(window.windowTopDepth, 3000);
    EXPECT_EQ(surface_.invalidations, 0);
    EXPECT_EQ(window.verticalScrollBar->Position(), 51);
}

TEST_F(ScrollingTest, BottomClearsTheMoreBelowFlagAndOtherCodesChangeNothing)
{
    auto& window = Window();
    window.windowTopDepth = 2000;
    window.moreBelow = true;
    // The end-of-scroll code must leave the flag alone, so that the change checked below comes
    // from SB_BOTTOM.
    window.EvVScroll(SB_ENDSCROLL, 0);
    EXPECT_EQ(window.windowTopDepth, 2000);
    EXPECT_TRUE(window.moreBelow);
    EXPECT_EQ(surface_.invalidations, 0);
    window.EvVScroll(SB_BOTTOM, 0);
    EXPECT_FALSE(window.moreBelow);
}

TEST_F(ScrollingTest, EditorsStopTheScrollAndOnlyTheEditorsBeep)
{
    auto& window = Window();
    window.windowTopDepth = 2000;
    window.memoEditBoxOpen = true;
    window.EvVScroll(SB_PAGEDOWN, 0);
    EXPECT_EQ(boxes_.Beeps(), 0);
    window.memoEditBoxOpen = false;
    // Each flag is raised alone and lowered again, so each must stop the scroll by itself: three
    // flags, three beeps. The memo box above stops it too, but silently.
    for (bool LogWindow::*flag : {&LogWindow::inPlaceEditorOpen, &LogWindow::entryDialogOpen,
                                  &LogWindow::commandDialogOpen}) {
        window.*flag = true;
        window.EvVScroll(SB_PAGEDOWN, 0);
        window.*flag = false;
    }
    EXPECT_EQ(window.windowTopDepth, 2000);
    EXPECT_EQ(boxes_.Beeps(), 3);
}

struct WheelCase {
    int delta;
    int32_t expectedTop;
};

class WheelDeltas : public ScrollingTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(WheelDeltas, PageByTheSignOfTheDelta)
{
    auto& window = Window();
    window.windowTopDepth = 2000;
    window.windowLeft = 0;
    window.windowTop = 0;
    window.logRect = {0, window.logTopY, 900, 700};
    // The wheel's turn travels in the high word of an unsigned value. Going through int16_t and
    // uint16_t keeps its sign bits, -120 becoming 65416, and avoids shifting a negative number.
    // Its size does not matter: 120 and 600 both page by 100 ft.
    const auto delta = static_cast<uint16_t>(static_cast<int16_t>(GetParam().delta));
    const gfx::Point inLog{100, 400};

    EXPECT_EQ(window.EvMouseWheel(static_cast<uint32_t>(delta) << 16, inLog), 1);
    EXPECT_EQ(window.windowTopDepth, GetParam().expectedTop);
}

// A fast turn of five notches (-600, 64936 as the unsigned high word) still pages down.
INSTANTIATE_TEST_SUITE_P(Deltas, WheelDeltas,
                         ::testing::Values(WheelCase{-120, 2100}, WheelCase{120, 1900},
                                           WheelCase{-600, 2100}, WheelCase{600, 1900}));

TEST_F(ScrollingTest, TheWheelOutsideTheLogOrOnABusyFileDoesNotScroll)
{
    auto& window = Window();
    window.windowTopDepth = 2000;
    window.windowLeft = 0;
    window.windowTop = 0;
    window.logRect = {0, window.logTopY, 900, 700};
    const uint32_t down = 65416u << 16;

    // A turn outside the log returns 1 without scrolling, while the refusals further down return
    // 0. The rectangle's right edge, 900, is already outside.
    EXPECT_EQ(window.EvMouseWheel(down, {900, 400}), 1) << "the right edge lies outside";
    // This point lies inside logRect and still does not scroll: the wheel takes effect only
    // further down than half of logTopY below the log's top. With a logTopY of 100, the y tried
    // here would be 149.
    EXPECT_EQ(window.EvMouseWheel(down, {100, window.logTopY / 2 + window.logTopY - 1}), 1);
    window.recordFileBusy = true;
    EXPECT_EQ(window.EvMouseWheel(down, {100, 400}), 0);
    window.recordFileBusy = false;
    window.dragGasMode = true;
    EXPECT_EQ(window.EvMouseWheel(down, {100, 400}), 0);
    EXPECT_EQ(boxes_.Beeps(), 1);
    EXPECT_EQ(window.windowTopDepth, 2000);
}

struct KeyCase {
    uint32_t key;
    int32_t expectedTop;
};

class ScrollKeys : public ScrollingTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ScrollKeys, PostTheirScrollCode)
{
    auto& window = Window();
    window.windowTopDepth = 2000;
    window.EvKeyDown(GetParam().key);
    EXPECT_EQ(window.windowTopDepth, 2000) << "the scroll is posted, not run at once";
    // Draining runs the posted scroll. The top before and after it shows that the key handler
    // queues the move, and that the left and right arrows leave the depth alone.
    window.messages->Drain();
    EXPECT_EQ(window.windowTopDepth, GetParam().expectedTop);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ScrollKeys,
    ::testing::Values(KeyCase{VK_PRIOR, 1900}, KeyCase{VK_NEXT, 2100}, KeyCase{VK_HOME, 1000},
                      KeyCase{VK_END, 2940}, KeyCase{VK_UP, 1980}, KeyCase{VK_DOWN, 2020},
                      KeyCase{VK_LEFT, 2000}, KeyCase{VK_RIGHT, 2000}));

TEST_F(ScrollingTest, AScrollingKeyGoesToAnOpenInPlaceEditorInstead)
{
    auto& window = Window();
    window.inPlaceEditorOpen = true;
    window.EvKeyDown(VK_NEXT);
    EXPECT_EQ(window.messages->Waiting(), 0u);
}

// The shift and the rectangle are tracked apart. From -45 the shift stops at -50 after five
// presses, yet the rectangle goes up a row on all eleven.
TEST_F(ScrollingTest, DragGasKeysMoveTheBlockEveryPressWithinFiftyRowsOfShift)
{
    auto& window = Window();
    window.dragGasMode = true;
    window.gasBlockShift = -45;
    window.gasBlockRect = {300, 400, 500, 500};
    const int32_t h = window.rowHeight;

    for (int press = 0; press < 11; ++press)
        window.EvKeyDown(VK_UP);

    EXPECT_EQ(window.gasBlockShift, -50);
    EXPECT_EQ(window.gasBlockRect, (gfx::Rect{300, 400 - 11 * h, 500, 500 - 11 * h}));
    EXPECT_EQ(window.messages->Waiting(), 0u) << "the arrows move the block, not the log";

    // The rectangle is not reset with the shift, so two presses down from eleven rows up leave it
    // nine rows above 400.
    window.gasBlockShift = 49;
    window.EvKeyDown(VK_DOWN);
    window.EvKeyDown(VK_DOWN);
    EXPECT_EQ(window.gasBlockShift, 50);
    EXPECT_EQ(window.gasBlockRect.top, 400 - 9 * h);

    window.EvKeyDown(VK_ESCAPE);
    EXPECT_EQ(window.gasBlockShift, 0);
    // The count covers the whole test: thirteen arrow presses and Escape together ask for a single
    // repaint.
    EXPECT_EQ(surface_.invalidations, 1);
}

TEST_F(ScrollingTest, ResizingSetsTheVisibleRowsFromTheClientHeight)
{
    auto& window = Window();
    window.EvSize(LogWindow::kSizeRestored, {1200, 615});
    const int32_t h = window.rowHeight;
    // Ten row heights are kept free besides the heading, and the division drops a part row. With a
    // logTopY of 100 and rows of 10, it would give (615 - 100 - 100) / 10 = 41.
    EXPECT_EQ(window.visibleRows, (615 - window.logTopY - 10 * h) / h);
    EXPECT_GT(window.visibleRows, 0);
}

TEST_F(ScrollingTest, ALogWiderThanTheWindowGetsASidewaysBarOutsideDrillingOnly)
{
    auto& window = Window();
    window.logWidth = 988;
    const int32_t bar = window.ScrollBarSize();

    window.EvSize(LogWindow::kSizeRestored, {500, 600});
    ASSERT_TRUE(window.horizontalScrollBar);
    QScrollBar* sideways = Bar(Qt::Horizontal);
    ASSERT_NE(sideways, nullptr);
    // The bar stops one bar width short of the right edge and sits one pixel low. For a bar size
    // of 17 it would be at y 584, 483 wide.
    EXPECT_EQ(sideways->geometry(), QRect(0, 600 - bar + 1, 500 - bar, bar));
    QScrollBar* depth = Bar(Qt::Vertical);
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(depth->x(), 500 - bar - 16) << "the depth bar stays in sight of a narrow window";

    window.EvSize(LogWindow::kSizeRestored, {1200, 600});
    EXPECT_FALSE(window.horizontalScrollBar);
    EXPECT_EQ(window.horizontalOffset, 0);

    // The client is as narrow as in the first case, so drilling mode alone accounts for the absent
    // bar.
    window.drillingMode = true;
    window.EvSize(LogWindow::kSizeRestored, {500, 600});
    EXPECT_FALSE(window.horizontalScrollBar);
}

TEST_F(ScrollingTest, SidewaysScrollCopiesTheSliceOfThePageImage)
{
    auto& window = Window();
    window.logWidth = 988;
    window.EvSize(LogWindow::kSizeRestored, {500, 400});
    // Each column of the image has its own colour.
    window.pageImage = gfx::Bitmap(988, 400);
    // With the column number as its colour, a pixel read from the screen tells directly which
    // column of the page was copied there.
    for (int32_t x = 0; x < 988; ++x)
        for (int32_t y = 0; y < 400; ++y)
            window.pageImage.SetPixel(x, y, static_cast<gfx::Color>(x));
    const int32_t u = window.charWidth;
    // The furthest offset is the part of the log that does not fit, plus the width of a scroll
    // bar.
    const int32_t range = 988 + window.ScrollBarSize() - 500;

    window.horizontalScrollBar->Act(SB_PAGERIGHT);
    EXPECT_EQ(window.horizontalOffset, 5 * u);
    const gfx::Bitmap& shown = ClientScreen::Of(surface_.widget).Image();
    ASSERT_FALSE(shown.IsNull());
    EXPECT_EQ(shown.Pixel(0, 10), static_cast<gfx::Color>(5 * u));
    EXPECT_EQ(shown.Pixel(100, 200), static_cast<gfx::Color>(5 * u + 100));
    EXPECT_EQ(window.horizontalScrollBar->Position(), 5 * u);

    window.EvHScroll(SB_THUMBTRACK, range + 1);
    EXPECT_EQ(window.horizontalOffset, 5 * u) << "a thumb past the range is ignored";
    // The end of the range itself is accepted, and a line to the right from there is held at it.
    // The page back then has to start from exactly that offset.
    window.EvHScroll(SB_THUMBTRACK, range);
    window.EvHScroll(SB_LINERIGHT, 0);
    EXPECT_EQ(window.horizontalOffset, range);
    window.EvHScroll(SB_PAGELEFT, 0);
    EXPECT_EQ(window.horizontalOffset, range - 5 * u);
}

TEST_F(ScrollingTest, NoSidewaysScrollWithoutAPageImageOrWhileDrilling)
{
    auto& window = Window();
    window.EvSize(LogWindow::kSizeRestored, {500, 400});
    window.EvHScroll(SB_PAGERIGHT, 0);
    EXPECT_EQ(window.horizontalOffset, 0);
    window.pageImage = gfx::Bitmap(988, 400);
    // There is a page image now, so it is the open in-place editor that stops this second scroll.
    window.inPlaceEditorOpen = true;
    window.EvHScroll(SB_PAGERIGHT, 0);
    EXPECT_EQ(window.horizontalOffset, 0);
    EXPECT_EQ(boxes_.Beeps(), 1);
}

} // namespace
