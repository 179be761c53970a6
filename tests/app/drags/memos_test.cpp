// Memos placed on the log (the memo band, the memo editor, AddMemo and its copy to the
// horizontal view), the offset well's comparison texts and the reports' backup copy.
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPlainTextEdit>
#include <cstring>

#include "app/drags/DragFixture.h"
#include "common/RemoveLineBreaks.h"
#include "app/view/DepthComparisons.h"
#include "app/view/MemoHitTests.h"
#include "platform/sys/FileWrite.h"
#include "entry/memos/MemoEdit.h"
#include "platform/gfx/QtMapping.h"
#include "support/PackedValue.h"
#include "wellfile/companions/HTEXTEX.h"
#include "wellfile/records/FixedText.h"

namespace drags_test {
namespace {

// The tests work a LogWindow through direct calls such as AddMemo and OpenMemoEditor, or through
// presses, moves and releases as a user makes them. What was kept is then mostly judged from the
// record files read back, not from the call's result. MemoPlacement holds the reading helpers, and
// MemoBand builds on it with a window whose memo notes are switched on, for the band and its
// editor. A window must be made before MemoX or a mouse step is used. The last tests check text
// functions by exact strings and the backup by file contents.
class MemoPlacement : public DragFixture {
protected:
    std::vector<DVMEMO> StoredMemos() const { return temp_.ReadRecords<DVMEMO>("wells/well.mem"); }

    // The stored memo with the text; fails the test when there is none.
    DVMEMO StoredMemo(std::string_view text) const
    {
        // The first match is returned, so a test needs a text that no other stored memo has.
        for (const DVMEMO& memo : StoredMemos())
            if (FixedText(memo.text) == text)
                return memo;
        // ADD_FAILURE does not leave the function, so a zeroed memo goes back and the caller's own
        // checks still run.
        ADD_FAILURE() << "no memo \"" << text << "\"";
        return {};
    }

    int32_t MemoX() const { return window_->descriptionTrackX + 4 * window_->charWidth; }
};

TEST_F(MemoPlacement, AnEditorInTheLastRowLandsOnTheCurrentDepth)
{
    auto& w = Window(2000);
    // The last row the page drew: the one above the bottom of the drawn rows.
    const int32_t lastRowY = w.visibleBottomY - w.rowHeight / 2;

    // With a depth of 0 the memo's depth comes from y; the tests that pass 2040 give y as 0
    // instead.
    EXPECT_EQ(w.AddMemo("Bit trip", MemoX(), lastRowY, 0), 1);

    EXPECT_EQ(Value(StoredMemo("Bit trip").depth), kEnd);
}

TEST_F(MemoPlacement, AnEditorInTheFirstRowsLandsNoShallowerThanTwelveFeetBelowTheStart)
{
    auto& w = Window(kStart);

    EXPECT_EQ(w.AddMemo("Spud", MemoX(), w.logTopY + 1, 0), 1);

    // The editor's y is one pixel into the first row at 1000 ft, yet the memo is stored at 1012.
    EXPECT_EQ(Value(StoredMemo("Spud").depth), kStart + 12);
}

TEST_F(MemoPlacement, TildeAndGreaterThanAreTakenOffAndCopyTheMemoToTheHorizontalView)
{
    auto& w = Window(2000);

    EXPECT_EQ(w.AddMemo("~>Top of salt", MemoX(), 0, 2040), 1);

    // The lookup is by the bare text, so it also proves that both marks were taken off before
    // storing.
    const DVMEMO memo = StoredMemo("Top of salt");
    EXPECT_EQ(Value(memo.depth), 2040);
    EXPECT_EQ(memo.oneInch, 1);
    // This comes from the tilde: with the greater-than sign alone, as in the next test, oneInch is
    // still 1 but onHorizontal stays 0.
    EXPECT_EQ(memo.onHorizontal, 1);
    const auto horizontal = temp_.ReadRecords<HTEXTEX>("wells/well.hxt");
    // An assertion, because horizontal[0] below must not be read from an empty list.
    ASSERT_EQ(horizontal.size(), 1u);
    EXPECT_EQ(FixedText(horizontal[0].text), "Top of salt");
    EXPECT_EQ(Value(horizontal[0].depth), 2040);
    EXPECT_EQ(horizontal[0].drawRectangle, 1);
    EXPECT_EQ(horizontal[0].transparentText, 1);
}

TEST_F(MemoPlacement, GreaterThanAloneShowsTheMemoOnTheCoarseLogsOnly)
{
    auto& w = Window(2000);

    w.AddMemo(">Casing point", MemoX(), 0, 2040);

    const DVMEMO memo = StoredMemo("Casing point");
    EXPECT_EQ(memo.oneInch, 1);
    EXPECT_EQ(memo.onHorizontal, 0);
    EXPECT_FALSE(temp_.Exists("wells/well.hxt"));
}

TEST_F(MemoPlacement, ACopyToTheHorizontalViewLosesItsTildeAndAnEmptyTextAddsNothing)
{
    auto& w = Window(2000);
    // Called directly, without AddMemo before it, so the tilde has to be removed here as well.
    EXPECT_EQ(w.AddHorizontalMemo("~Kick off point", 2100, false), 1);
    const auto horizontal = temp_.ReadRecords<HTEXTEX>("wells/well.hxt");
    ASSERT_EQ(horizontal.size(), 1u);
    EXPECT_EQ(FixedText(horizontal[0].text), "Kick off point");
    // The result tells the two cases apart: 1 for a text that was added, 0 for an empty one.
    EXPECT_EQ(w.AddHorizontalMemo("", 2100, false), 0);
}

TEST_F(MemoPlacement, AConnectionGasMemoUnderProfile141WithTheInRecordOptionSitsAtSlot19)
{
    auto& w = Window(2000);
    w.siteProfile = 141;
    w.connectionGasInRecord = true;

    // The x lies ten gas cells left of the gas track's right edge, not in the description track as
    // MemoX does.
    w.AddMemo("CG =12", w.gasTrackRight - 10 * w.gasCellWidth, 0, 2040, false, true);

    const DVMEMO memo = StoredMemo("CG =12");
    EXPECT_EQ(Value(memo.slot), 19);
    EXPECT_EQ(memo.oneInch, 1);
    EXPECT_EQ(memo.rectangle, 1);
}

TEST_F(MemoPlacement, AConnectionClickUnderProfile110AddsTheMemoOfTheLargestGas)
{
    auto& w = Window(2000);
    w.siteProfile = 110;
    w.wellSettings.memoOnConnectionClick = 1;
    RECORD record = RecordAt(2040);
    // The memo shows whole units with the fraction cut off: 37.9 gives "CG 37u", where rounding
    // would give 38.
    record.totalGas = 37.9f;
    WriteRecord(record);

    Press(w.depthTrackX, YForDepth(2040), true);

    const DVMEMO memo = StoredMemo("CG 37u");
    EXPECT_EQ(Value(memo.depth), 2040);
}

TEST_F(MemoPlacement, ANewMemoTakesTheNoteTemplatesLookAndTheSlotOfItsX)
{
    auto& w = Window(2000);
    DVMEMO templ{};
    templ.textColor = gfx::Rgb(0, 0, 200);
    templ.backColor = gfx::Rgb(255, 255, 200);
    templ.fontSize = 3;
    templ.transparent = 0;
    templ.rectangle = 0;
    w.defaultNoteMemo = templ;
    const int32_t x = MemoX();

    w.AddMemo("Lost returns", x, 0, 2040);

    const DVMEMO memo = StoredMemo("Lost returns");
    int32_t fine = 0;
    // The expected slot is worked out from the same x, so the test follows the window's layout.
    // The call also fills fine, which the next check reads, so these two lines must keep their
    // order.
    EXPECT_EQ(Value(memo.slot), w.PositionSlotFromX(x, fine));
    EXPECT_EQ(Value(memo.slotOffset), fine);
    EXPECT_EQ(Value(memo.textColor), gfx::Rgb(0, 0, 200));
    EXPECT_EQ(Value(memo.backColor), gfx::Rgb(255, 255, 200));
    EXPECT_EQ(Value(memo.fontSize), 3);
    EXPECT_EQ(memo.transparent, 0);
    // The template leaves visible at zero, so the 1 is set when the memo is added and is not taken
    // from the template.
    EXPECT_EQ(memo.visible, 1);
}

TEST_F(MemoPlacement, ACtrlDraggedMemoLandsWhereItsBoxWasLetGo)
{
    // The first case moves nothing, so the memo must stay where it was; the others go left and
    // down, then right and up.
    for (const gfx::Point by : {gfx::Point{0, 0}, gfx::Point{-150, 120}, gfx::Point{90, -60}}) {
        SCOPED_TRACE(testing::Message() << by.x << "," << by.y);
        (void)sys::DeleteFile(WellPath("well.mem"));
        auto& w = Window(2000);
        w.TakeOptions(w.Options().WithSwitch(LogPainter::kSwitchMemoNotes, 1));
        ASSERT_EQ(w.AddMemo("Circ btms up", MemoX(), 0, 2040), 1);
        // Gives an empty rectangle when the memo is not loaded, and the width check after the
        // first Render then ends the test.
        const auto boxOf = [&w]() -> gfx::Rect {
            for (const DVMEMO& memo : w.memos)
                if (FixedText(memo.text) == "Circ btms up")
                    return memo_hits::FromStored(memo.textRect);
            return {};
        };
        Render();
        const gfx::Rect before = boxOf();
        ASSERT_GT(before.Width(), 0);
        // Taken well inside its grab band, as a logger takes it.
        const gfx::Point grab{before.left + 17, before.top + 7};

        Press(grab.x, grab.y, true);
        ASSERT_TRUE(w.memoDragActive);
        // Halfway first, so the drag passes through a point that is not its end.
        Move(grab.x + by.x / 2, grab.y + by.y / 2);
        Move(grab.x + by.x, grab.y + by.y);
        Release(grab.x + by.x, grab.y + by.y);
        Render();

        const gfx::Rect after = boxOf();
        // Places are whole slot steps and whole records: a letter across, half a row down.
        EXPECT_NEAR(after.left, before.left + by.x, w.charWidth);
        EXPECT_NEAR(after.top, before.top + by.y, w.rowHeight / 2);
    }
}

// ---- The memo band.

class MemoBand : public MemoPlacement {
protected:
    LogWindow& BandWindow()
    {
        auto& w = Window(2000);
        w.TakeOptions(w.Options().WithSwitch(LogPainter::kSwitchMemoNotes, 1));
        // EXPECT and not ASSERT, since a function that returns a value cannot use ASSERT. The well
        // has memos of its own, so tests count stored memos before and after.
        EXPECT_GT(w.memoCount, 0);
        return w;
    }
};

TEST_F(MemoBand, DraggedUpAndLeftOfItsAnchorTheBandEndsWithoutAnEditor)
{
    auto& w = BandWindow();
    const int32_t x = MemoX();
    const int32_t y = YForDepth(2040);
    Press(x, y, true);
    ASSERT_TRUE(w.rubberBandActive);

    // First right and down, so that a band is drawn; the next move crosses the anchor and leaves
    // both its width and height at -20.
    Move(x + 60, y + 30);
    EXPECT_FALSE(Drawn().IsNull());
    Move(x - 20, y - 20);
    Release(x - 20, y - 20);

    EXPECT_FALSE(w.rubberBandActive);
    EXPECT_EQ(w.memoEditor, nullptr);
    EXPECT_FALSE(w.memoEditBoxOpen);
}

TEST_F(MemoBand, ReleasedTheBandOpensTheMemoEditorOverIt)
{
    auto& w = BandWindow();
    const int32_t x = MemoX();
    const int32_t y = YForDepth(2040);
    Press(x, y, true);
    Move(x + 60, y + 30);
    Move(x + 150, y + 40);

    Release(x + 150, y + 40);

    EXPECT_FALSE(w.rubberBandActive);
    ASSERT_NE(w.memoEditor, nullptr);
    // The place is the band itself, from press to release: at 150 pixels it is wider than the
    // least width of 100, so nothing is added.
    EXPECT_EQ(w.memoEditor->Place(), (gfx::Rect{x, y, x + 150, y + 40}));
    EXPECT_TRUE(w.memoEditor->Shown());
    EXPECT_TRUE(w.memoEditor->Text().empty());
    EXPECT_TRUE(w.memoEditBoxOpen);

    // The next press on the log ends the editing without saving.
    Press(x, y);
    EXPECT_EQ(w.memoEditor, nullptr);
    EXPECT_FALSE(w.memoEditBoxOpen);
}

TEST_F(MemoBand, AReleaseWithoutAMoveOpensNothing)
{
    auto& w = BandWindow();
    Press(MemoX(), YForDepth(2040), true);
    // The press alone starts the band, so the release below ends one that is active but has no
    // size.
    ASSERT_TRUE(w.rubberBandActive);

    Release(MemoX(), YForDepth(2040));

    EXPECT_EQ(w.memoEditor, nullptr);
    EXPECT_FALSE(w.memoEditBoxOpen);
}

// A Ctrl+drag straight down the rate track draws a band with no width: it opens no editor,
// leaves nothing on the log and gives the keys and the wheel back to the log, pressed, moved
// and released through the log view as the mouse does it.
TEST_F(MemoBand, ACtrlDragStraightDownLeavesNoBoxAndTheLogScrollsAgain)
{
    auto& w = BandWindow();
    const QPoint anchor(w.rateTrackX + 3 * w.charWidth, YForDepth(2040));
    // As wide as the narrowest editor and as high as the drag, so a box left behind would fall
    // within the pixels compared below.
    const gfx::Rect band{anchor.x(), anchor.y(), anchor.x() + 100, anchor.y() + 100};
    const gfx::Bitmap before = Render();
    {
        // Ctrl counts as held until this block closes, so the Home key and the wheel further down
        // are sent without it.
        HeldControlKey control;
        QMouseEvent press(QEvent::MouseButtonPress, anchor, view_->mapToGlobal(anchor),
                          Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
        // sendEvent delivers at once and does not take the event over, so an event on the stack
        // will do.
        QCoreApplication::sendEvent(view_.get(), &press);
        ASSERT_TRUE(w.rubberBandActive);
        for (int down = 20; down <= 100; down += 20) {
            const QPoint at = anchor + QPoint(0, down);
            QMouseEvent move(QEvent::MouseMove, at, view_->mapToGlobal(at), Qt::NoButton,
                             Qt::LeftButton, Qt::ControlModifier);
            QCoreApplication::sendEvent(view_.get(), &move);
        }
        const QPoint end = anchor + QPoint(0, 100);
        // In a release the buttons still held no longer include the one let go, hence NoButton
        // after LeftButton.
        QMouseEvent release(QEvent::MouseButtonRelease, end, view_->mapToGlobal(end),
                            Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
        QCoreApplication::sendEvent(view_.get(), &release);
    }

    EXPECT_FALSE(w.rubberBandActive);
    EXPECT_EQ(w.memoEditor, nullptr);
    EXPECT_FALSE(w.memoEditBoxOpen);
    EXPECT_FALSE(w.drags.surface.has_value());
    const gfx::Bitmap after = Render();
    // 100 by 100 pixels are compared, and ASSERT stops at the first that differs instead of
    // reporting up to 10,000 failures.
    for (int32_t y = band.top; y < band.bottom; ++y)
        for (int32_t x = band.left; x < band.right; ++x)
            ASSERT_EQ(after.Pixel(x, y), before.Pixel(x, y)) << x << "," << y;

    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
    QCoreApplication::sendEvent(view_.get(), &home);
    // Runs the messages still waiting before the top depth is read.
    w.messages->Drain();
    EXPECT_EQ(w.windowTopDepth, kStart);

    const QPointF inLog(anchor);
    const QPointF global(anchor.x() + w.windowLeft, anchor.y() + w.windowTop + w.logTopY / 2);
    // An angle of -120 is one notch towards the user. It follows Home because the check needs the
    // top to start from kStart.
    QWheelEvent wheel(inLog, global, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view_.get(), &wheel);
    EXPECT_GT(w.windowTopDepth, kStart);
}

TEST_F(MemoBand, TheEditorIsAtLeastAHundredPixelsWideAndSelectsItsText)
{
    auto& w = BandWindow();

    w.OpenMemoEditor({10, 20, 40, 60}, "Top of salt");

    ASSERT_NE(w.memoEditor, nullptr);
    // The rectangle asked for is 30 wide, so its right edge moves from 40 to 10 + 100 = 110; the
    // height of 40 stays.
    EXPECT_EQ(w.memoEditor->Place(), (gfx::Rect{10, 20, 110, 60}));
    EXPECT_TRUE(w.memoEditor->WholeTextSelected());
    EXPECT_TRUE(w.memoEditor->HasFocus());
    EXPECT_EQ(w.memoEditor->TextLimit(), 500);
    EXPECT_FALSE(w.memoEditor->UpperCase());
    w.siteProfile = 21;
    // Opened again after the profile changes, and the new editor takes the place of the one still
    // open.
    w.OpenMemoEditor({10, 20, 40, 60});
    EXPECT_TRUE(w.memoEditor->UpperCase());
    w.EndMouseDrag();
    EXPECT_EQ(w.memoEditor, nullptr);
}

TEST_F(MemoBand, EscapeInTheEditorClosesItAndAddsNothing)
{
    auto& w = BandWindow();
    const auto before = StoredMemos().size();
    const int32_t y = YForDepth(2040);
    w.OpenMemoEditor({MemoX(), y, MemoX() + 150, y + 40});
    w.memoEditor->SetText("Never kept");

    // The editor is gone from the window when this returns, so nothing may be called on
    // w.memoEditor afterwards.
    w.memoEditor->EvKeyDown(ui::VK_ESCAPE, 1, 0);

    EXPECT_EQ(w.memoEditor, nullptr);
    EXPECT_FALSE(w.memoEditBoxOpen);
    EXPECT_EQ(StoredMemos().size(), before);
}

// A click on the log away from the editor never drops typed text without a word: the logger
// keeps it (stored as with Ctrl+Enter) or drops it; an untouched editor just closes.
TEST_F(MemoBand, AClickAwayAsksWhetherToKeepTypedText)
{
    auto& w = BandWindow();
    const int32_t y = YForDepth(2040);
    for (const int answer : {ui::IDNO, ui::IDYES}) {
        SCOPED_TRACE(answer);
        boxes_.Clear();
        // The box of the editor closed before goes with the deferred deletes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto before = StoredMemos().size();
        w.OpenMemoEditor({MemoX(), y, MemoX() + 150, y + 40});
        // findChild could also return a closed editor's box that is still waiting for deletion,
        // which is why the deferred deletes are run first.
        auto* box = view_->findChild<QPlainTextEdit*>();
        ASSERT_NE(box, nullptr);
        box->setPlainText("Connection gas");
        // The answer is queued beforehand, since the question comes up while the press below is
        // being handled.
        boxes_.Answer(answer);

        Press(MemoX() + 300, y + 200);

        EXPECT_EQ(w.memoEditor, nullptr);
        ASSERT_EQ(boxes_.Boxes().size(), 1u);
        EXPECT_EQ(boxes_.Boxes()[0].text, "Keep the memo you typed?\nYes keeps it, No drops it.");
        EXPECT_EQ(StoredMemos().size(), before + (answer == ui::IDYES ? 1 : 0));
    }
    // The call is itself the check: it fails the test unless the Yes pass stored the memo.
    StoredMemo("Connection gas");

    boxes_.Clear();
    // Text handed over on opening does not count as typed, so the click closes the editor without
    // a question.
    w.OpenMemoEditor({MemoX(), y, MemoX() + 150, y + 40}, "Untouched");
    Press(MemoX() + 300, y + 200);
    EXPECT_EQ(w.memoEditor, nullptr);
    EXPECT_TRUE(boxes_.Boxes().empty()) << "nothing typed, nothing asked";
}

TEST_F(MemoBand, CtrlEnterInTheEditorAddsTheMemoAtTheDepthUnderItsTopEdge)
{
    auto& w = BandWindow();
    const int32_t y = YForDepth(2040);
    w.OpenMemoEditor({MemoX(), y, MemoX() + 150, y + 40});
    w.memoEditor->SetText("Trip gas");

    // Enter alone is a new line of the box.
    w.memoEditor->EvKeyDown(ui::VK_RETURN, 1, 0);
    ASSERT_NE(w.memoEditor, nullptr);
    {
        // The key call carries no modifiers, so this object is all that tells Ctrl+Enter from the
        // Enter before it.
        HeldControlKey control;
        w.memoEditor->EvKeyDown(ui::VK_RETURN, 1, 0);
    }

    EXPECT_EQ(w.memoEditor, nullptr);
    EXPECT_FALSE(w.memoEditBoxOpen);
    const DVMEMO memo = StoredMemo("Trip gas");
    // The depth is read one row below the editor's top edge and brought down to an even foot, as
    // 2041 would become 2040.
    const int32_t under = w.DepthFromY(y + w.rowHeight);
    EXPECT_EQ(Value(memo.depth), under - under % 2);
    // A check against the plain number as well, because the one above relies on DepthFromY for its
    // expected value.
    EXPECT_NEAR(Value(memo.depth), 2040, 4);
}

TEST_F(MemoBand, TheEditorsBoxShowsTheMemoInItsFontAndBreaksItsWrappedLines)
{
    auto& w = BandWindow();
    const int32_t y = YForDepth(2040);
    w.OpenMemoEditor({MemoX(), y, MemoX() + 100, y + 80},
                     "a long memo text that the narrow box has to wrap");

    auto* box = view_->findChild<QPlainTextEdit*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->geometry(), QRect(MemoX(), y, 100, 80));
    EXPECT_EQ(box->font().family(), gfx::ToQFont(w.memoEditorFont, box).family());
    box->document()->adjustSize();
    box->ensurePolished();
    // The text has no line breaks of its own, so a "\r\r\n" found in it can only stand where the
    // box wrapped a line.
    const std::string committed = w.memoEditor->CommittedText();
    EXPECT_NE(committed.find("\r\r\n"), std::string::npos) << committed;
    w.EndMouseDrag();
}

// ---- Texts and files.

TEST(DepthComparison, ThisWellTenFeetHigh)
{
    // The figures are 1000 - 5000 = -4000 and 1010 - 5000 = -3990.
    EXPECT_EQ(OffsetComparisonText(1000, 1010, 5000, 0),
              "This well =-4000.0:  Offset =-3990.0\n This well is  10.0 ft high at 5000 ");
    // The last argument is taken off the second figure: 1010 - 5000 - 10 = -4000, equal to the
    // first, hence flat. The spacing round the equals signs and the trailing blanks belong to the
    // expected text.
    EXPECT_EQ(OffsetComparisonText(1000, 1010, 5000, 10),
              "This well=-4000.0:  Offset=-4000.0\n This well is flat             ");
    EXPECT_EQ(OffsetComparisonText(1020, 1010, 5000, 0),
              "This well =-3980.0:  Offset =-3990.0\n This well is  10.0 ft low at 5000 ");
    EXPECT_EQ(ElogComparisonText(1000, 1010, 5000, 0),
              "Mudlog=-4000.0 Elog=-3990.0:  Mudlog is  10 ft high  ");
    EXPECT_EQ(ElogComparisonText(1000, 1000, 5000, 0),
              "Mudlog=-4000.0 Elog=-4000.0:  Mudlog is flat             ");
}

TEST(LineBreaks, AreTakenOutAndTheJoinedTextKeepsAtMost1023Characters)
{
    std::string text = "Top\r\nof salt\n";
    RemoveLineBreaks(text);
    // No blank takes the place of a break, so the words on either side run together.
    EXPECT_EQ(text, "Topof salt");
    // There is no break in this text, so the cut to 1023 applies even when nothing is removed.
    std::string longText(1500, 'a');
    RemoveLineBreaks(longText);
    EXPECT_EQ(longText.size(), 1023u);
}

class ReportBackup : public DragFixture {
protected:
    std::string Source() const { return window_->dataFolder + "well.rpx"; }
    // The copy goes into a folder of the well's name under backup.
    std::string Target() const { return window_->dataFolder + "backup/well/well.rpx"; }
};

TEST_F(ReportBackup, AGrownFileIsCopiedAnEquallyLargeCopyIsLeft)
{
    auto& w = Window(2000);
    ASSERT_TRUE(sys::ReplaceFile(Source(), std::string(300, 'a')));

    // The result is 1 whether or not a file was copied, so each step looks at the target itself.
    EXPECT_EQ(w.BackupFileIfGrown(".rpx", 500), 1);
    EXPECT_FALSE(sys::FileSize(Target()).has_value()); // smaller than the minimum

    EXPECT_EQ(w.BackupFileIfGrown(".rpx", 100), 1);
    EXPECT_EQ(sys::ReadWholeFile(Target()).value_or(""), std::string(300, 'a'));

    // As large as the source: nothing is copied.
    ASSERT_TRUE(sys::ReplaceFile(Source(), std::string(300, 'b')));
    EXPECT_EQ(w.BackupFileIfGrown(".rpx", 100), 1);
    // The target still holds the old letters: only the sizes are compared, so changed content of
    // equal length is not copied.
    EXPECT_EQ(sys::ReadWholeFile(Target()).value_or(""), std::string(300, 'a'));

    // One byte more than the 300 in the copy is enough for it to be replaced.
    ASSERT_TRUE(sys::ReplaceFile(Source(), std::string(301, 'c')));
    EXPECT_EQ(w.BackupFileIfGrown(".rpx", 100), 1);
    EXPECT_EQ(sys::ReadWholeFile(Target()).value_or(""), std::string(301, 'c'));
}

} // namespace
} // namespace drags_test
