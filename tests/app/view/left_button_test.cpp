// The left button on the log: the hit tests of the drawn items and the x bands, the markers and
// reports found by the colour under the pointer, the trip and connection marks written into the
// records, the drags that a press starts, the popups and the scrolling and zoom jumps.
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>
#include <optional>

#include "support/PackedValue.h"
#include "support/painting/LogViewFixture.h"
#include "platform/ui/KeyboardState.h"
#include "curves/custom/CUSTOMDATA.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/dialogs/Dialog.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "wellfile/records/FixedText.h"
#include "wellfile/records/FormatText.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

// A window on a well from 1000 to 3000 ft in a 1200 x 800 view.
class LeftButtonTest : public LogViewFixture {
protected:
    LeftButtonTest() : LogViewFixture(800) {}

    // With control set, the key counts as held until this call returns, so the handler sees Ctrl
    // down and the next plain click does not. The first argument stays 0 either way: Ctrl reaches
    // the handler through the keyboard state, not through the press's flags.
    void Click(int32_t x, int32_t y, bool control = false)
    {
        std::optional<HeldControlKey> held;
        if (control)
            held.emplace();
        window_->EvLButtonDown(0, {x, y});
    }

    // Reads the whole record file, replaces one record and writes everything back. The index
    // counts from 0 and must lie inside the file. The window is not told: a test that needs the
    // change on the page renders again before it clicks.
    void WriteRecord(int32_t index, const RECORD& record)
    {
        auto records = Records();
        records[static_cast<std::size_t>(index)] = record;
        temp_.WriteRecords<RECORD>("wells/well.dvw", records);
    }
};

// ---- Rectangles and the position slots.

struct EdgeCase {
    gfx::Point point;
    bool inside;
};

// The rectangle is half open: 10 to 29 across and 20 to 39 down are inside, while x 30 and y 40
// already belong to the neighbour. Two rectangles that share an edge therefore never both claim a
// point.
TEST(HitRectangle, LeftAndTopEdgesAreInsideRightAndBottomAreNot)
{
    const gfx::Rect r{10, 20, 30, 40};
    const EdgeCase cases[] = {
        {{10, 20}, true}, {{29, 39}, true}, {{30, 25}, false}, {{15, 40}, false},
        {{9, 25}, false}, {{15, 19}, false},
    };
    for (const EdgeCase& c : cases)
        EXPECT_EQ(RectContains(r, c.point), c.inside) << c.point.x << "," << c.point.y;
}

TEST_F(LeftButtonTest, RateTrackRightEdgeIsARateSlotAndThePixelBeyondTheDepthColumn)
{
    auto& w = Window();
    // A rate track of 23 units: its right edge lies three units into its fifth group.
    const int32_t unit = w.rateUnitWidth;
    w.depthTrackX = w.rateTrackX + 23 * unit;
    for (const int32_t lead : {1, 2}) {
        w.rateTrackLead = lead;
        // Slots of the rate track span five units, so 23 units give slot 4 with three units over.
        // A lead above 1 moves the numbering up by one: the right edge becomes slot 5 and the
        // pixel beyond it slot 6.
        const int32_t extra = lead > 1 ? 1 : 0;
        int32_t offset = -1;
        EXPECT_EQ(w.PositionSlotFromX(w.depthTrackX, offset), 4 + extra) << lead;
        EXPECT_EQ(offset, 3 * unit);
        EXPECT_EQ(w.PositionSlotFromX(w.depthTrackX + 1, offset), 5 + extra) << lead;
        EXPECT_EQ(offset, 0);
    }
}

TEST_F(LeftButtonTest, RightOfTheGasTrackIsAGasSlotUnlessCustomTracksAreLaidOut)
{
    auto& w = Window();
    const int32_t x = w.gasTrackRight + 3 * w.charWidth;
    int32_t offset = 0;
    ChangeDisplayOptions(w, [&](paint::DisplayOptions& o) { o.customTracksOn = false; });
    const int32_t gasSlot = w.PositionSlotFromX(x, offset);
    EXPECT_GE(gasSlot, 14);

    // Custom tracks switched on with none laid out: still the gas track's slot.
    ChangeDisplayOptions(w, [&](paint::DisplayOptions& o) { o.customTracksOn = true; });
    // The switch alone is not enough for a custom track slot; the area must also have a width.
    // With a width of 0 the answer has to equal the one with custom tracks off.
    w.customAreaWidth = 0;
    EXPECT_EQ(w.PositionSlotFromX(x, offset), gasSlot);

    w.customAreaWidth = 300;
    w.customAreaX = w.gasTrackRight + w.charWidth;
    EXPECT_EQ(w.PositionSlotFromX(x, offset), 22);
    // The pointer stands three character widths right of the gas track and the custom area starts
    // one width right of it, which leaves an offset of two.
    EXPECT_EQ(offset, 2 * w.charWidth);
}

TEST_F(LeftButtonTest, NotePositionsStepEveryFiveGasUnits)
{
    auto& w = Window();
    const int32_t left = w.gasTrackX;
    const int32_t g = w.gasCellWidth;
    // Strictly inside the track the slot is 14 plus the distance divided by five cells: 25 cells
    // in gives 14 + 5 = 19. The left edge itself and everything from 30 cells on fall outside the
    // steps and give 20.
    const std::pair<int32_t, int32_t> cases[] = {
        {left, 20},          {left + 1, 14},       {left + 5 * g - 1, 14}, {left + 5 * g, 15},
        {left + 25 * g, 19}, {left + 30 * g - 1, 19}, {left + 30 * g, 20},
    };
    for (const auto& [x, slot] : cases)
        EXPECT_EQ(w.NotePositionFromGasX(x), slot) << x - left;
}

// The index alone cannot tell a maximum in the first record from no gas at all, since both return
// 0. The depth, passed by reference, makes the difference: it is written when a gas is found and
// left as it was otherwise.
TEST(MaxGasRecord, TheFirstOfEqualGasesWinsAndNoGasLeavesTheDepth)
{
    std::array<RECORD, 3> records{};
    for (int i = 0; i < 3; ++i) {
        records[i].depth = 2000 + 2 * i;
        records[i].totalGas = 5;
    }
    int32_t depth = -1;
    EXPECT_EQ(LogWindow::MaxGasRecordIndex(records, depth, 3), 0);
    EXPECT_EQ(depth, 2000);

    records[2].totalGas = 9;
    EXPECT_EQ(LogWindow::MaxGasRecordIndex(records, depth, 3), 2);
    EXPECT_EQ(depth, 2004);

    for (RECORD& r : records)
        r.totalGas = 0;
    // A value that no record carries, so that an untouched depth can be recognised below.
    depth = -1;
    EXPECT_EQ(LogWindow::MaxGasRecordIndex(records, depth, 3), 0);
    EXPECT_EQ(depth, -1);
}

// Both curve tests look at the points next to the pointer's row, not at the line drawn between
// them, so a pointer halfway between two points far apart in x is near neither.
TEST_F(LeftButtonTest, CurvesAreNearWithinAFewPixelsOfTheirPointsAroundThePointer)
{
    auto& w = Window();
    const int32_t top = w.logTopY;
    const int32_t h = w.rowHeight;
    // The offset well: points top down, ended by a point at y 0.
    w.pageHits.offsetCurvePoints = {{100, top + h},     {120, top + 2 * h}, {140, top + 3 * h},
                                    {160, top + 4 * h}, {0, 0},             {300, top + 6 * h}};
    const int32_t y = top + 2 * h + 1; // between the second and the third point
    EXPECT_TRUE(w.IsNearOffsetCurve(123, y));
    EXPECT_TRUE(w.IsNearOffsetCurve(137, y));
    EXPECT_TRUE(w.IsNearOffsetCurve(163, y)); // the third point's neighbour below
    // Ten pixels from both the first point at 100 and the second at 120, which is out of reach of
    // either.
    EXPECT_FALSE(w.IsNearOffsetCurve(110, y));
    EXPECT_FALSE(w.IsNearOffsetCurve(300, top + 6 * h)); // past the end of the list

    // The e-log curve: points 2r and 2r + 1 of screen row r, and the last point of the row above.
    w.pageHits.elogCurvePoints = {{50, 0}, {60, 0}, {70, 0}, {80, 0}, {90, 0}, {100, 0}};
    // One pixel into screen row 1, whose points are 2 and 3 at x 70 and 80; point 1 at x 60 is the
    // last of the row above. The reach is open at both ends: 60 - 3 = 57 and 80 + 5 = 85 are
    // themselves misses.
    const int32_t row1 = top + h + 1;
    EXPECT_TRUE(w.IsNearElogCurve(58, row1));   // point 1, x - 3 < 58
    EXPECT_TRUE(w.IsNearElogCurve(84, row1));   // point 3, < x + 5
    EXPECT_FALSE(w.IsNearElogCurve(57, row1));
    EXPECT_FALSE(w.IsNearElogCurve(85, row1));
    // A page without an e-log curve leaves the list empty, and the test must answer no instead of
    // indexing into it.
    w.pageHits.elogCurvePoints.clear();
    EXPECT_FALSE(w.IsNearElogCurve(60, row1));
}

TEST_F(LeftButtonTest, APressWhileAMemoIsEditedEndsTheEditingAndRepaints)
{
    auto& w = Window();
    w.memoEditBoxOpen = true;
    w.memoDragActive = true;
    // Opening the window may have asked for repaints of its own; counting from zero here leaves
    // the one that the press causes.
    surface_.invalidations = 0;

    Click(w.rateTrackX + 2 * w.charWidth, YForDepth(2040));

    EXPECT_FALSE(w.memoEditBoxOpen);
    EXPECT_FALSE(w.memoDragActive);
    EXPECT_EQ(surface_.invalidations, 1);
    EXPECT_FALSE(w.popupOpen); // the press did nothing else
}

// ---- Markers found by the colour under the pointer.

class MarkerTest : public LeftButtonTest {
protected:
    // A pixel of the red show marker of depth show, as the view painted it.
    std::optional<gfx::Point> RedMarkerPixel(int32_t show)
    {
        // The show list is replaced, not just read: after this call the window knows this single
        // show, and the click that follows is matched against it. The window must be open already.
        // The scan runs row by row from the top of the log, in a strip two row heights wide that
        // ends at the rate track's right edge, and returns the first pure red pixel.
        window_->showDepths.fill(0);
        window_->showDepths[0] = show;
        const gfx::Bitmap screen = Render();
        const int32_t right = window_->depthTrackX;
        for (int32_t y = window_->logTopY + 1; y < window_->logRect.bottom; ++y)
            for (int32_t x = right - 2 * window_->rowHeight; x <= right; ++x)
                if (screen.Pixel(x, y) == gfx::Rgb(255, 0, 0))
                    return gfx::Point{x, y};
        return std::nullopt;
    }
    // The show dialog of the well without shows: its interval dialog cancelled closes both.
    void CancelTheShowDialog()
    {
        dialogs_.Script([](ui::Dialog& d) { d.Press(ui::IDCANCEL); });
    }
    const std::vector<std::string> kShowDialogOpened = {"Show Interval", "DREVANO SHOW REPORT"};
    // A dialog opened with no step queued fails the test.
    ui::ScriptedDialogHost dialogs_;
};

TEST_F(MarkerTest, PureRedOpensTheShowWithTheWindowTopAtThePointer)
{
    Window(2000);
    const auto pixel = RedMarkerPixel(2020);
    ASSERT_TRUE(pixel);
    // The new top is the depth under the pixel clicked, not the show's own depth. The marker is
    // taller than a row, so the two may differ by a few feet, and the expected value is worked out
    // from the pixel.
    const int32_t p = window_->DepthFromY(pixel->y);
    ASSERT_LE(std::abs(p - 2020), 6);

    // The answer must be queued before the click, because the dialogs open and close while the
    // press is being handled.
    CancelTheShowDialog();
    Click(pixel->x, pixel->y);

    EXPECT_EQ(window_->windowTopDepth, p);
    EXPECT_EQ(dialogs_.Captions(), kShowDialogOpened);
}

TEST_F(MarkerTest, OnTheOneInchLogTheTopGoesTenFeetAboveThePointer)
{
    Window(2000);
    window_->CmScaleOneInch();
    ASSERT_EQ(window_->scaleMode, 3);
    const int32_t top = window_->windowTopDepth;
    const auto pixel = RedMarkerPixel(top + 100);
    ASSERT_TRUE(pixel);
    const int32_t p = window_->DepthFromY(pixel->y);
    ASSERT_LE(std::abs(p - (top + 100)), 10);

    CancelTheShowDialog();
    Click(pixel->x, pixel->y);

    // Same press as on the larger scale, but the top lands ten feet higher: a pointer at depth p
    // gives p - 10.
    EXPECT_EQ(window_->windowTopDepth, p - 10);
    EXPECT_EQ(dialogs_.Captions(), kShowDialogOpened);
}

// The WOB scale's words stay whole in front of a show marker's box: a click on them, inside the
// box, finds the show as a click on its red does.
TEST_F(MarkerTest, AClickOnAWordInFrontOfTheMarkersBoxOpensTheShow)
{
    // A colour of its own for the scale, so that its words can be told from the marker's red and
    // from the rest of the page by an exact match.
    constexpr gfx::Color kScaleText = gfx::Rgb(0, 150, 200);
    Window(2000);
    window_->TakeOptions(window_->Options().WithSwitch(LogPainter::kSwitchWob, 1));
    window_->colourTable[colour_item::kWob].colour = kScaleText;
    // A show at each depth in turn until its box holds one of the scale's words.
    std::optional<gfx::Point> word;
    // The loop stops at the first show whose box holds a word, and leaves that show in the
    // window's list with its page as the last one painted. The click below depends on both.
    for (int32_t show = 2010; show <= 2080 && !word; show += 2) {
        window_->showDepths.fill(0);
        window_->showDepths[0] = show;
        const gfx::Bitmap screen = Render();
        const int32_t right = window_->depthTrackX;
        // The box starts inside out, left at the far right and bottom at 0, so that the first red
        // pixel sets all four sides through min and max. If no red is found it stays inverted and
        // the search for a word runs over nothing.
        gfx::Rect box{right, window_->logRect.bottom, right - 2 * window_->rowHeight, 0};
        for (int32_t y = window_->logTopY + 1; y < window_->logRect.bottom; ++y)
            for (int32_t x = right - 2 * window_->rowHeight; x <= right; ++x)
                if (screen.Pixel(x, y) == gfx::Rgb(255, 0, 0))
                    box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                           std::max(box.bottom, y)};
        for (int32_t y = box.top; y < box.bottom && !word; ++y)
            for (int32_t x = box.left; x < box.right && !word; ++x)
                if (screen.Pixel(x, y) == kScaleText)
                    word = gfx::Point{x, y};
    }
    ASSERT_TRUE(word) << "a show marker's box round a word of the WOB scale";

    CancelTheShowDialog();
    Click(word->x, word->y);

    EXPECT_EQ(dialogs_.Captions(), kShowDialogOpened);
}

TEST_F(MarkerTest, APixelOneBitOffRedFindsNoShow)
{
    Window(2000);
    const auto pixel = RedMarkerPixel(2020);
    ASSERT_TRUE(pixel);
    // The screen as shown with one pixel of the marker drawn one bit darker.
    window_->DrawOnClient([&](gfx::Canvas& dc) { dc.SetPixel(pixel->x, pixel->y, gfx::Rgb(254, 0, 0)); });

    Click(pixel->x, pixel->y);

    // The colour must match exactly: 254 instead of 255 in red is no marker. No dialog step is
    // queued either, so a show dialog opening here would fail the test as well.
    EXPECT_EQ(window_->windowTopDepth, 2000);
}

TEST_F(MarkerTest, RedFarFromEveryShowDoesNothing)
{
    Window(2000);
    const auto pixel = RedMarkerPixel(2020);
    ASSERT_TRUE(pixel);
    // Red under the pointer is not enough; a show near the pointer's depth must be in the list
    // too. With the entry moved from 2020 to 2060 the old marker's pixel is forty feet from it.
    window_->showDepths[0] = 2060; // the index moved on; the screen still shows the old marker

    Click(pixel->x, pixel->y);

    EXPECT_EQ(window_->windowTopDepth, 2000);
}

// ---- Trip and connection marks in the records.

struct TripCase {
    const char* name;
    int32_t depth;
    // The event tells the two feet of a record apart: 4 for a trip at the even foot, 5 at the odd
    // one.
    uint16_t event;
};

class TripMarks : public LeftButtonTest, public ::testing::WithParamInterface<TripCase> {};

TEST_P(TripMarks, CtrlClickMarksATripAndASecondClearsIt)
{
    const TripCase& c = GetParam();
    auto& w = Window(2000);
    // Both cases reach the same record: (2040 - 1000) / 2 = 520, and 2041 gives 520 as well by
    // integer division, so record 521 is marked. The lower bound of 5 matters near the start of
    // the well and has no effect at these depths.
    const int32_t index = std::max(5, (c.depth - kStart) / 2) + 1;
    RECORD record = Records()[static_cast<std::size_t>(index)];
    SetFixedText(record.note, "Trip out");
    WriteRecord(index, record);
    const int32_t x = w.gasTrackX + 1;
    const int32_t y = YForDepth(c.depth);

    Click(x, y, true);
    RECORD marked = Records()[static_cast<std::size_t>(index)];
    EXPECT_EQ(marked.rigEvent, c.event);
    // One pixel inside the gas track is the first note step, position 14. The mark sets the
    // position but leaves the note's text alone.
    EXPECT_EQ(marked.notePosition, w.NotePositionFromGasX(x));
    EXPECT_EQ(FixedText(marked.note), "Trip out");

    Click(x, y, true);
    RECORD cleared = Records()[static_cast<std::size_t>(index)];
    EXPECT_EQ(cleared.rigEvent, 0);
    EXPECT_EQ(cleared.notePosition, 0);
    EXPECT_EQ(cleared.note[0], '\0');
    // Clearing writes a terminator over the first character and nothing more, so the rest of the
    // old text is still in the record's bytes after it.
    EXPECT_EQ(std::string(cleared.note + 1, 7), "rip out");
}

INSTANTIATE_TEST_SUITE_P(Depths, TripMarks,
                         ::testing::Values(TripCase{"EvenDepth", 2040, 4},
                                           TripCase{"OddDepth", 2041, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ConnectionCase {
    int32_t depth;
    int32_t markedIndex;
    // 2 for a connection at an even depth, 1 at an odd one.
    uint16_t event;
};

TEST_F(LeftButtonTest, ConnectionMarksTheRecordOfThePointersRowNearTheWellsStart)
{
    auto& w = Window(kStart);
    // i = (p - start) / 2: up to 25 the record after i, from 26 on record i.
    const ConnectionCase cases[] = {
        {1048, 25, 2}, {1050, 26, 2}, {1052, 26, 2}, {1055, 27, 1},
    };
    for (const ConnectionCase& c : cases) {
        const auto before = Records();
        Click(w.depthTrackX, YForDepth(c.depth), true);
        const auto after = Records();
        // The whole file is compared, so a mark that lands on a neighbour or touches a second
        // record fails with that record's number.
        for (std::size_t i = 0; i < after.size(); ++i) {
            const uint16_t expected =
                static_cast<int32_t>(i) == c.markedIndex ? c.event : before[i].rigEvent;
            ASSERT_EQ(after[i].rigEvent, expected) << c.depth << " record " << i;
        }
        // Needed between the cases, not just as a check: 1050 gives i = 25 and so record 26, and
        // 1052 gives i = 26 and the same record. A mark left standing would make the press at 1052
        // a clearing one.
        Click(w.depthTrackX, YForDepth(c.depth), true); // clears it again
        EXPECT_EQ(Records()[static_cast<std::size_t>(c.markedIndex)].rigEvent, 0) << c.depth;
    }
}

// ---- Drags started by the press.

TEST_F(LeftButtonTest, AMemoBoxTwentyFeetBelowThePointerIsTakenTwentyTwoIsNot)
{
    auto& w = Window(2000);
    const int32_t p = 2040;
    const int32_t x = w.descriptionTrackX + 4 * w.charWidth;
    const int32_t y = YForDepth(p);
    for (const auto& [below, taken] : {std::pair{20, true}, std::pair{22, false}}) {
        // Ends the drag that the pass before started, so that the flag read below belongs to this
        // press.
        w.EndMouseDrag();
        w.memos.assign(2, DVMEMO{});
        w.memos[0].depth = p + below;
        SetFixedText(w.memos[0].text, "Top of salt");
        // The box to grab begins five pixels left of and above the pointer, hence the grabOffset
        // of 5 expected below. The pointer lies inside both rectangles in either pass, which
        // leaves the memo's depth to decide.
        w.memos[0].grabRect = {x - 5, y - 5, x + 50, y + 5};
        w.memoHitRects[0] = {x - 5, y - 5, x + 50, y + 20};
        w.memoHitCount = 1;
        w.memoCount = 1;
        w.firstMemoInView = 0;

        Click(x, y, true);

        EXPECT_EQ(w.memoDragActive, taken) << below;
        if (taken) {
            EXPECT_EQ(w.drags.memoAbsoluteIndex, 0);
            EXPECT_EQ(w.drags.grabOffset, 5);
        }
    }
}

TEST_F(LeftButtonTest, CtrlOnTheSlideBandStartsASlideOnTheNextEvenFoot)
{
    auto& w = Window(2000);
    Click(w.rateTrackX + 1, YForDepth(2041), true);
    EXPECT_TRUE(w.drags.slideActive);
    // A press at 2041 is expected to start the slide at 2044, three feet below the pointer.
    EXPECT_EQ(w.drags.slideStartDepth, 2044);
    EXPECT_EQ(w.drags.slidePen.width, 4);
}

TEST_F(LeftButtonTest, AFormationTopIsTakenFromAFootAboveToTwoFeetBelowIt)
{
    auto& w = Window(2000);
    w.tops.assign(1, TOPSEX{});
    w.tops[0].depth = 2040;
    const int32_t x = w.rateTrackX + 2 * w.charWidth;
    for (const auto& [depth, taken] : {std::pair{2038, false}, std::pair{2039, true},
                                       std::pair{2042, true}, std::pair{2043, false}}) {
        // A top line taken in the pass before would otherwise still be flagged when the pointer is
        // out of reach at 2043.
        w.drags.topLineActive = false;
        Click(x, YForDepth(depth));
        EXPECT_EQ(w.drags.topLineActive, taken) << depth;
        if (taken) {
            // The drag starts from the pointer's depth, not from the top's own 2040.
            EXPECT_EQ(w.drags.topDepth, depth);
        }
    }
}

TEST_F(LeftButtonTest, ThePickedAccessoryIsPlacedOnThePointersRecordWithinItsReach)
{
    auto& w = Window(2000);
    w.accessoryBitmapCount = 3;
    w.accessoryPaletteOpen = true;
    const int32_t left = w.lithologyTrackX;
    const int32_t index = (2040 - kStart) / 2 + 1;
    for (const auto& [dx, offset] : {std::pair{30, 30}, std::pair{10 * w.lithCellWidth - 1, 82}}) {
        // Each placement without Ctrl sets the pick back to -1, so it is chosen anew for every
        // click.
        w.accessoryPick = 2;
        Click(left + dx, YForDepth(2040));
        const RECORD placed = Records()[static_cast<std::size_t>(index)];
        EXPECT_EQ(Value(placed.accessoryIndex), 2);
        // The offset follows the pointer up to 82 and stops there. Where ten lithology cells are
        // narrower than that, the second click stays below the cap and its own distance is
        // expected.
        EXPECT_EQ(Value(placed.accessoryOffset), std::min(offset, dx)) << dx;
        EXPECT_EQ(w.accessoryPick, -1); // placed without Ctrl: the pick ends
    }
}

// ---- Scrolling and the zoom box.

TEST_F(LeftButtonTest, AClickARowAndAHalfBelowTheLogPagesDownHalfARowDoesNothing)
{
    auto& w = Window(2000);
    const int32_t x = w.descriptionTrackX + 4 * w.charWidth;
    Click(x, w.logRect.bottom + w.rowHeight / 2);
    // Paging is carried by the message queue, so the top changes when the queue is drained.
    // Draining after the first click as well proves that nothing was posted, not merely that
    // nothing had run yet.
    w.messages->Drain();
    EXPECT_EQ(w.windowTopDepth, 2000);

    Click(x, w.logRect.bottom + 3 * w.rowHeight / 2);
    w.messages->Drain();
    EXPECT_GT(w.windowTopDepth, 2000);
}

TEST_F(LeftButtonTest, TheZoomBoxMovesTheTopInProportionWithinTheWell)
{
    auto& w = Window(2000);
    // The top is the start plus the pointer's share of the well's 2000 feet: 70 of 700 pixels
    // gives 1000 + 200 = 1200. At 699 the share would give 2997, but the top is held at 2900.
    const std::pair<int32_t, int32_t> cases[] = {{350, 2000}, {70, 1200}, {0, 1000}, {699, 2900}};
    for (const auto& [y, top] : cases) {
        // None of the expected tops is 1500, so a press that does nothing fails in every case.
        w.windowTopDepth = 1500;
        // Every paint places the zoom box again; this one is 700 pixels high.
        w.zoomViewShown = true;
        w.zoomBox = {1100, 0, 1190, 700};
        Click(1150, y);
        EXPECT_EQ(w.windowTopDepth, top) << y;
    }
}

// ---- Popups.

TEST(LithologyDescription, ItemsInWordsAndBriefly)
{
    LogWindow w(ui::MessageQueue::Delivery::Manual);
    struct Case {
        const char* text;
        bool brief;
        const char* words;
    };
    // The last digit of a percentage can carry a kind: 42sh reads as 40 percent, and the 2 makes
    // the shale sandy. The brief form keeps the 40 and drops the kind. Parts need not add up to
    // 100, as the last case shows.
    const Case cases[] = {
        {"42sh,60ss", false, "40% sandy shale, 60% sandstone"},
        {"42sh,60ss", true, "40% SH, 60% SS"},
        {"100bl", false, "100% blank"},
        {"100~sh", false, "100% fractured shale"},
        {"50ls,30sh", false, "50% limestone, 30% shale"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(w.DescribeLithology(c.text, c.brief), c.words) << c.text;
}

TEST(ShowQuality, FluorescenceCutAndPorosityInWords)
{
    RECORD r{};
    r.fluorPercent = 40;
    r.fluorQuality = 'f';
    r.cutCode = 't';
    r.porosityCode = 'g';
    EXPECT_EQ(LogWindow::DescribeShowQuality(r), "40%  fair fluor\n trace cut\n good por");
    // The quality letter stays at f; a percentage of 0 alone is enough for the answer to be no
    // fluorescence.
    r.fluorPercent = 0;
    r.cutCode = 0;
    r.porosityCode = 0;
    EXPECT_EQ(LogWindow::DescribeShowQuality(r), " No fluor\n No cut\n No visible por ");
}

class PopupTest : public LeftButtonTest {
protected:
    // The record drawn in the row under y, as the page handed it to the mouse: the window's
    // record after the one at the row's top edge.
    RECORD& RowRecord(int32_t y)
    {
        const auto row = static_cast<std::size_t>((y - window_->logTopY) / window_->rowHeight);
        // Returned by reference, so a test can change the values a popup reads without writing the
        // file or painting again.
        return window_->pageHits.rowRecords[row + 1];
    }
};

TEST_F(PopupTest, GasAsPercentOfItsTestIsCappedAtAHundred)
{
    auto& w = Window(2000);
    w.wellSettings.chromatographPercent = 1;
    const int32_t y = YForDepth(2040);
    // Taken back from the depth of the record on the page, one record every two feet from the
    // start, so that the file's record and the row clicked are the same one.
    const int32_t index = (RowRecord(y).depth - kStart) / 2;
    RECORD r = Records()[static_cast<std::size_t>(index)];
    // 250 over a factor of 2 is 125 percent, shown as 100.00. The ppm figure is 250 times 100 and
    // is not capped. For C2 the factor of 0.5 counts as 1, so 10 stays 10.00 percent and does not
    // become 20.
    r.c1 = 250;
    r.gasTestFactors[0] = 2;
    r.c2 = 10;
    r.gasTestFactors[1] = 0.5f; // a response of 1 or less counts as 1
    WriteRecord(index, r);
    // The record was changed in the file behind the window; the page has to be painted again
    // before the popup can show the new gases.
    Render();

    Click(w.gasTrackX + 3 * w.charWidth, y);

    EXPECT_TRUE(w.popupOpen);
    EXPECT_NE(w.popup.text.find("\n C1=100.00 %   25000 ppm"), std::string::npos) << w.popup.text;
    EXPECT_NE(w.popup.text.find("\n C2=10.00 %   1000 ppm"), std::string::npos) << w.popup.text;
    EXPECT_EQ(w.popup.place.left, w.gasTrackX + 3 * w.charWidth);
    EXPECT_EQ(w.popup.place.Width(), 200);
}

TEST_F(PopupTest, APopupByTheRightEdgeMovesInToShowWhole)
{
    auto& w = Window(2000);
    const int32_t y = YForDepth(2040);
    // The gas track may run past the window's edge, so the smaller of the two keeps the click both
    // on the track and in view.
    const int32_t right = std::min(w.clientSize.cx, w.gasTrackRight) - 4;
    ASSERT_GT(right, w.gasTrackX);

    Click(right, y);

    ASSERT_TRUE(w.popupOpen);
    EXPECT_LE(w.popup.place.right, w.clientSize.cx);
    EXPECT_GT(w.popup.place.Width(), 100);
    const QLabel* shown = view_->findChild<QLabel*>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(view_->rect().contains(shown->geometry())) << "nothing of the popup cut off";
}

TEST_F(PopupTest, RatesInFeetPerHourForEveryRateAboveZero)
{
    auto& w = Window(2000);
    const int32_t y = YForDepth(2040);
    RECORD& r = RowRecord(y);
    r.drillRateShallowFoot = 0.05f;
    r.drillRateDeepFoot = 0;
    r.drillRateTwoFoot = 2;

    Click(w.rateTrackX + 2 * w.charWidth, y);

    // Feet per hour is 60 divided by the minutes per foot: 0.05 gives 1200 and 2 gives 30. A rate
    // of 0 has no such value and prints a dash.
    const std::string expected = FormatText("  %d to %d\n  Min/Ft    Ft/Hr\n", r.depth - 2, r.depth) +
                                 "  0.05      1200.00\n  0.00      -\n     2 Ft Avg\n"
                                 "  2.00      30.00";
    EXPECT_EQ(w.popup.text, expected) << "no gamma line without a gamma curve";
    EXPECT_GE(w.popup.place.Height(), 100);
}

// Every line of a popup shows whole, its last clear of the border: the rows of pixels just
// above the bottom border are the popup's background.
TEST_F(PopupTest, ThePopupsLastLineStandsClearOfItsBorder)
{
    auto& w = Window(2000);
    const int32_t y = YForDepth(2040);
    RECORD& r = RowRecord(y);
    r.drillRateShallowFoot = 1.5f;
    r.drillRateDeepFoot = 2.5f;
    r.drillRateTwoFoot = 2;
    for (const int32_t x : {w.rateTrackX + 2 * w.charWidth, w.gasTrackX + 3 * w.charWidth}) {
        Click(x, y);
        ASSERT_TRUE(w.popupOpen);
        QLabel* shown = view_->findChild<QLabel*>();
        ASSERT_NE(shown, nullptr);
        const QImage image = shown->grab().toImage();
        // A pixel just inside the top border, halfway across, stands for the background that the
        // bottom rows are compared with.
        const QRgb background = image.pixel(image.width() / 2, shown->frameWidth());
        // The last row inside the bottom border. The loop checks it and the three rows above it,
        // leaving out the frame at both sides.
        const int bottom = image.height() - 1 - shown->frameWidth();
        for (int row = bottom - 3; row <= bottom; ++row) {
            for (int x = shown->frameWidth(); x < image.width() - shown->frameWidth(); ++x)
                ASSERT_EQ(image.pixel(x, row), background) << w.popup.text << " row " << row;
        }
        Click(x, y); // the next press hides it
    }
}

TEST_F(PopupTest, TheNextPressHidesThePopup)
{
    auto& w = Window(2000);
    const int32_t y = YForDepth(2040);
    Click(w.rateTrackX + 2 * w.charWidth, y);
    ASSERT_TRUE(w.popupOpen);

    // Just below the log no row values are shown, so the press closes the popup without opening
    // another in its place.
    Click(w.rateTrackX + 2 * w.charWidth, w.logRect.bottom + 2);

    EXPECT_FALSE(w.popupOpen);
    EXPECT_TRUE(w.popup.text.empty());
}

// A press on a memo's text shows no row values over it, and a pop-up shown goes when the
// pointer leaves the log.
TEST_F(PopupTest, NoPopupOverAMemoAndNoneLeftWhenThePointerLeaves)
{
    auto& w = Window(2000);
    const int32_t x = w.rateTrackX + 2 * w.charWidth;
    const int32_t y = YForDepth(2040);
    w.memos.assign(2, DVMEMO{});
    w.memos[0].depth = 2030;
    SetFixedText(w.memos[0].text, "Circ btms up");
    // The memo's text surrounds the point of the first click. The second click, at 2080, lies
    // outside it and shows the row's values as usual.
    w.memos[0].textRect = {x - 10, y - 10, x + 80, y + 10};
    w.memoCount = 1;
    w.firstMemoInView = 0;

    Click(x, y);
    EXPECT_FALSE(w.popupOpen) << w.popup.text;

    Click(x, YForDepth(2080));
    ASSERT_TRUE(w.popupOpen);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(view_.get(), &leave);
    EXPECT_FALSE(w.popupOpen);
    const QLabel* shown = view_->findChild<QLabel*>();
    // Either way of taking the popup down is accepted here, deleting the label or hiding it.
    EXPECT_TRUE(shown == nullptr || !shown->isVisible());
}

TEST_F(PopupTest, EscapeTakesThePopupOffTheLog)
{
    auto& w = Window(2000);
    Click(w.rateTrackX + 2 * w.charWidth, YForDepth(2040));
    // The pointer is fetched before the key is sent and used again after it, so Escape has to hide
    // the label and not delete it.
    const QLabel* shown = view_->findChild<QLabel*>();
    ASSERT_TRUE(w.popupOpen);
    ASSERT_TRUE(shown != nullptr && !shown->isHidden());

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(view_.get(), &escape);

    EXPECT_FALSE(w.popupOpen);
    EXPECT_TRUE(shown->isHidden()) << "no pop-up left standing once it is forgotten";
}

TEST_F(PopupTest, CustomTrackRatioWithoutC3ShowsADash)
{
    auto& w = Window(2000);
    w.screenCustomData = std::make_unique<CUSTOMDATA>(w, w.PageGeometry(), 0);
    CUSTOMDATA::TrackEntry& track = w.screenCustomData->tracks[0];
    track.curveIds = {25, 26, 0, 0, 0, 0};
    const int32_t row = 20;
    RECORD& r = w.pageHits.rowRecords[row];
    r.ic4 = 1;
    r.nc4 = -1;
    // Rows are two feet apart, so row 20 stands forty feet below the window's top.
    const int32_t depth = w.windowTopDepth + 2 * row;
    // The lower half of the row that draws the record, the foot at the record's depth.
    const int32_t y = w.pageHits.firstRowY + row * w.pageHits.rowHeight - 1;

    ASSERT_EQ(w.ShowCustomTrackValues(depth, 900, y), 1);
    // Reading the last box of an empty list would be undefined, so the test stops here if none was
    // shown.
    ASSERT_FALSE(boxes_.Boxes().empty());
    EXPECT_EQ(boxes_.Boxes().back().caption, "View Data");
    EXPECT_NE(boxes_.Boxes().back().text.find("CRAT =-  \n"), std::string::npos);

    // The signs are dropped before the ratio is formed: (1 + 1) / 4 = 0.50. With them kept, 1 and
    // -1 would cancel to 0. Without C3 the division has no result, hence the dash above.
    r.c3 = -4;
    w.ShowCustomTrackValues(depth, 900, y);
    EXPECT_NE(boxes_.Boxes().back().text.find("CRAT =0.50  \n"), std::string::npos)
        << boxes_.Boxes().back().text;

    // While the layout is being edited the same press reports 0, meaning that no values were shown
    // for it.
    w.screenCustomData->layoutBeingEdited = true;
    EXPECT_EQ(w.ShowCustomTrackValues(depth, 900, y), 0);
}

} // namespace
