// The memo dialog (dialog 14), opened as the log's right click will open it: SAVE with its range
// check, horizontal copy, kick-off depth and the memos the log added meanwhile; paging; the
// default templates; DELETE.
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <cstring>
#include <memory>

#include "MemoFixture.h"
#include "platform/ui/KeyboardState.h"
#include "entry/MemoDlg.h"
#include "entry/memos/MemoSoftBreaks.h"
#include "horizontal/HorzDlg.h"
#include "wellfile/companions/HTEXTEX.h"
#include "wellfile/settings/WELLSETTINGS.h"

namespace {

// Unlike a scripted session, the memo dialog stays open while the test goes on: Open returns it,
// and the test presses its buttons directly. SAVE writes the memo file, so most checks read that
// file back and compare it with the lists held by the dialog and the window.
class MemoDialog : public MemoTest {
protected:
    ~MemoDialog() override
    {
        // Closes a dialog that the test left open. This runs before the base fixture is taken
        // down, so the window the dialog works on still exists.
        if (window.memoDialog)
            window.memoDialog->Press(ui::IDOK);
    }

    MemoDlg& Open(int32_t index)
    {
        window.OpenMemoDialog(index);
        // EXPECT is used because an ASSERT cannot return from a function that has a result.
        EXPECT_NE(window.memoDialog, nullptr);
        EXPECT_TRUE(window.rightMemoEditOpen);
        return *window.memoDialog;
    }

    void WriteMemos(int count)
    {
        std::vector<DVMEMO> memos;
        for (int i = 0; i < count; ++i) {
            // Memo i lies at 1100 + 100 * i and has number i + 1, so seven memos run from 1100 to
            // 1700. Depth order and index order agree, and saving does not reshuffle them.
            DVMEMO memo = Memo(1100 + 100 * i, ("Memo " + std::to_string(i)).c_str());
            memo.number = i + 1;
            memos.push_back(memo);
        }
        WriteMemoFile(memos);
        // The window's list is loaded again so that it matches the file before a dialog is opened
        // on it.
        window.LoadMemos();
    }

    std::vector<std::string> StoredTexts() const
    {
        std::vector<std::string> texts;
        for (const DVMEMO& memo : MemoFile())
            texts.emplace_back(FixedText(memo.text));
        return texts;
    }

    // Searches every box shown so far, so a test need not know how many others came up before or
    // after.
    bool Shown(const std::string& text) const
    {
        for (const auto& box : messages.Boxes())
            if (box.text == text)
                return true;
        return false;
    }
};

TEST_F(MemoDialog, ANewMemoAt1001IsCheckedAndCopiedAt1000ButKeeps1001)
{
    // The lowest depth accepted lies ten feet below the start, as the limits 1010 to 3000 in the
    // next test show. An earlier start lets 1001 through.
    window.startDepth = 500;
    WriteMemos(2);
    MemoDlg& dialog = Open(0);

    dialog.Press(MemoDlg::kNewButton);
    EXPECT_TRUE(dialog.IsEnabled(MemoDlg::kDepthEdit));
    EXPECT_FALSE(dialog.IsChecked(MemoDlg::kDrawOnHorizontalCheck));
    dialog.SetText(MemoDlg::kDepthEdit, "1001");
    dialog.SetText(MemoDlg::kTextEdit, "Top of salt");
    dialog.Press(MemoDlg::kDrawOnHorizontalCheck);
    dialog.Press(MemoDlg::kSaveButton);

    const std::vector<DVMEMO> stored = MemoFile();
    ASSERT_EQ(stored.size(), 3u);
    // Sorting puts the new memo ahead of those at 1100 and 1200, so it is record 0. It keeps the
    // odd depth as typed, while its copy in the horizontal file is placed at 1000.
    EXPECT_EQ(Value(stored[0].depth), 1001);
    EXPECT_EQ(FixedText(stored[0].text), "Top of salt");
    EXPECT_EQ(stored[0].onHorizontal, 1);
    const auto horizontal = folder.ReadRecords<HTEXTEX>("well.hxt");
    ASSERT_EQ(horizontal.size(), 1u);
    EXPECT_EQ(Value(horizontal[0].depth), 1000);
    EXPECT_EQ(FixedText(horizontal[0].text), "Top of salt");
    EXPECT_EQ(horizontal[0].drawRectangle, 1);
    // The dialog stays on the memo it saved, and the log has it.
    EXPECT_EQ(FixedText(dialog.Memos()[static_cast<std::size_t>(dialog.CurrentIndex())].text),
              "Top of salt");
    EXPECT_EQ(window.memoCount, 3);
    EXPECT_FALSE(dialog.NewMemoPending());
}

TEST_F(MemoDialog, ADepthThatIsNoNumberOrBeyondTheWellIsRefusedAndNothingIsStored)
{
    WriteMemos(2);
    MemoDlg& dialog = Open(1);
    const auto before = StoredTexts();

    // 3002 is past the end of the well and 1008 is short of the first depth allowed. 12ab begins
    // with digits but is still no number, and an empty box does not count as zero.
    for (const char* depth : {"3002", "1008", "12ab", ""}) {
        SCOPED_TRACE(depth);
        messages.Clear();
        dialog.Press(MemoDlg::kNewButton);
        dialog.SetText(MemoDlg::kDepthEdit, depth);
        dialog.SetText(MemoDlg::kTextEdit, "Lost");
        dialog.Press(MemoDlg::kSaveButton);
        ASSERT_EQ(messages.Boxes().size(), 1u);
        EXPECT_EQ(messages.Boxes()[0].text, "MEMO DEPTH must be a whole number from 1010 to 3000");
        // The refused text stays in the box, so it can be corrected instead of typed anew.
        EXPECT_EQ(dialog.GetText(MemoDlg::kDepthEdit), depth);
        EXPECT_EQ(StoredTexts(), before);
        dialog.Press(ui::IDOK);
        Open(1);
    }
}

TEST_F(MemoDialog, ATextPositionOutsideTheSlotsIsRefusedAndNothingIsStored)
{
    WriteMemos(2);
    MemoDlg& dialog = Open(1);
    const auto before = StoredTexts();

    // Too large, negative, no number, and a number that is not whole. The same dialog serves each
    // round, because a refused save leaves it open.
    for (const char* slot : {"999", "-1", "abc", "2.5"}) {
        SCOPED_TRACE(slot);
        messages.Clear();
        dialog.SetText(MemoDlg::kTextEdit, "Moved");
        dialog.Enter(MemoDlg::kSlotEdit); // SAVE is offered once a field is entered
        dialog.SetText(MemoDlg::kSlotEdit, slot);
        dialog.Press(MemoDlg::kSaveButton);
        ASSERT_EQ(messages.Boxes().size(), 1u);
        EXPECT_EQ(messages.Boxes()[0].text, "Text Position must be a whole number from 0 to 49");
        EXPECT_EQ(StoredTexts(), before);
        // The focus goes to the field at fault, so the logger can correct it at once.
        EXPECT_EQ(dialog.FocusedId(), MemoDlg::kSlotEdit);
    }
}

TEST_F(MemoDialog, CtrlNextStepsFiveWhenFiveMoreFollowAndPreviousOnTheFirstBeeps)
{
    WriteMemos(7);
    {
        MemoDlg& dialog = Open(0);
        EXPECT_EQ(dialog.GetText(MemoDlg::kDepthEdit), "1100");
        // The key counts as held for as long as this object lives, which is why the presses sit in
        // blocks. After the block Next is a plain step again.
        HeldControlKey control;
        dialog.Press(MemoDlg::kNextButton);
        // Seven memos have the indexes 0 to 6. Five on from 0 is 5, which exists, and its depth is
        // 1100 + 500 = 1600.
        EXPECT_EQ(dialog.CurrentIndex(), 5);
        EXPECT_EQ(dialog.GetText(MemoDlg::kDepthEdit), "1600");
    }
    {
        MemoDlg& dialog = Open(2);
        HeldControlKey control;
        dialog.Press(MemoDlg::kNextButton);
        // Five on from 2 would be 7, past the last index 6, so Next falls back to a single step.
        EXPECT_EQ(dialog.CurrentIndex(), 3);
    }
    MemoDlg& dialog = Open(0);
    dialog.Press(MemoDlg::kPreviousButton);
    // There is nothing before the first memo: the press beeps and the index stays at 0 without
    // wrapping round.
    EXPECT_EQ(messages.Beeps(), 1);
    EXPECT_EQ(dialog.CurrentIndex(), 0);
    dialog.Press(MemoDlg::kNextButton);
    EXPECT_EQ(dialog.CurrentIndex(), 1);
    // Without a memo dialog argument the last memo shows.
    EXPECT_EQ(Open(-1).CurrentIndex(), 6);
}

TEST_F(MemoDialog, SetAsDefaultOnANoteReplacesTheNoteTemplateAndSaves)
{
    WriteMemos(3);
    MemoDlg& dialog = Open(1);
    // This choice has to show up in both places below, as font size 4 in the template and in the
    // stored memo.
    dialog.Press(MemoDlg::kLargeRadio);

    dialog.Press(MemoDlg::kSetAsDefaultButton);

    EXPECT_TRUE(Shown("DEFAULT MEMO NOTE SET"));
    ASSERT_TRUE(window.defaultNoteMemo.has_value());
    // The template takes over the look of the memo but not its words, so a new note starts empty.
    EXPECT_EQ(FixedText(window.defaultNoteMemo->text), "");
    EXPECT_EQ(Value(window.defaultNoteMemo->fontSize), 4);
    // SAVE was not pressed. The default button wrote the file itself, with the flag on the memo
    // that was shown.
    const std::vector<DVMEMO> stored = MemoFile();
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[1].defaultNote, 1);
    EXPECT_EQ(Value(stored[1].fontSize), 4);
    EXPECT_EQ(Value(stored[1].font.height), -18);
    EXPECT_EQ(stored[0].defaultNote, 0);
}

TEST_F(MemoDialog, NewOnADescriptionWithoutATemplateMakesTheShownMemoTheTemplateFirst)
{
    std::vector<DVMEMO> memos = {Memo(1100, "Sand"), Memo(1200, "Shale")};
    memos[1].isDescription = 1;
    memos[1].textColor = 0x0000FF;
    WriteMemoFile(memos);
    window.LoadMemos();
    // Loading may have taken a template from the file. It is dropped here so that New has to make
    // one.
    window.defaultDescriptionMemo.reset();
    MemoDlg& dialog = Open(1);

    dialog.Press(MemoDlg::kNewButton);

    ASSERT_TRUE(window.defaultDescriptionMemo.has_value());
    EXPECT_EQ(Value(window.defaultDescriptionMemo->textColor), 0x0000FFu);
    // New sets the template silently; the message belongs to the button that sets it on request.
    EXPECT_FALSE(Shown("DEFAULT MEMO DESCRIPTION SET"));
    EXPECT_TRUE(dialog.NewMemoPending());
    EXPECT_EQ(MemoFile()[1].defaultDescription, 1);
    // The file got the flag on the shown memo but still has two records, because the new memo
    // waits in the dialog until it is saved.
    EXPECT_EQ(MemoFile().size(), 2u);
    const DVMEMO& added = dialog.Memos()[static_cast<std::size_t>(dialog.CurrentIndex())];
    EXPECT_EQ(added.isDescription, 1);
    // The new memo stays a description like its template but does not carry the template flag,
    // which would otherwise mark two memos.
    EXPECT_EQ(added.defaultDescription, 0);
}

TEST_F(MemoDialog, AKickOffNoteUnderProfile141SetsTheKickOffDepthOfTheWellSettings)
{
    window.siteProfile = 141;
    window.operatorPresetA = true;
    WELLSETTINGS settings;
    settings.kopDepth = 77;
    // Marks a byte by its offset. The check at the end finds it unchanged, so the save must carry
    // over what it does not set and replace just the kick-off depth, here 77 before.
    std::memset(reinterpret_cast<char*>(&settings) + 36, 3, 1);
    folder.WriteRecords<WELLSETTINGS>("well.cfg", std::vector<WELLSETTINGS>{settings});
    WriteMemos(2);
    MemoDlg& dialog = Open(1);

    // The number is read across the comma and ends at the foot mark, giving 5230. The text itself
    // is stored as typed.
    dialog.SetText(MemoDlg::kTextEdit, "KOP@ 5,230'MD");
    dialog.Enter(MemoDlg::kTextEdit);
    dialog.Press(MemoDlg::kSaveButton);

    EXPECT_EQ(window.kopDepth, 5230);
    const auto stored = folder.ReadRecords<WELLSETTINGS>("well.cfg");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(Value(stored[0].kopDepth), 5230);
    EXPECT_EQ(reinterpret_cast<const char*>(&stored[0])[36], 3);
    EXPECT_EQ(StoredTexts(), (std::vector<std::string>{"Memo 0", "KOP@ 5,230'MD"}));
}

TEST_F(MemoDialog, AKickOffNoteWithoutTheWellSettingsChangesNoSettings)
{
    window.siteProfile = 141;
    window.operatorPresetA = true;
    WriteMemos(2);
    MemoDlg& dialog = Open(1);

    // Small letters and a missing space after the sign are accepted too.
    dialog.SetText(MemoDlg::kTextEdit, "kop@8000");
    dialog.Enter(MemoDlg::kTextEdit);
    dialog.Press(MemoDlg::kSaveButton);

    EXPECT_EQ(window.kopDepth, 8000);
    // The depth reaches the window, but a settings file that was not there is not created for it.
    EXPECT_FALSE(folder.Exists("well.cfg"));
}

TEST_F(MemoDialog, WithTheHorizontalViewOpenTheCopyIsRefused)
{
    WriteMemos(2);
    // An existing view is enough for the copy to be refused, so it is put in the window directly.
    window.horizontalView =
        std::make_unique<HorzDlg>(window, window.PageGeometry(), HorzDlg::kResourceId, 0);
    MemoDlg& dialog = Open(1);

    dialog.Press(MemoDlg::kDrawOnHorizontalCheck);
    dialog.Press(MemoDlg::kSaveButton);

    EXPECT_TRUE(Shown("You must close the horizontal view to save reports to the Horizontal"));
    EXPECT_FALSE(folder.Exists("well.hxt"));
    window.horizontalView.reset();
}

TEST_F(MemoDialog, SaveKeepsTheMemosTheLogAddedWhileTheDialogWasOpen)
{
    WriteMemos(2);
    MemoDlg& dialog = Open(1);
    // The in-place editor adds a memo meanwhile.
    std::vector<DVMEMO> now = MemoFile();
    now.push_back(Memo(2500, "Added on the log"));
    // Only the file changes here. The dialog still holds the two memos it opened with, so a save
    // that wrote just its own list would lose the third.
    WriteMemoFile(now);

    dialog.SetText(MemoDlg::kTextEdit, "Edited");
    dialog.Enter(MemoDlg::kTextEdit);
    dialog.Press(MemoDlg::kSaveButton);

    EXPECT_EQ(StoredTexts(), (std::vector<std::string>{"Memo 0", "Edited", "Added on the log"}));
}

TEST_F(MemoDialog, DeleteTakesTheMemoOutOnSaveAndKeepsOthersAddedMeanwhile)
{
    WriteMemos(3);
    MemoDlg& dialog = Open(1);
    std::vector<DVMEMO> now = MemoFile();
    now.push_back(Memo(2500, "Added on the log"));
    WriteMemoFile(now);

    // The answer is queued first because Delete asks for confirmation during the press.
    messages.Answer(ui::IDOK);
    dialog.Press(MemoDlg::kDeleteButton);
    EXPECT_EQ(messages.Boxes().back().caption, "Delete memo");
    // The memo leaves the dialog's list at once, while the file loses it at SAVE. Delete is
    // switched off after that, although two memos are left.
    EXPECT_EQ(dialog.Count(), 2);
    EXPECT_FALSE(dialog.IsEnabled(MemoDlg::kDeleteButton));
    dialog.Press(MemoDlg::kSaveButton);

    // Memo 1 is gone, and the one added behind the dialog's back is kept: the deletion is applied
    // to the file as it stands now, not to the older list.
    EXPECT_EQ(StoredTexts(), (std::vector<std::string>{"Memo 0", "Memo 2", "Added on the log"}));
}

TEST_F(MemoDialog, ALoneMemoOffersNoDelete)
{
    WriteMemos(1);
    MemoDlg& dialog = Open(0);

    EXPECT_FALSE(dialog.IsEnabled(MemoDlg::kDeleteButton));
    // Pressing the disabled button has no effect, not even the question whether to delete.
    dialog.Press(MemoDlg::kDeleteButton);
    EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(MemoDialog, ClosingClearsTheFlagAndReloadsTheLogsMemos)
{
    WriteMemos(2);
    MemoDlg& dialog = Open(0);
    // Spoils the count on purpose, so that the 2 below can come from a reload and not from a value
    // left over.
    window.memoCount = 0;

    dialog.Press(ui::IDOK);

    EXPECT_EQ(window.memoDialog, nullptr);
    EXPECT_FALSE(window.rightMemoEditOpen);
    EXPECT_EQ(window.memoCount, 2);
}

TEST_F(MemoDialog, OpeningAnotherClosesTheFirst)
{
    WriteMemos(2);
    MemoDlg* first = &Open(0);
    MemoDlg* second = &Open(1);

    EXPECT_NE(first, second);
    EXPECT_EQ(window.memoDialog, second);
    // Closing a dialog clears this flag, so when one replaces another the flag must end up set for
    // the new one.
    EXPECT_TRUE(window.rightMemoEditOpen);
    EXPECT_EQ(second->CurrentIndex(), 1);
}

TEST(MemoSoftBreaks, WrappedLinesEndInSoftBreaksThatComeOutAgain)
{
    QPlainTextEdit box;
    box.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Narrow enough that the first line of the text has to wrap.
    box.resize(90, 200);
    box.setPlainText("alpha beta gamma delta epsilon\nzeta");
    // Lines are wrapped during layout, so the box is shown and its events are handled before the
    // breaks are read.
    box.show();
    QCoreApplication::processEvents();

    const std::string text = TextWithSoftBreaks(box);

    // A wrap is written as two carriage returns and a line feed, a typed line end as one of each.
    // That difference lets the wraps be taken out again while the line before zeta stays.
    EXPECT_NE(text.find("\r\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nzeta"), std::string::npos) << text;
    EXPECT_EQ(WithoutSoftBreaks(text), "alpha beta gamma delta epsilon\r\nzeta");
}

TEST(MemoSoftBreaks, ATextIsBrokenAtTheBoxWidthWithoutAWidget)
{
    QFont font;
    // A size in pixels makes the text width independent of the screen's resolution, which matters
    // for a limit given in pixels.
    font.setPixelSize(12);

    const std::string text = TextWithSoftBreaks("alpha beta gamma delta\r\nzeta", font, 60);

    EXPECT_NE(text.find("\r\r\n"), std::string::npos) << text;
    EXPECT_EQ(WithoutSoftBreaks(text), "alpha beta gamma delta\r\nzeta");
    // A text that fits its width comes back unchanged, with no break at its end.
    EXPECT_EQ(TextWithSoftBreaks("short", font, 400), "short");
}

} // namespace
