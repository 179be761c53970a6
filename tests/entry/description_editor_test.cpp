// The in-place description editor: lines typed over the description column go back into their
// records on Save, with the spacers dropped and the line limits of each layout.
#include "InPlaceEditorFixture.h"
#include "platform/ui/KeyboardState.h"
#include "platform/gfx/Canvas.h"
#include "support/files/RefusedWrites.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

class DescriptionEditorTest : public InPlaceEditorTest {};

TEST_F(DescriptionEditorTest, TypedLinesGoIntoTheRecordsFromTheStartDepthOnOneLineARecord)
{
    // Gives the third line a text of its own, to show that typing adds to an existing description
    // instead of replacing it.
    WriteDescriptions(2004, {"kept"});
    OpenDescriptions(2000);
    ASSERT_TRUE(window.descriptionEditor);
    EXPECT_EQ(window.windowTopDepth, 1990) << "the 10 ft above the start stay in view";

    Type("sand");
    Press(ui::VK_RETURN);
    Type("shale");
    // DOWN moves to the line of 2004 and END puts the caret behind "kept", so the next characters
    // are appended.
    Press(ui::VK_DOWN);
    Press(ui::VK_END);
    Type(" too");
    window.CmSaveEditor();

    EXPECT_EQ(Description(2000), "sand");
    EXPECT_EQ(Description(2002), "shale");
    EXPECT_EQ(Description(2004), "kept too");
    EXPECT_EQ(Description(2006), "");
    EXPECT_FALSE(window.descriptionEditor);
    EXPECT_FALSE(window.inPlaceEditorOpen);
    EXPECT_TRUE(window.editRecords.empty());
    EXPECT_NE(Journal().find("Save Descriptions at 3000 " + CommandJournalTime()), std::string::npos);
    // The last line written is at 2004, so the following record, 2006, is remembered.
    EXPECT_EQ(window.depthFacts.lastDescribedDepth, 2006) << "the next start follows the lines";
}

TEST_F(DescriptionEditorTest, ARefusedSaveKeepsTheEditorOverItsLinesUntilSaveWritesThem)
{
    const std::string before = folder.ReadBytes("well.dvw");
    const std::optional<std::string> outcome = RunWithWritesRefused(folder.Path(), kRefusedFromByte, [&] {
        OpenDescriptions(2000);
        Type("sand");
        window.CmSaveEditor();
        // A refused Save must leave both the editor and the window's open flag as they were, or
        // the second Save would have nothing to act on.
        const bool open = window.descriptionEditor && window.inPlaceEditorOpen;
        const std::string seen = AfterRefusedSave(open, before) + "|" +
                                 (open ? std::string(window.descriptionEditor->SavedLine(0)) : "");
        LiftWritesRefusal(folder.Path());
        window.CmSaveEditor();
        return seen + "|" + Description(2000) + (window.descriptionEditor ? "|open" : "|closed");
    });
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, RefusedSaveSeen() + "|sand|sand|closed");
}

TEST_F(DescriptionEditorTest, SpacerLinesBetweenDescriptionsDisappearAndTheFollowingLinesMoveUp)
{
    // The lines stand at 2000 to 2012. Each spacer, in either case, pulls the lines below it up by
    // one record: "second" from 2004 to 2002, "third" from 2008 to 2004 and "after" from 2012 to
    // 2008. The empty line is no spacer and moves along with them.
    WriteDescriptions(2000, {"first", "space", "second", "SPACE", "third", "", "after"});
    OpenDescriptions(2000);
    window.CmSaveEditor();

    EXPECT_EQ(Description(2000), "first");
    EXPECT_EQ(Description(2002), "second");
    EXPECT_EQ(Description(2004), "third");
    EXPECT_EQ(Description(2006), "");
    EXPECT_EQ(Description(2008), "after");
    // The records left over at the end are cleared; otherwise "after" would stand at 2012 a second
    // time.
    EXPECT_EQ(Description(2010), "");
    EXPECT_EQ(Description(2012), "");
}

TEST_F(DescriptionEditorTest, UpperCaseDescriptionsStoreTypedLettersUpperAndKeepExistingText)
{
    WriteDescriptions(2002, {"lower text"});
    OpenDescriptions(2000);
    // Switched on with the editor already open: the option works on letters as they are typed, so
    // the stored text below keeps its small letters.
    ChangeDisplayOptions(window, [&](paint::DisplayOptions& o) { o.upperCaseDescriptions = true; });
    Type("sand 10%");
    window.CmSaveEditor();

    EXPECT_EQ(Description(2000), "SAND 10%");
    EXPECT_EQ(Description(2002), "lower text");
}

TEST_F(DescriptionEditorTest, CancelWritesNothingAndGivesTheViewBack)
{
    // A top depth other than the 1990 the editor scrolls to, so that giving the view back can be
    // seen.
    window.windowTopDepth = 1500;
    const std::string before = folder.ReadBytes("well.dvw");
    OpenDescriptions(2000);
    Type("gone");
    Press(ui::VK_ESCAPE);

    EXPECT_EQ(folder.ReadBytes("well.dvw"), before);
    EXPECT_FALSE(window.descriptionEditor);
    EXPECT_FALSE(window.entryDialogOpen);
    EXPECT_EQ(window.windowTopDepth, 1500);
}

// Lines as long as the profile allows, then one more character with and without Shift+Tab.
struct LineLimitCase {
    const char* name;
    uint16_t profile;
    // The characters a line takes before Shift+Tab grants one more.
    std::size_t limit;
};

class DescriptionLineLimits : public InPlaceEditorTest,
                              public ::testing::WithParamInterface<LineLimitCase> {};

TEST_P(DescriptionLineLimits, OneMoreCharacterOnlyAfterShiftTabAndNeverPast29)
{
    const LineLimitCase& c = GetParam();
    // The line limit depends on the profile, so the well is opened again with it before the editor
    // starts.
    OpenWell(Records(kStart, kEnd), c.profile);
    OpenDescriptions(2000);
    const std::string full(c.limit, 'x');
    Type(full);
    // Beeps are counted from here, so earlier ones do not matter.
    const int beepsAtLimit = messages.Beeps();
    Type("y");
    EXPECT_EQ(messages.Beeps(), beepsAtLimit + 1) << "the line is full";
    {
        // Shift is held just for the Tab; the scope ends before the next letters are typed.
        const HeldShiftKey shift;
        Type("\t");
    }
    // "z" takes the extra place and "w" is refused, which is the second beep.
    Type("z");
    Type("w");
    EXPECT_EQ(messages.Beeps(), beepsAtLimit + 2) << "Shift+Tab gives one character more";
    window.CmSaveEditor();

    // The limits 23, 25 and 28 become 24, 26 and 29 characters; the widest profile thus ends
    // exactly at the cap.
    const std::string expected = (full + "z").substr(0, 29);
    EXPECT_EQ(Description(2000), expected);
    EXPECT_LE(Description(2000).size(), 29u);
}

INSTANTIATE_TEST_SUITE_P(Profiles, DescriptionLineLimits,
                         ::testing::Values(LineLimitCase{"Standard", 1, 23},
                                           LineLimitCase{"CompactPair", 8, 25},
                                           LineLimitCase{"Widest", 110, 28}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DescriptionEditorTest, AStartAtTheCurrentDepthIsTakenAndOneTooShallowIsAskedAgain)
{
    // Answers are used in the order they were queued. 1005 is less than 10 ft below the well's
    // start at 1000 and is refused, so the prompt comes back and takes 3000.
    AnswerPrompt("1005");
    AnswerPrompt("3000");
    window.CmEditDescriptions();

    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{"Depth must be a whole number from 1010 to 3000|Invalid Entry"});
    ASSERT_TRUE(window.descriptionEditor);
    // The first line is the record at the current depth, which the save never writes: it is
    // shown, and typing on it is refused.
    const int beeps = messages.Beeps();
    Type("a");
    EXPECT_EQ(messages.Beeps(), beeps + 1);
    window.CmSaveEditor();
    EXPECT_EQ(Description(3000), "");
}

TEST_F(DescriptionEditorTest, KeysTypedWithCtrlWhileDrillingAreTheRigClocksNotTheLines)
{
    OpenDescriptions(2000);
    // Set after the editor is open, so just the keys are affected and not the opening.
    window.drillingMode = true;
    {
        const HeldControlKey ctrl;
        Type("d");
        Press(ui::VK_DOWN);
    }
    // DOWN has not moved the caret off the first line, and the empty record below shows that "d"
    // was not typed either.
    EXPECT_EQ(window.descriptionEditor->CurrentLine(), 0);
    window.drillingMode = false;
    window.CmSaveEditor();
    EXPECT_EQ(Description(2000), "");
}

TEST_F(DescriptionEditorTest, TheTwoInchLogRefusesTheEditor)
{
    window.scaleMode = 4;
    // No answer is queued for the start depth: the scale is refused before the prompt would come.
    window.CmEditDescriptions();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                              "Rate Mode must be 5 Inch, or 1 Inch to enter descriptions|"});
    EXPECT_FALSE(window.descriptionEditor);
}

// A one-inch row covers 10 ft, or five records, and takes its text from a single one of them: line
// k from record 10 + 5k of the records being edited.
TEST_F(DescriptionEditorTest, OneInchSaveWritesLineKIntoTheRowOfRecordTenPlusFiveK)
{
    window.scaleMode = 3;
    WriteDescriptions(2010, {"kept"}, true);
    OpenDescriptions(2000);
    ASSERT_TRUE(window.descriptionEditor);
    ASSERT_TRUE(window.descriptionEditor->OneInch());
    // The start moves 20 ft up to a 10-ft mark; the rows begin 10 ft above it.
    EXPECT_EQ(window.windowTopDepth, 1980);
    EXPECT_EQ(window.editRecords[10].depth, 1990);

    Type("one");
    Press(ui::VK_DOWN);
    Type("two");
    window.CmSaveEditor();

    EXPECT_EQ(OneInchDescription(1990), "one");
    EXPECT_EQ(OneInchDescription(2000), "two");
    EXPECT_EQ(OneInchDescription(2010), "kept");
    EXPECT_EQ(Description(1990), "") << "the five-inch lines stay";
}

// Rendered page: the lines typed stand at their rows in the description column.
TEST_F(DescriptionEditorTest, ARepaintShowsTheTypedLinesAtTheirRows)
{
    OpenDescriptions(2000);
    gfx::Bitmap page(1024, 768, gfx::kWhite);
    auto paint = [&] {
        // The page is wiped before each painting, so no ink of the earlier one is counted again.
        page.Fill(gfx::kWhite);
        gfx::Canvas dc(page);
        window.Paint(dc, true, gfx::Rect{0, 0, 1024, 768});
    };
    const int32_t h = window.rowHeight;
    const int32_t x = window.descriptionTrackX + 2;
    // Counts black pixels in a strip six characters wide at the left of the description column. It
    // starts one pixel below the row's top, so a line drawn on the row boundary is not taken for
    // text.
    auto blackIn = [&](int32_t top) {
        int count = 0;
        for (int32_t y = top + 1; y < top + h; ++y)
            for (int32_t px = x; px < x + 6 * window.charWidth; ++px)
                count += page.Pixel(px, y) == gfx::kBlack ? 1 : 0;
        return count;
    };
    const int32_t secondRowY = window.descriptionEditor->LineY(1);
    // Painted once before typing, to know how much black the empty row already has.
    paint();
    const int before = blackIn(secondRowY);

    Press(ui::VK_DOWN);
    Type("WWWW");
    window.descriptionEditor->Caret().Blink(); // the caret in its dark phase: only the text
    paint();

    EXPECT_EQ(secondRowY, window.logTopY + 5 * h);
    EXPECT_GT(blackIn(secondRowY), before + 20) << "the typed line is drawn on its row";
    EXPECT_EQ(blackIn(secondRowY + 2 * h), 0) << "the rows below stay empty";
}

} // namespace
