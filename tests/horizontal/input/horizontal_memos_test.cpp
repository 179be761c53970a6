// The horizontal view's memo file read, cleaned and rewritten; memos typed in the in-place
// editor, dropped after a drag, and edited in the memo dialog; the two templates.
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPlainTextEdit>

#include <optional>
#include <string>

#include "platform/ui/KeyboardState.h"
#include "entry/MemoDlg.h"
#include "entry/memos/MemoSoftBreaks.h"
#include "horizontal/input/HTEXTDLG.h"
#include "horizontal/input/HorizontalEditFixture.h"
#include "platform/sys/FileOps.h"
#include "platform/ui/VirtualKeys.h"
#include "support/PackedValue.h"
#include "support/files/RefusedWrites.h"

namespace {

// Fixture for memos handled on the view itself. A test opens the view on a prepared memo file,
// drives it through its own mouse and key handlers, then reads the file back with MemoFile().
// Checking the file as well as view->memos shows that a change was written and not just held in
// memory.
class HorizontalMemos : public HorizontalEditTest {
protected:
    // Types text into the open in-place editor and commits it with Ctrl+Enter.
    void TypeAndCommit(HorzDlg& view, const std::string& text)
    {
        // An ASSERT in a helper returns from the helper alone and the calling test runs on, so a
        // missing editor is reported here without a null pointer being used below.
        ASSERT_NE(view.MemoEditor(), nullptr);
        view.MemoEditor()->SetText(text);
        // Has to be a named object: it holds Control down until the end of the scope, and
        // EvKeyDown must find it down to take Enter as the commit. A temporary would be gone
        // before the next line.
        const HeldControlKey control;
        view.MemoEditor()->EvKeyDown(ui::VK_RETURN);
    }

    // A memo of the log at depth, copied to the view by the log's memo dialog with its "draw on
    // horizontal" check.
    void CopyLogMemoThroughTheMemoDialog(int32_t depth, const char* text)
    {
        // Value-initialised, so the fields not set here go to the file as zeros.
        DVMEMO logMemo{};
        logMemo.depth = depth;
        logMemo.visible = 1;
        SetFixedText(logMemo.text, text);
        // The record goes to the file first and LoadMemos then brings it into the window, which
        // gives OpenMemoDialog(0) a memo to open.
        temp_.WriteRecords<DVMEMO>("wells/lat.mem", std::vector<DVMEMO>{logMemo});
        window->LoadMemos();
        window->OpenMemoDialog(0);
        ASSERT_NE(window->memoDialog, nullptr);
        // The check is pressed before Save, because the copy to the view is made from a memo saved
        // with it on.
        window->memoDialog->Press(MemoDlg::kDrawOnHorizontalCheck);
        window->memoDialog->Press(MemoDlg::kSaveButton);
        window->memoDialog->Press(ui::IDOK);
    }

    // Double-clicks in the middle of memo i's frame.
    void DoubleClickMemo(HorzDlg& view, int32_t i)
    {
        const HTEXTEX& memo = view.memos[static_cast<std::size_t>(i)];
        // Frame positions are in image pixels, so the scroll is taken off and the margin kept.
        // With positions[0] 1000, horizontalOffset 800 and leftMargin 50, windowX is 1000 - 750 =
        // 250 and the click lands at 253, three pixels in from the frame's left edge.
        const int32_t windowX = memo.positions[0] - (view.horizontalOffset - view.leftMargin);
        view.EvLButtonDblClk(0, {windowX + 3, memo.positions[1] + 3});
    }
};

// Of five records two survive: "GAS SHOW" repeats the text at 7000 in another case, one memo has
// depth 0 and one has no text. The rest are sorted by depth and numbered from 1, so the 6500 memo,
// second in the file, becomes number 1.
TEST_F(HorizontalMemos, ReadingDropsCaseTwinsAndEmptiesSortsNumbersAndRewritesTheFile)
{
    HorzDlg* view = OpenWithMemos({Memo(7000, "Gas show"), Memo(6500, "first"),
                                   Memo(7000, "GAS SHOW"), Memo(0, "unused"), Memo(7200, "")});
    ASSERT_NE(view, nullptr);

    ASSERT_EQ(view->memoCount, 2);
    EXPECT_EQ(Value(view->memos[0].depth), 6500);
    EXPECT_EQ(Value(view->memos[0].itemNumber), 1);
    EXPECT_EQ(Value(view->memos[1].depth), 7000);
    EXPECT_EQ(FixedText(view->memos[1].text), "Gas show") << "the first of the twins stays";
    EXPECT_EQ(Value(view->memos[1].itemNumber), 2);
    const std::vector<HTEXTEX> file = MemoFile();
    ASSERT_EQ(file.size(), 2u) << "the file is rewritten without what was dropped";
    EXPECT_EQ(Value(file[0].depth), 6500);
    // The room is reckoned from the five records in the file and not from the two kept, so
    // memos.size() says nothing about how many memos there are. Use memoCount for that.
    EXPECT_EQ(view->memos.size(), 5u + 20u) << "room for 20 more";
}

TEST_F(HorizontalMemos, AShortFileIsDeletedAndNoFileGivesOneEmptyMemo)
{
    Open(SteepLateral(), "lat");
    // Written after Open and before OpenView, since opening the view is what reads the memo file.
    temp_.WriteBytes("wells/lat.hxt", std::string(700, 'x'));
    HorzDlg* view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(temp_.Exists("wells/lat.hxt"));
    EXPECT_EQ(view->memoCount, 1);
    // The first reading deleted the file, so this second one takes the path for a missing file.
    // Both report one memo, the empty one, so a count of 1 doesn't prove that a memo is stored.
    EXPECT_EQ(view->ReadMemos(), 1) << "no file";
    EXPECT_EQ(view->memos.size(), 2u);
}

// The two marks feed two separate templates: memoDefault the one for memos, descriptionDefault the
// one for descriptions. Both are filled by opening the view and must outlast it, because the log
// copies its memos while the view is closed.
TEST_F(HorizontalMemos, TheMarkedMemoBecomesTheTemplateThatTheLogsCopiesTake)
{
    HTEXTEX marked = Memo(7000, "look");
    marked.memoDefault = 1;
    marked.textColour = 0x0000FF;
    marked.backgroundColour = 0x00FFFF;
    marked.bold = 1;
    marked.fontSize = 3;
    HTEXTEX description = Memo(7100, "described");
    description.descriptionDefault = 1;
    description.textColour = 0x00FF00;
    ASSERT_NE(OpenWithMemos({marked, description}), nullptr);
    ASSERT_NE(window->DefaultHorizontalMemo(), nullptr);
    EXPECT_EQ(Value(window->DefaultHorizontalMemo()->textColour), 0x0000FFu);
    ASSERT_NE(window->DefaultHorizontalDescription(), nullptr);
    EXPECT_EQ(Value(window->DefaultHorizontalDescription()->textColour), 0x00FF00u);

    // With the view open this command closes it, so the copy below has to be made with no view to
    // help and go straight to the file.
    window->CmViewHorizontal();
    ASSERT_EQ(window->horizontalView.get(), nullptr);
    EXPECT_EQ(window->AddHorizontalMemo("copied", 7500, false), 1);

    const std::vector<HTEXTEX> file = MemoFile();
    ASSERT_EQ(file.size(), 3u);
    // The copy at 7500 is the last of the three, after 7000 and 7100.
    const HTEXTEX& copied = file[2];
    EXPECT_EQ(FixedText(copied.text), "copied");
    EXPECT_EQ(Value(copied.backgroundColour), 0x00FFFFu);
    EXPECT_EQ(Value(copied.bold), 1);
    EXPECT_EQ(Value(copied.fontSize), 3);
    // Copying the mark along with the look would leave two memos in the file claiming to be the
    // default.
    EXPECT_EQ(Value(copied.memoDefault), 0) << "the look, not the mark";

    CopyLogMemoThroughTheMemoDialog(7600, "from the memo dialog");
    const std::vector<HTEXTEX> after = MemoFile();
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(FixedText(after[3].text), "from the memo dialog");
    EXPECT_EQ(Value(after[3].backgroundColour), 0x00FFFFu) << "the memo dialog's copy too";
    EXPECT_EQ(Value(after[3].fontSize), 3);
}

// The emptied record sits between two good ones. It may disappear, but the one after it must not:
// from "first", "", "second" and the copy, the file ends with three texts in their old order.
TEST_F(HorizontalMemos, TheMemoDialogsCopyKeepsEveryMemoAfterAnEmptiedOne)
{
    Open(SteepLateral(), "lat");
    // Written by the memo dialog, which writes a memo whose text was emptied too.
    WriteMemoFile({Memo(6500, "first"), Memo(6800, ""), Memo(7000, "second")});
    CopyLogMemoThroughTheMemoDialog(7500, "on the log");

    // Holds strings of its own, because the records returned by MemoFile() are gone once the loop
    // ends.
    std::vector<std::string> texts;
    for (const HTEXTEX& memo : MemoFile())
        texts.emplace_back(FixedText(memo.text));
    EXPECT_EQ(texts, (std::vector<std::string>{"first", "second", "on the log"}));
}

// A double-click 5 pixels below gasBottom starts a memo that is stored as a description and takes
// its look from the description template.
TEST_F(HorizontalMemos, AMemoTypedJustBelowTheGasTrackIsADescriptionWithTheDescriptionLook)
{
    HorzDlg* view = OpenWithMemos({Memo(6500, "first")});
    ASSERT_NE(view, nullptr);
    // The template is given to the window directly, as no memo in this file is marked as the
    // description default. The values are the ones looked for in the stored memo at the end.
    auto look = std::make_unique<HTEXTEX>();
    look->textColour = 0x112233;
    look->backgroundColour = 0x445566;
    look->transparentText = 0;
    look->bold = 1;
    look->fontSize = 4;
    look->drawRectangle = 0;
    // The window owns the template from here on and look is null, so the checks below repeat the
    // numbers.
    window->horizontalDescriptionTemplate = std::move(look);
    const int32_t x = WindowX(*view, 7300);
    const int32_t y = view->layout.gasBottom + 5;

    view->EvLButtonDblClk(0, {x, y});
    ASSERT_TRUE(view->newMemo);
    // 510 characters are 11 more than the 499 the record can hold, so the end of the text is cut
    // and the NUL still fits.
    TypeAndCommit(*view, std::string(510, 'a'));

    EXPECT_EQ(view->MemoEditor(), nullptr);
    const std::vector<HTEXTEX> file = MemoFile();
    ASSERT_EQ(file.size(), 2u);
    const HTEXTEX& typed = file[1];
    EXPECT_EQ(Value(typed.depth), 7300);
    EXPECT_EQ(FixedText(typed.text).size(), 499u) << "499 characters and the NUL";
    EXPECT_EQ(Value(typed.isDescription), 1);
    EXPECT_EQ(Value(typed.textColour), 0x112233u);
    EXPECT_EQ(Value(typed.backgroundColour), 0x445566u);
    EXPECT_EQ(Value(typed.transparentText), 0);
    EXPECT_EQ(Value(typed.bold), 1);
    EXPECT_EQ(Value(typed.fontSize), 4);
    EXPECT_EQ(Value(typed.drawRectangle), 0);
}

// Wrapped lines are stored with soft breaks of three characters each, and these take room in the
// record beside the text. The box therefore has to stop early enough for text and breaks together
// to stay within kTextLimit.
TEST_F(HorizontalMemos, AMemoTypedToTheFullKeepsEveryCharacterTheBoxShows)
{
    HorzDlg* view = OpenWithMemos({Memo(6500, "first")});
    ASSERT_NE(view, nullptr);
    view->EvLButtonDblClk(0, {WindowX(*view, 7300), view->layout.gasBottom + 100});
    ASSERT_NE(view->MemoEditor(), nullptr);
    // Looked up by its object name, to reach the Qt widget behind the editor.
    auto* box = view->Window()->findChild<QPlainTextEdit*>("1");
    ASSERT_NE(box, nullptr);
    std::string typed;
    // Each round adds 11 characters, so the loop stops after 55 rounds at 605, well over what a
    // record holds. The spaces give the box places to wrap.
    while (typed.size() < 600)
        typed += "sh gry frm ";
    box->setPlainText(QString::fromStdString(typed));
    // Read back from the box, because it keeps less than it was given. This shorter text, not
    // typed, is what the file must match.
    const std::string shown = box->toPlainText().toStdString();
    ASSERT_LT(shown.size(), typed.size()) << "the box stops taking characters";

    // TypeAndCommit would set the text again and replace what the box has cut, so Ctrl+Enter is
    // sent here by itself.
    const HeldControlKey control;
    view->MemoEditor()->EvKeyDown(ui::VK_RETURN);

    const std::vector<HTEXTEX> file = MemoFile();
    ASSERT_EQ(file.size(), 2u);
    const std::string stored(FixedText(file[1].text));
    EXPECT_LE(stored.size(), HTEXTEX::kTextLimit);
    EXPECT_NE(stored.find("\r\r\n"), std::string::npos) << "the lines the box showed";
    // The soft breaks are taken out before comparing, since the text read from the box has none.
    EXPECT_EQ(WithoutSoftBreaks(stored), shown) << "nothing the box showed is lost";
}

// The same memo is opened twice. Escape comes first and must leave all three records, so that the
// empty commit afterwards is what removes "second" and nothing else.
TEST_F(HorizontalMemos, CtrlEnterOnAnEmptiedMemoDeletesItAndEscapeKeepsIt)
{
    HorzDlg* view = OpenWithMemos({Memo(6500, "first"), Memo(7000, "second"), Memo(7500, "third")});
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->memoCount, 3);

    DoubleClickMemo(*view, 1);
    ASSERT_NE(view->MemoEditor(), nullptr);
    EXPECT_EQ(view->editedMemo, 1);
    EXPECT_EQ(view->MemoEditor()->Text(), "second");
    view->MemoEditor()->EvKeyDown(ui::VK_ESCAPE);
    EXPECT_EQ(view->MemoEditor(), nullptr);
    EXPECT_EQ(MemoFile().size(), 3u) << "Escape writes nothing";

    DoubleClickMemo(*view, 1);
    TypeAndCommit(*view, "");

    const std::vector<HTEXTEX> file = MemoFile();
    ASSERT_EQ(file.size(), 2u);
    EXPECT_EQ(FixedText(file[0].text), "first");
    EXPECT_EQ(FixedText(file[1].text), "third");
}

// Clicking elsewhere with typed text in the editor asks whether to keep it. The click closes the
// editor with either answer; the answer decides whether the memo is written.
TEST_F(HorizontalMemos, TextTypedIsKeptOrDroppedOnTheAnswerWhenTheUserClicksAway)
{
    HorzDlg* view = OpenWithMemos({Memo(6500, "first")});
    ASSERT_NE(view, nullptr);
    const gfx::Point place{WindowX(*view, 7300), view->layout.gasBottom + 100};
    const gfx::Point away{WindowX(*view, 7600), view->layout.gasBottom + 100};
    // No has to come before Yes. It leaves the place empty, so the second double-click starts a
    // new memo again; after a Yes there would be a memo at that place.
    for (const int answer : {ui::IDNO, ui::IDYES}) {
        view->EvLButtonDblClk(0, place);
        ASSERT_NE(view->MemoEditor(), nullptr);
        auto* box = view->Window()->findChild<QPlainTextEdit*>("1");
        ASSERT_NE(box, nullptr);
        box->setPlainText(answer == ui::IDYES ? "kept" : "dropped");
        // Queued before the click, because the question is asked and answered inside
        // EvLButtonDown.
        boxes_.Answer(answer);
        view->EvLButtonDown(0, away);
        EXPECT_EQ(view->MemoEditor(), nullptr);
        ASSERT_FALSE(boxes_.Boxes().empty());
        EXPECT_EQ(boxes_.Boxes().back().text, "Keep the memo you typed?\nYes keeps it, No drops it.");
        // Lets the closed editor's widget really go, so that findChild in the next round can't
        // return the old box, which has the same name "1".
        RunDeferredDeletes();
    }
    const std::vector<HTEXTEX> file = MemoFile();
    ASSERT_EQ(file.size(), 2u);
    EXPECT_EQ(FixedText(file[1].text), "kept");
    EXPECT_EQ(Value(file[1].depth), 7300);
}

// All four memos are loaded and counted, even those at 1040 and 9500 that fall outside the view.
// Committing one memo rewrites the whole file, so any memo left out of memory at reading would be
// lost here.
TEST_F(HorizontalMemos, TheWriterKeepsMemosTheViewDoesNotShow)
{
    HorzDlg* view = OpenWithMemos({Memo(1040, "shallow"), Memo(7000, "x"), Memo(7500, "third"),
                                   Memo(9500, "beyond the view")});
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->memoCount, 4);
    // Index 2 is the memo at 7500, as the memos are sorted by depth and the one not shown at 1040
    // is counted too.
    DoubleClickMemo(*view, 2);
    TypeAndCommit(*view, "third, retyped");

    const std::vector<HTEXTEX> file = MemoFile();
    ASSERT_EQ(file.size(), 4u);
    EXPECT_EQ(FixedText(file[0].text), "shallow");
    EXPECT_EQ(FixedText(file[1].text), "x");
    EXPECT_EQ(WithoutSoftBreaks(FixedText(file[2].text)), "third, retyped")
        << "the narrow box wraps the text";
    EXPECT_EQ(FixedText(file[3].text), "beyond the view");
}

// With no memos left the view still holds one empty memo, so memoCount stays at 1. A depth of 0 is
// what tells that memo from a real one.
TEST_F(HorizontalMemos, DeletingTheOnlyMemoLeavesNoMemoToReadBack)
{
    HorzDlg* view = OpenWithMemos({Memo(7000, "the only one")});
    ASSERT_NE(view, nullptr);
    DoubleClickMemo(*view, 0);
    TypeAndCommit(*view, "");

    EXPECT_EQ(view->MemoEditor(), nullptr);
    EXPECT_FALSE(temp_.Exists("wells/lat.hxt"))
        << "written empty, then removed as a short file when read back";
    EXPECT_EQ(view->memoCount, 1);
    EXPECT_EQ(Value(view->memos[0].depth), 0);
    // Closes the view and clears its pending deletes before a new one is opened. The old pointer
    // is not used again until OpenView has replaced it.
    window->CmViewHorizontal();
    RunDeferredDeletes();
    view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Value(view->memos[0].depth), 0) << "the memo does not come back";
}

TEST_F(HorizontalMemos, AStoredMemoEmptiesTheClipboard)
{
    HorzDlg* view = OpenWithMemos({Memo(6500, "first")});
    ASSERT_NE(view, nullptr);
    view->EvLButtonDblClk(0, {WindowX(*view, 7300), view->layout.gasBottom + 100});
    // Put on the clipboard after the editor has opened, so that the commit and not the opening is
    // what empties it.
    QGuiApplication::clipboard()->setText("copied meanwhile");
    TypeAndCommit(*view, "stored");

    ASSERT_EQ(MemoFile().size(), 2u);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

// A failed write must lose nothing: the editor stays open with the typed text, the view forgets
// the memo it was about to add, and the file keeps its old record.
TEST_F(HorizontalMemos, ARefusedWriteKeepsTheEditorWithItsTextAndTheMemosAsTheyWere)
{
    HorzDlg* view = OpenWithMemos({Memo(6500, "first")});
    ASSERT_NE(view, nullptr);
    view->EvLButtonDblClk(0, {WindowX(*view, 7300), view->layout.gasBottom + 100});
    ASSERT_NE(view->MemoEditor(), nullptr);
    view->MemoEditor()->SetText("typed on a full disk");
    // The text field of one record takes 500 bytes by itself, so a limit of 100 stops the write
    // before the first memo is complete.
    constexpr int64_t kLessThanAMemo = 100;
    // What the view looks like after the refusal is gathered into one string inside the callback
    // and compared once the callback has returned.
    const std::optional<std::string> outcome =
        RunWithWritesRefused(temp_.File("wells"), kLessThanAMemo, [&] {
            {
                // The inner braces release Control as soon as the key has been handled, before the
                // state is looked at.
                const HeldControlKey control;
                view->MemoEditor()->EvKeyDown(ui::VK_RETURN);
            }
            const auto& told = boxes_.Boxes();
            std::string seen = told.empty() ? std::string("no message")
                                            : told.back().Headline() + "/" + told.back().caption;
            seen += view->MemoEditor() ? "|editor: " + view->MemoEditor()->Text() : "|no editor";
            // memos[1] is the first spare record, where a second memo would be. Its depth of 0
            // shows that the new memo was taken back out.
            seen += "|" + std::to_string(view->memoCount) + " memo, the second " +
                    std::to_string(Value(view->memos[1].depth));
            return seen;
        });
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome,
              "File Open Error/Horz Text|editor: typed on a full disk|1 memo, the second 0");
    ASSERT_EQ(MemoFile().size(), 1u);
    EXPECT_EQ(FixedText(MemoFile()[0].text), "first");
}

// Dropping within a short distance keeps the two bottom switches, and further off they are
// cleared: 30 ft keeps them and 60 ft doesn't. The option switch is cleared at either distance.
TEST_F(HorizontalMemos, ADroppedMemoTakesItsNewDepthAndLosesItsBottomSwitchesFarAway)
{
    HTEXTEX bottom = Memo(7000, "moved");
    bottom.bottomEnd = 1;
    bottom.bottom = 1;
    bottom.option = 1;
    HorzDlg* view = OpenWithMemos({bottom});
    ASSERT_NE(view, nullptr);
    struct DropCase {
        const char* name;
        int32_t md;
        int32_t y;
        int32_t depth;
        int32_t top;
        uint8_t switches;
    };
    const int32_t gas = view->layout.gasBottom;
    // In the first case the drop 8 pixels below the gas line is pulled to 5 below it, while 100
    // below stays as it is. In the last case a drop 40 ft past the last MD is brought back to 50
    // ft before it.
    const DropCase cases[] = {
        {"30 ft away, near the gas line", 7030, gas + 8, 7030, gas + 5, 1},
        {"60 ft away", 7060, gas + 100, 7060, gas + 100, 0},
        {"beyond the last MD", view->lastMd + 40, gas + 100, view->lastMd - 50, gas + 100, 0},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        HTEXTEX& memo = view->memos[0];
        // DropMemo changes the memo in place, so each case starts again from the untouched record.
        memo = bottom;
        // Set by hand because no button press comes before the drop here. It tells the view where
        // the drag began.
        view->pickupDepth = 7000;
        view->DropMemo(0, WindowX(*view, c.md), c.y);
        EXPECT_EQ(Value(memo.depth), c.depth);
        EXPECT_EQ(Value(memo.positions[1]), c.top);
        // The frame starts 2 pixels right of its depth. With leftMargin 50, firstMd 1000 and scale
        // 2, depth 7030 gives 50 + 6030 * 2 + 2 = 12112.
        EXPECT_EQ(Value(memo.positions[0]),
                  view->leftMargin + (c.depth - view->firstMd) * view->scale + 2);
        EXPECT_EQ(Value(memo.bottomEnd), c.switches);
        EXPECT_EQ(Value(memo.bottom), c.switches);
        EXPECT_EQ(Value(memo.option), 0) << "the top switch is always cleared";
    }
}

// Fixture for the memo dialog. Script queues what the next dialog is to do, so it must be called
// before the dialog is opened, and each script has to close its dialog. A right click goes through
// the view, which reads the memos again afterwards; a dialog built directly on view->memos leaves
// out that step. Results are captured by reference and checked once the dialog has closed.
class HorizontalMemoDialog : public HorizontalMemos {
protected:
    // Ten memos from 6100 to 7000 ft; the dialog opened by a right click on memo `index`.
    HorzDlg* OpenTen()
    {
        std::vector<HTEXTEX> memos;
        for (int32_t i = 0; i < 10; ++i)
            memos.push_back(Memo(6100 + 100 * i, "memo " + std::to_string(i + 1)));
        return OpenWithMemos(memos);
    }
    void RightClickMemo(HorzDlg& view, int32_t i)
    {
        // Turns image pixels into window pixels as DoubleClickMemo does, three pixels inside the
        // frame.
        const HTEXTEX& memo = view.memos[static_cast<std::size_t>(i)];
        view.EvRButtonDown(0, {memo.positions[0] + 3 - view.horizontalOffset + view.leftMargin,
                               memo.positions[1] + 3});
    }
};

// From memo 3 seven remain, so Ctrl with Next goes five on to memo 8. From memo 7 just three
// remain, so it goes one on, also to memo 8.
TEST_F(HorizontalMemoDialog, CtrlNextGoesFiveOnWhileFiveRemain)
{
    HorzDlg* view = OpenTen();
    ASSERT_NE(view, nullptr);
    std::vector<std::string> shown;
    dialogs_.Script([&](ui::Dialog& d) {
        const HeldControlKey control;
        d.Press(HTEXTDLG::kNextButton);
        shown.push_back(d.GetText(HTEXTDLG::kNumberEdit));
        d.Press(ui::IDOK);
    });
    dialogs_.Script([&](ui::Dialog& d) {
        const HeldControlKey control;
        d.Press(HTEXTDLG::kNextButton);
        shown.push_back(d.GetText(HTEXTDLG::kNumberEdit));
        d.Press(ui::IDOK);
    });
    // The scripts are used in the order they were queued: this click gets the first and the next
    // click the second.
    RightClickMemo(*view, 2);
    RightClickMemo(*view, 6);
    EXPECT_EQ(shown, (std::vector<std::string>{"8", "8"}));
    EXPECT_EQ(view->memoDialog, nullptr);
}

// The current depth is 9000, so a new memo at 9100 is refused with a message. Save stays enabled,
// the typed text can be given another depth, and the file keeps its two records.
TEST_F(HorizontalMemoDialog, SaveRefusesADepthBelowTheCurrentDepthAndShowsDeepMemosAboveIt)
{
    HorzDlg* view = OpenWithMemos({Memo(6500, "first"), Memo(9050, "deep")});
    ASSERT_NE(view, nullptr);
    // Starts as false, so a script that never ran would fail the check below.
    bool saveStillEnabled = false;
    dialogs_.Script([&](ui::Dialog& d) {
        d.Press(HTEXTDLG::kNewButton);
        d.SetText(HTEXTDLG::kDepthEdit, "9100");
        d.SetText(HTEXTDLG::kTextEdit, "too deep");
        d.Press(HTEXTDLG::kSaveButton);
        saveStillEnabled = d.IsEnabled(HTEXTDLG::kSaveButton);
        d.Press(ui::IDOK);
    });
    HTEXTDLG dialog(*window, view->Window(), view->memos, 0, view->memoCount);
    (void)dialog.Execute();

    ASSERT_FALSE(boxes_.Boxes().empty());
    EXPECT_EQ(boxes_.Boxes().back().text, "Depth out of range");
    EXPECT_EQ(boxes_.Boxes().back().caption, "Report ERROR");
    EXPECT_TRUE(saveStillEnabled) << "the typed memo waits for a depth in range";
    EXPECT_EQ(MemoFile().size(), 2u) << "nothing stored";
}

// Memos at 1030 and 9050 lie outside the range that Save accepts for a typed depth or the view
// shows, yet saving one memo must write them all back.
TEST_F(HorizontalMemoDialog, SaveWritesEveryMemoWhateverItsDepth)
{
    HorzDlg* view = OpenWithMemos({Memo(1030, "shallow"), Memo(6500, "first"), Memo(9050, "deep")});
    ASSERT_NE(view, nullptr);
    std::string deepShown;
    dialogs_.Script([&](ui::Dialog& d) {
        deepShown = d.GetText(HTEXTDLG::kDepthEdit);
        d.Enter(HTEXTDLG::kTextEdit);
        d.SetText(HTEXTDLG::kTextEdit, "deep, edited");
        d.Press(HTEXTDLG::kSaveButton);
        d.Press(ui::IDOK);
    });
    HTEXTDLG dialog(*window, view->Window(), view->memos, 2, view->memoCount);
    (void)dialog.Execute();

    // 9000 - 20 = 8980. The depth box offers a depth that Save will accept in place of the stored
    // 9050.
    EXPECT_EQ(deepShown, "8980") << "a memo below the current depth shows 20 ft above it";
    const std::vector<HTEXTEX> file = MemoFile();
    ASSERT_EQ(file.size(), 3u);
    EXPECT_EQ(FixedText(file[0].text), "shallow");
    EXPECT_EQ(FixedText(file[2].text), "deep, edited");
}

// Setting a new default has to clear the mark on the old one, so that one memo in the file carries
// it. The change is checked after Save, and then a second dialog deletes the old default.
TEST_F(HorizontalMemoDialog, SetAsDefaultAndAColourReachTheFileOnSaveAndDeleteRewritesIt)
{
    HTEXTEX marked = Memo(6500, "was the default");
    marked.memoDefault = 1;
    HorzDlg* view = OpenWithMemos({marked, Memo(7000, "second"), Memo(7500, "third")});
    ASSERT_NE(view, nullptr);
    // The answer must be waiting before the button is pressed, because the colour dialog opens
    // inside that press.
    fileDialogs_.AnswerColour(0x0080FFu);
    std::string shownColour;
    dialogs_.Script([&](ui::Dialog& d) {
        d.Press(HTEXTDLG::kSetAsDefaultButton);
        d.Press(HTEXTDLG::kTextColourButton);
        shownColour = d.GetText(HTEXTDLG::kTextColourShown);
        d.Press(HTEXTDLG::kSaveButton);
        d.Press(ui::IDOK);
    });
    RightClickMemo(*view, 1);

    // Red is in the lowest byte of the colour: 0x0080FF gives red 0xFF = 255, green 0x80 = 128 and
    // blue 0.
    EXPECT_EQ(shownColour, "RD=255  GN=128 BL=0");
    std::vector<HTEXTEX> file = MemoFile();
    ASSERT_EQ(file.size(), 3u);
    EXPECT_EQ(Value(file[0].memoDefault), 0);
    EXPECT_EQ(Value(file[1].memoDefault), 1);
    EXPECT_EQ(Value(file[1].textColour), 0x0080FFu);
    ASSERT_NE(window->DefaultHorizontalMemo(), nullptr);
    // The template takes the look of the marked memo but not its text "second".
    EXPECT_EQ(FixedText(window->DefaultHorizontalMemo()->text), "") << "the template's text";

    dialogs_.Script([&](ui::Dialog& d) {
        d.Press(HTEXTDLG::kDeleteButton);
        d.Press(ui::IDOK);
    });
    RightClickMemo(*view, 0);
    file = MemoFile();
    ASSERT_EQ(file.size(), 2u);
    EXPECT_EQ(FixedText(file[0].text), "second");
    EXPECT_EQ(view->memoCount, 2) << "read again after the dialog";
}

// Two kinds of bad depth get two messages: text that isn't wholly a whole number, the empty box
// included, and numbers out of range such as 9002, just past the current depth of 9000. None of
// them is stored, and the dialog stays open on the same new memo throughout.
TEST_F(HorizontalMemoDialog, TheDepthBoxRefusesLettersAndTellsNumbersOutOfRange)
{
    HorzDlg* view = OpenWithMemos({Memo(6500, "first")});
    ASSERT_NE(view, nullptr);
    const std::string notANumber =
        "NOTE DEPTH must be a whole number from -2147483648 to 2147483647/Invalid Entry";
    const std::string outOfRange = "Depth out of range/Report ERROR";
    struct DepthCase {
        const char* typed;
        std::string message;
    };
    const DepthCase cases[] = {
        {"abc", notANumber}, {"7000abc", notANumber}, {"7000.5", notANumber}, {"", notANumber},
        {"-20", outOfRange}, {"1005", outOfRange},    {"9002", outOfRange},
    };
    std::vector<std::string> told;
    // Starts as true, so the check fails if the script never gets as far as sending Enter.
    bool endedByEnter = true;
    dialogs_.Script([&](ui::Dialog& d) {
        d.Press(HTEXTDLG::kNewButton);
        d.SetText(HTEXTDLG::kTextEdit, "typed");
        for (const DepthCase& c : cases) {
            d.SetText(HTEXTDLG::kDepthEdit, c.typed);
            d.Press(HTEXTDLG::kSaveButton);
            told.push_back(boxes_.Boxes().empty() ? std::string("nothing")
                                                  : boxes_.Boxes().back().text + "/" +
                                                        boxes_.Boxes().back().caption);
        }
        // Enter in the depth box moves on to the next field; CLOSE is not pressed by it.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(d.Control(HTEXTDLG::kDepthEdit), &enter);
        endedByEnter = d.Ended();
        // Spaces around the number are accepted, unlike the letters in "7000abc".
        d.SetText(HTEXTDLG::kDepthEdit, " 7000 ");
        d.Press(HTEXTDLG::kSaveButton);
        d.Press(ui::IDOK);
    });
    HTEXTDLG dialog(*window, view->Window(), view->memos, 0, view->memoCount);
    (void)dialog.Execute();

    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(told.size(), std::size(cases));
    for (std::size_t i = 0; i < told.size(); ++i)
        EXPECT_EQ(told[i], cases[i].message) << "typed \"" << cases[i].typed << "\"";
    EXPECT_FALSE(endedByEnter);
    const std::vector<HTEXTEX> file = MemoFile();
    ASSERT_EQ(file.size(), 2u) << "only the depth in range was stored";
    EXPECT_EQ(Value(file[1].depth), 7000);
    EXPECT_EQ(FixedText(file[1].text), "typed");
}

// Save sorts the memos, so the one being edited can change its place. The memo at 9050 is stored
// at 8980, passes the one at 8990 and goes from number 3 to number 2. A dialog that stayed on the
// old place would write the second edit over "near the end".
TEST_F(HorizontalMemoDialog, ASaveThatSortsTheMemoOnKeepsEditingThatMemo)
{
    HorzDlg* view =
        OpenWithMemos({Memo(6500, "first"), Memo(8990, "near the end"), Memo(9050, "deep")});
    ASSERT_NE(view, nullptr);
    std::vector<std::string> numbers;
    dialogs_.Script([&](ui::Dialog& d) {
        // Entering the text box is enough for Save to store the memo. The text is left alone, so
        // just the depth changes in this first save.
        d.Enter(HTEXTDLG::kTextEdit);
        d.Press(HTEXTDLG::kSaveButton); // stored at 8980: now before "near the end"
        numbers.push_back(d.GetText(HTEXTDLG::kNumberEdit));
        d.Enter(HTEXTDLG::kTextEdit);
        d.SetText(HTEXTDLG::kTextEdit, "deep, edited");
        d.Press(HTEXTDLG::kSaveButton);
        numbers.push_back(d.GetText(HTEXTDLG::kNumberEdit));
        d.Press(ui::IDOK);
    });
    HTEXTDLG dialog(*window, view->Window(), view->memos, 2, view->memoCount);
    (void)dialog.Execute();

    EXPECT_EQ(numbers, (std::vector<std::string>{"2", "2"}));
    const std::vector<HTEXTEX> file = MemoFile();
    ASSERT_EQ(file.size(), 3u);
    EXPECT_EQ(Value(file[1].depth), 8980);
    EXPECT_EQ(FixedText(file[1].text), "deep, edited");
    EXPECT_EQ(Value(file[2].depth), 8990);
    EXPECT_EQ(FixedText(file[2].text), "near the end") << "the memo the sort moved up is untouched";
}

// Escape and the window's close box must end the dialog by the same path as CLOSE, after which the
// view reads the file again. A memo begun with NEW and not saved then vanishes from the view.
TEST_F(HorizontalMemoDialog, SetAsDefaultOffersSaveAndEscapeAndTheCloseBoxCloseAsCloseDoes)
{
    HorzDlg* view = OpenWithMemos({Memo(6500, "first"), Memo(7000, "second")});
    ASSERT_NE(view, nullptr);
    bool saveOffered = false;
    dialogs_.Script([&](ui::Dialog& d) {
        d.Press(HTEXTDLG::kSetAsDefaultButton);
        saveOffered = d.IsEnabled(HTEXTDLG::kSaveButton);
        d.Press(HTEXTDLG::kSaveButton);
        d.Press(HTEXTDLG::kNewButton); // left unsaved
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent runs the handler before it returns and doesn't take the event over, so an
        // event on the stack is fine here.
        QApplication::sendEvent(d.Window(), &escape);
    });
    RightClickMemo(*view, 1);

    EXPECT_TRUE(saveOffered);
    const std::vector<HTEXTEX> file = MemoFile();
    ASSERT_EQ(file.size(), 2u);
    EXPECT_EQ(Value(file[1].memoDefault), 1);
    EXPECT_EQ(view->memoCount, 2) << "read again: the unsaved new memo is gone from the view";
    // memos[2] is a spare record. Its depth of 0 shows that the unsaved memo was not left behind
    // in it.
    EXPECT_EQ(Value(view->memos[2].depth), 0);
    ASSERT_NE(window->DefaultHorizontalMemo(), nullptr);

    dialogs_.Script([&](ui::Dialog& d) {
        d.Press(HTEXTDLG::kNewButton);
        QCloseEvent closeBox;
        QApplication::sendEvent(d.Window(), &closeBox);
    });
    RightClickMemo(*view, 1);
    EXPECT_EQ(view->memoCount, 2) << "the close box closes as CLOSE does";
    EXPECT_EQ(Value(view->memos[2].depth), 0);
}

// After the last memo is deleted the dialog shows an empty one, which can be filled in and saved
// without pressing NEW first.
TEST_F(HorizontalMemoDialog, AfterTheOnlyMemoIsDeletedTheEmptyMemoShownCanBeSaved)
{
    HorzDlg* view = OpenWithMemos({Memo(6500, "the only one")});
    ASSERT_NE(view, nullptr);
    // Neither the 1 record before the delete nor the 0 expected after it, so a script that didn't
    // run can't pass.
    std::size_t recordsAfterDelete = 99;
    dialogs_.Script([&](ui::Dialog& d) {
        d.Press(HTEXTDLG::kDeleteButton);
        // Read while the dialog is still open, because the save further down puts a record back
        // into the file.
        recordsAfterDelete = MemoFile().size();
        d.SetText(HTEXTDLG::kDepthEdit, "7200");
        d.SetText(HTEXTDLG::kTextEdit, "typed again");
        d.Enter(HTEXTDLG::kTextEdit);
        d.Press(HTEXTDLG::kSaveButton);
        d.Press(ui::IDOK);
    });
    RightClickMemo(*view, 0);

    EXPECT_EQ(recordsAfterDelete, 0u) << "DELETE writes the file without the memo";
    const std::vector<HTEXTEX> file = MemoFile();
    ASSERT_EQ(file.size(), 1u);
    EXPECT_EQ(Value(file[0].depth), 7200);
    EXPECT_EQ(FixedText(file[0].text), "typed again");
    EXPECT_EQ(view->memoCount, 1);
}

// A save that can't be written must be told to the user and leave SAVE enabled for another try,
// with the old file still whole.
TEST_F(HorizontalMemoDialog, ARefusedSaveIsToldAndSaveStaysOn)
{
    HorzDlg* view = OpenWithMemos({Memo(6500, "first"), Memo(7000, "second")});
    ASSERT_NE(view, nullptr);
    constexpr int64_t kLessThanTheFile = 100;
    const std::optional<std::string> outcome =
        RunWithWritesRefused(temp_.File("wells"), kLessThanTheFile, [&] {
            std::string seen;
            dialogs_.Script([&](ui::Dialog& d) {
                d.Enter(HTEXTDLG::kTextEdit);
                d.SetText(HTEXTDLG::kTextEdit, "edited on a full disk");
                d.Press(HTEXTDLG::kSaveButton);
                seen = boxes_.Boxes().empty() ? std::string("no message")
                                              : boxes_.Boxes().back().text + "/" +
                                                    boxes_.Boxes().back().caption;
                seen += d.IsEnabled(HTEXTDLG::kSaveButton) ? "|SAVE on" : "|SAVE off";
                // Ends the dialog directly, as the edit was never stored and the state wanted has
                // been noted by now.
                d.EndDialog(ui::IDCANCEL);
            });
            HTEXTDLG dialog(*window, view->Window(), view->memos, 1, view->memoCount);
            (void)dialog.Execute();
            return seen;
        });
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, "File Error/Report|SAVE on");
    ASSERT_EQ(MemoFile().size(), 2u);
    EXPECT_EQ(FixedText(MemoFile()[1].text), "second");
}

// NEW starts from the look of the memo shown, here the default one. Were the mark copied too, the
// saved green memo would become the template, and the last check would find green instead of red.
TEST_F(HorizontalMemoDialog, ANewMemoCopiesTheLookButNotTheDefaultMark)
{
    HTEXTEX marked = Memo(6500, "the default");
    marked.memoDefault = 1;
    marked.textColour = 0x0000FF;
    HorzDlg* view = OpenWithMemos({marked, Memo(7000, "second")});
    ASSERT_NE(view, nullptr);
    fileDialogs_.AnswerColour(0x00FF00u);
    dialogs_.Script([&](ui::Dialog& d) {
        d.Press(HTEXTDLG::kNewButton);
        d.SetText(HTEXTDLG::kDepthEdit, "7200");
        d.SetText(HTEXTDLG::kTextEdit, "new, in green");
        d.Press(HTEXTDLG::kTextColourButton);
        d.Press(HTEXTDLG::kSaveButton);
        d.Press(ui::IDOK);
    });
    RightClickMemo(*view, 0);

    const std::vector<HTEXTEX> file = MemoFile();
    ASSERT_EQ(file.size(), 3u);
    EXPECT_EQ(Value(file[2].textColour), 0x00FF00u);
    EXPECT_EQ(Value(file[2].memoDefault), 0);
    ASSERT_NE(window->DefaultHorizontalMemo(), nullptr);
    EXPECT_EQ(Value(window->DefaultHorizontalMemo()->textColour), 0x0000FFu)
        << "new memos keep the look the user set as default";
}

// A file with one record gives 1 + 20 = 21 places. Twenty presses of NEW fill them, and the next
// is refused with a message box.
TEST_F(HorizontalMemoDialog, NewIsRefusedOnceTheSpareRecordsAreUsed)
{
    HorzDlg* view = OpenWithMemos({Memo(6500, "first")});
    ASSERT_NE(view, nullptr);
    const std::size_t boxesBefore = boxes_.Boxes().size();
    dialogs_.Script([&](ui::Dialog& d) {
        // Depths run from 6600 to 6800 in steps of 10. In the last round NEW is refused, and the
        // depth and Save that follow it add no record.
        for (int i = 0; i < 21; ++i) {
            d.Press(HTEXTDLG::kNewButton);
            d.SetText(HTEXTDLG::kDepthEdit, std::to_string(6600 + 10 * i));
            d.Press(HTEXTDLG::kSaveButton);
        }
        d.Press(ui::IDOK);
    });
    HTEXTDLG dialog(*window, view->Window(), view->memos, 0, view->memoCount);
    (void)dialog.Execute();
    EXPECT_EQ(dialog.Count(), 21);
    ASSERT_EQ(boxes_.Boxes().size(), boxesBefore + 1) << "the 21st NEW is refused";
    EXPECT_EQ(MemoFile().size(), 21u);
}

} // namespace

namespace {

// Fixture for Ctrl drags on the window. A press inside a memo's frame moves the memo, and a press
// on its corner resizes it and opens the editor.
class HorizontalMemoDrags : public HorizontalMemos {
protected:
    HorzDlg* OpenWithPlacedMemo()
    {
        HTEXTEX memo = Memo(7000, "dragged");
        // The top is given, so the memo's height on the window is known before the view opens.
        memo.positions[1] = 300;
        HorzDlg* view = OpenWithMemos({memo});
        // Scrolls so that 6800 ft lies at the left margin. The memo at 7000 is then 200 ft to the
        // right of it, 400 pixels at a scale of 2, with room on the window for the drag.
        if (view)
            view->horizontalOffset = view->leftMargin + (6800 - view->firstMd) * view->scale;
        return view;
    }
    // Window point of an image point.
    static gfx::Point OnWindow(const HorzDlg& view, int32_t x, int32_t y)
    {
        // The view scrolls sideways only, so y is the same in the image and on the window.
        return {x - view.horizontalOffset + view.leftMargin, y};
    }
    // A resize's rubber band shows on the window in XOR, and Escape wipes it with the editor.
    static void ExpectBandShownThenWiped(HorzDlg& view)
    {
        // Copied and not referenced, so the drag can't change the point the measurements start
        // from.
        const gfx::Rect corner = view.memoCorners[0];
        const gfx::Point grab = OnWindow(view, corner.left + 1, corner.top + 1);
        // Window pixels of the band's area that differ from the image under them.
        const auto marked = [&] {
            const gfx::Bitmap shown = view.ShownWindow();
            int count = 0;
            // The area reaches 10 pixels beyond the last mouse position at +150, +60, enough to
            // take in the whole band.
            for (int32_t x = view.leftMargin + 1; x < grab.x + 160; ++x)
                for (int32_t y = view.layout.sectionPlotTop; y < grab.y + 70; ++y)
                    count += shown.Pixel(x, y) != view.ViewPixel(view.ImageX(x), y) ? 1 : 0;
            return count;
        };
        // The later counts mean something only if window and image agree at the start, so a view
        // must have been painted before this helper is called.
        ASSERT_EQ(marked(), 0) << "the window shows the image before the drag";
        view.EvLButtonDown(ui::MK_CONTROL, grab);
        // Two moves are needed: the first opens the editor but keeps it hidden, and the second
        // shows it.
        view.EvMouseMove(ui::MK_LBUTTON | ui::MK_CONTROL, {grab.x + 100, grab.y + 40});
        view.EvMouseMove(ui::MK_LBUTTON | ui::MK_CONTROL, {grab.x + 150, grab.y + 60});
        view.EvLButtonUp(ui::MK_CONTROL, {grab.x + 150, grab.y + 60});
        ASSERT_NE(view.MemoEditor(), nullptr);
        ASSERT_GT(marked(), 50) << "the band on the window";

        view.MemoEditor()->EvKeyDown(ui::VK_ESCAPE);
        // The paint is sent by hand and handled at once, so the count below sees the window as it
        // is after Escape.
        QPaintEvent paint(view.Window()->rect());
        QCoreApplication::sendEvent(view.Window(), &paint);
        EXPECT_EQ(marked(), 0) << "the band is gone with the editor";
    }
};

// The grab is 4 pixels inside the frame, clear of the resize corner. Moving it 100 * scale pixels
// is 100 ft, so the depth goes from 7000 to 7100.
TEST_F(HorizontalMemoDrags, ACtrlDragMovesTheMemoToTheDepthWhereItIsDropped)
{
    HorzDlg* view = OpenWithPlacedMemo();
    ASSERT_NE(view, nullptr);
    const HTEXTEX& memo = view->memos[0];
    const gfx::Point grab = OnWindow(*view, memo.positions[0] + 4, memo.positions[1] + 4);

    view->EvLButtonDown(ui::MK_CONTROL, grab);
    ASSERT_TRUE(view->memoDrag);
    // The top follows the mouse and not the point grabbed: a drop at y 401 is stored as 402.
    const gfx::Point drop{grab.x + 100 * view->scale, 401};
    view->EvMouseMove(ui::MK_LBUTTON | ui::MK_CONTROL, drop);
    view->EvLButtonUp(ui::MK_CONTROL, drop);

    EXPECT_FALSE(view->memoDrag);
    const std::vector<HTEXTEX> file = MemoFile();
    ASSERT_EQ(file.size(), 1u);
    EXPECT_EQ(Value(file[0].depth), 7100);
    EXPECT_EQ(Value(file[0].positions[1]), 402) << "rounded up to even";
}

// The journal line names the current depth 9000 and the depth before the drag, 7000, although the
// file already has 7100. The old depth therefore has to be kept from the press until the write.
TEST_F(HorizontalMemoDrags, WhileDrillingTheWriteIsJournalledWithTheDepthTheMemoWasPickedAt)
{
    HorzDlg* view = OpenWithPlacedMemo();
    ASSERT_NE(view, nullptr);
    window->drillingMode = true;
    const HTEXTEX& memo = view->memos[0];
    const gfx::Point grab = OnWindow(*view, memo.positions[0] + 4, memo.positions[1] + 4);

    view->EvLButtonDown(ui::MK_CONTROL, grab);
    const gfx::Point drop{grab.x + 100 * view->scale, 400};
    view->EvLButtonUp(ui::MK_CONTROL, drop);

    ASSERT_EQ(Value(MemoFile().at(0).depth), 7100);
    // A missing journal reads as empty text, so the search below fails with a message instead of
    // the test breaking off here.
    const std::string journal = sys::ReadWholeFile(DataFile("dvdata.txt")).value_or("");
    EXPECT_NE(journal.find("SAVE HORZ MEMO AT 9000 MEMO DEPTH 7000 "), std::string::npos)
        << journal;
}

TEST_F(HorizontalMemoDrags, EscapeAfterAResizeLeavesNoRubberBandOnTheWindow)
{
    HorzDlg* view = OpenWithPlacedMemo();
    ASSERT_NE(view, nullptr);
    QPaintEvent paint(view->Window()->rect());
    QCoreApplication::sendEvent(view->Window(), &paint); // the opening's own paint
    ExpectBandShownThenWiped(*view);
}

// The window scrolled a page onto the memo: the band is drawn over the columns the scroll showed.
TEST_F(HorizontalMemoDrags, ABandOverAScrolledViewShowsAndIsWipedAsOverTheOpenedOne)
{
    HorzDlg* view = OpenWithPlacedMemo();
    ASSERT_NE(view, nullptr);
    const int32_t placed = view->horizontalOffset;
    // Steps 500 pixels back, so that one page to the right returns to the memo. The offset is set
    // by hand, so the memos are refreshed and the window painted before the scroll is tried.
    view->horizontalOffset = placed - 500;
    view->RefreshMemos();
    QPaintEvent paint(view->Window()->rect());
    QCoreApplication::sendEvent(view->Window(), &paint);
    view->EvHScroll(ui::SB_PAGERIGHT, 0);
    // Makes sure that a page is 500 pixels; otherwise the band would be drawn at another place
    // than in the unscrolled case.
    ASSERT_EQ(view->horizontalOffset, placed);
    ExpectBandShownThenWiped(*view);
}

// The corner starts a resize and not a move: the editor opens over the band, its right edge
// follows the mouse, and it stays open when the button is released. The memo keeps its depth of
// 7000 and takes the new text at Ctrl+Enter.
TEST_F(HorizontalMemoDrags, TheResizeCornerOpensTheEditorOverTheRubberBand)
{
    HorzDlg* view = OpenWithPlacedMemo();
    ASSERT_NE(view, nullptr);
    const gfx::Rect corner = view->memoCorners[0];
    const gfx::Point grab = OnWindow(*view, corner.left + 1, corner.top + 1);

    view->EvLButtonDown(ui::MK_CONTROL, grab);
    ASSERT_TRUE(view->resizeMode);
    view->EvMouseMove(ui::MK_LBUTTON | ui::MK_CONTROL, {grab.x + 100, grab.y + 40});
    ASSERT_NE(view->MemoEditor(), nullptr);
    EXPECT_FALSE(view->MemoEditor()->Shown()) << "hidden until the band has moved once";
    view->EvMouseMove(ui::MK_LBUTTON | ui::MK_CONTROL, {grab.x + 150, grab.y + 60});
    EXPECT_TRUE(view->MemoEditor()->Shown());
    EXPECT_EQ(view->MemoEditor()->Place(), view->editRect);
    EXPECT_EQ(view->editRect.right, grab.x + 150);
    view->EvLButtonUp(ui::MK_CONTROL, {grab.x + 150, grab.y + 60});
    EXPECT_FALSE(view->resizeMode);

    TypeAndCommit(*view, "dragged, and longer now");
    const std::vector<HTEXTEX> file = MemoFile();
    ASSERT_EQ(file.size(), 1u);
    // The text may be wrapped to the width just dragged, so the soft breaks are removed before
    // comparing.
    EXPECT_EQ(WithoutSoftBreaks(FixedText(file[0].text)), "dragged, and longer now");
    EXPECT_EQ(Value(file[0].depth), 7000);
}

} // namespace
