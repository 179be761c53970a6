// The multi-line note editor: notes typed in place record after record at one position slot;
// Enter gives the record the slot, Down leaves it as it was.
#include "InPlaceEditorFixture.h"
#include "support/files/RefusedWrites.h"

namespace {

class MultiLineNoteTest : public InPlaceEditorTest {
protected:
    void Open(int32_t start, int position)
    {
        // The answers are queued before the command runs and must stand in the order it asks:
        // first the depth, then the position.
        AnswerPrompt(std::to_string(start));
        AnswerPrompt(std::to_string(position));
        // Room for the editor's 96 rows.
        window.visibleBottomY = 5000;
        window.OpenMultiLineNote();
    }
    RECORD Noted(int32_t depth) const { return FileRecord(depth); }
};

TEST_F(MultiLineNoteTest, DownLeavesThePositionOfATypedRecordAndEnterSetsIt)
{
    std::vector<RECORD> records = FileRecords();
    // Records are two feet apart, so this is the record at 2000. Its old position 7 differs from
    // the 3 typed later, which shows whether Down touched it.
    records[(2000 - kStart) / 2].notePosition = 7;
    folder.WriteRecords<RECORD>("well.dvw", records);
    Open(2000, 3);
    ASSERT_TRUE(window.multiLineNoteEditor);
    // The view starts ten feet above the first note, so that note's record has index 5 in the
    // editor's list.
    EXPECT_EQ(window.windowTopDepth, 1990);

    Type("gas");
    Press(ui::VK_DOWN);
    Type("oil");
    Press(ui::VK_RETURN);
    // No key follows this line; the save itself has to take it in.
    Type("water");
    window.CmSaveEditor();

    EXPECT_EQ(FixedText(Noted(2000).note), "gas");
    EXPECT_EQ(Noted(2000).notePosition, 7);
    EXPECT_EQ(FixedText(Noted(2002).note), "oil");
    EXPECT_EQ(Noted(2002).notePosition, 3);
    // Save gives the line being typed the position Enter would have given it.
    EXPECT_EQ(FixedText(Noted(2004).note), "water");
    EXPECT_EQ(Noted(2004).notePosition, 3);
    EXPECT_FALSE(window.multiLineNoteEditor);
    EXPECT_FALSE(window.inPlaceEditorOpen);
    EXPECT_NE(Journal().find("Save Multi-Line Note   at 3000  " + CommandJournalTime()),
              std::string::npos);
}

TEST_F(MultiLineNoteTest, ARefusedSaveKeepsTheEditorOverItsNotesUntilSaveWritesThem)
{
    const std::string before = folder.ReadBytes("well.dvw");
    // What happens during the refusal is gathered into one string and judged after the run; an
    // outcome that never came fails the check before it is compared.
    const std::optional<std::string> outcome = RunWithWritesRefused(folder.Path(), kRefusedFromByte, [&] {
        Open(2000, 3);
        Type("gas");
        window.CmSaveEditor();
        const bool open = window.multiLineNoteEditor && window.inPlaceEditorOpen;
        // The typed note must still be in the window's record at index (2000 - 1990) / 2 = 5,
        // since the file does not have it.
        const std::string seen = AfterRefusedSave(open, before) + "|" +
                                 std::string(FixedText(window.inPlaceRecords[(2000 - 1990) / 2].note));
        LiftWritesRefusal(folder.Path());
        // The second save types nothing anew, so "gas" can reach the file just from what the
        // editor kept.
        window.CmSaveEditor();
        return seen + "|" + std::string(FixedText(Noted(2000).note)) +
               (window.multiLineNoteEditor ? "|open" : "|closed");
    });
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, RefusedSaveSeen() + "|gas|gas|closed");
}

TEST_F(MultiLineNoteTest, EnterAtTheHundredthRecordBeepsSoAtMost96RecordsAreEdited)
{
    Open(2000, 1);
    ASSERT_TRUE(window.multiLineNoteEditor);
    // The first note is at record 5, so 95 steps lead to record 100. Records 5 to 100 are the 96
    // that can be edited.
    Press(ui::VK_RETURN, 95);
    EXPECT_EQ(window.multiLineNoteEditor->CurrentRecord(), 100);
    const int beeps = messages.Beeps();
    Press(ui::VK_RETURN);
    EXPECT_EQ(messages.Beeps(), beeps + 1);
    // The refused Enter also leaves the current record where it was.
    EXPECT_EQ(window.multiLineNoteEditor->CurrentRecord(), 100);
}

TEST_F(MultiLineNoteTest, ANoteHoldsAtMost24Characters)
{
    Open(2000, 1);
    Type(std::string(24, 'n'));
    const int beeps = messages.Beeps();
    // The twenty-fifth character is refused with a beep, and the saved text below shows that it
    // did not replace another.
    Type("x");
    EXPECT_EQ(messages.Beeps(), beeps + 1);
    window.CmSaveEditor();
    EXPECT_EQ(FixedText(Noted(2000).note), std::string(24, 'n'));
}

class OneInchNoteProfiles : public MultiLineNoteTest,
                            public ::testing::WithParamInterface<uint16_t> {};

TEST_P(OneInchNoteProfiles, EachEnterMovesFiveRecordsOnTheOneInchLog)
{
    OpenWell(Records(kStart, kEnd), GetParam());
    window.scaleMode = 3;
    Open(2000, 2);
    ASSERT_TRUE(window.multiLineNoteEditor);
    EXPECT_EQ(window.scaleMode, 3) << "these layouts keep the one-inch log";
    Type("a");
    Press(ui::VK_RETURN);
    // One Enter goes from record 5 to 10. Five records of two feet make ten feet, so the second
    // note belongs to 2010.
    EXPECT_EQ(window.multiLineNoteEditor->CurrentRecord(), 10);
    Type("b");
    Press(ui::VK_RETURN);
    window.CmSaveEditor();

    EXPECT_EQ(FixedText(Noted(2000).note), "a");
    EXPECT_EQ(FixedText(Noted(2010).note), "b");
    EXPECT_EQ(Noted(2010).notePosition, 2);
}

INSTANTIATE_TEST_SUITE_P(Profiles, OneInchNoteProfiles, ::testing::Values(4, 64, 20));

TEST_F(MultiLineNoteTest, OtherLayoutsTypeTheNotesOnTheFiveInchRows)
{
    window.scaleMode = 3;
    Open(2000, 2);
    // Scale mode 3 was set before opening, so the editor itself has changed it to 2.
    EXPECT_EQ(window.scaleMode, 2);
}

TEST_F(MultiLineNoteTest, AfterACancelledDoubleClickOpeningTheSameDepthIsProposedWithPositionZero)
{
    std::vector<RECORD> records = FileRecords();
    // A position other than zero is stored first, so the zero found at the end must have been
    // written by Enter.
    records[(2100 - kStart) / 2].notePosition = 7;
    folder.WriteRecords<RECORD>("well.dvw", records);
    // Set directly in place of a real double click; opening then proposes this depth.
    window.noteClickDepth = 2100;
    std::vector<std::string> proposed;
    auto acceptProposal = [&proposed](ui::Dialog& d) {
        // The proposal is noted before OK is pressed, so the list holds what the editor offered in
        // each of its two openings.
        proposed.push_back(d.GetText(ui::InputEditId));
        d.Press(ui::IDOK);
    };
    dialogs.Script(acceptProposal);
    window.OpenMultiLineNote();
    ASSERT_TRUE(window.multiLineNoteEditor);
    window.CmCancelEditor();
    // Cancel keeps the depth, which is why the second opening proposes 2100 again; the save at the
    // end resets it to zero.
    EXPECT_EQ(window.noteClickDepth, 2100);
    EXPECT_NE(Journal().find("Cancel Multi-Line Note   at 3000  "), std::string::npos);

    dialogs.Script(acceptProposal);
    window.OpenMultiLineNote();
    ASSERT_TRUE(window.multiLineNoteEditor);
    EXPECT_EQ(dialogs.StepsLeft(), 0u) << "no position was asked";
    Type("x");
    Press(ui::VK_RETURN);
    window.CmSaveEditor();

    EXPECT_EQ(proposed, (std::vector<std::string>{"2100", "2100"}));
    EXPECT_EQ(FixedText(Noted(2100).note), "x");
    EXPECT_EQ(Noted(2100).notePosition, 0);
    EXPECT_EQ(window.noteClickDepth, 0) << "a save lets the double click's depth go";
}

TEST_F(MultiLineNoteTest, AnotherEditorOpenRefusesWithABeep)
{
    // The description editor holds the window here, so the note command must stop before it asks
    // for anything.
    OpenDescriptions(2000);
    const int beeps = messages.Beeps();
    window.OpenMultiLineNote();
    EXPECT_EQ(messages.Beeps(), beeps + 1);
    EXPECT_FALSE(window.multiLineNoteEditor);
}

} // namespace
