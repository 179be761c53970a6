// The markers of description blocks on Save: "~" posts the block to the horizontal view as one
// description memo, ">" writes it into the one-inch rows.
#include "InPlaceEditorFixture.h"
#include "wellfile/companions/HTEXTEX.h"

namespace {

// Writes marked description lines into a well, opens the in-place editor, saves, and reads back
// where the block went: the description lines, the one-inch rows and the memos in well.hxt. Input
// is written before OpenAndSave, which opens the editor afresh each time, so a second call shows
// how a save treats what the first one left.
class DescriptionMarkersTest : public InPlaceEditorTest {
protected:
    void OpenAndSave(int32_t start)
    {
        OpenDescriptions(start);
        window.CmSaveEditor();
    }
    std::vector<HTEXTEX> HorizontalMemos() const
    {
        return folder.ReadRecords<HTEXTEX>("well.hxt");
    }
};

TEST_F(DescriptionMarkersTest, ATildeBlockBecomesOneHorizontalMemoAndSavingAgainAddsNone)
{
    WriteDescriptions(2000, {"~first line", "second line", ""});
    OpenAndSave(2000);
    // The line at 2000 still carries its tilde, so this save meets the same block again and must
    // find the memo already posted.
    OpenAndSave(2000);

    const std::vector<HTEXTEX> memos = HorizontalMemos();
    ASSERT_EQ(memos.size(), 1u);
    EXPECT_EQ(memos[0].depth, 2000);
    EXPECT_EQ(FixedText(memos[0].text), "first line\n\rsecond line\n\r");
    EXPECT_EQ(memos[0].isDescription, 1);
    EXPECT_EQ(memos[0].drawRectangle, 1);
    EXPECT_EQ(memos[0].transparentText, 1);
    EXPECT_EQ(memos[0].option, 1);
    EXPECT_EQ(Description(2000), "~first line") << "the line keeps its mark";
}

TEST_F(DescriptionMarkersTest, AMemoWithinTenFeetAlreadyTellsOfTheBlock)
{
    WriteDescriptions(2000, {"~first", ""});
    OpenAndSave(2000);
    // 2008 is 8 feet from the memo at 2000, so no second memo appears and the first keeps its
    // text.
    WriteDescriptions(2008, {"~near", ""});
    OpenAndSave(2000);

    const std::vector<HTEXTEX> memos = HorizontalMemos();
    ASSERT_EQ(memos.size(), 1u);
    EXPECT_EQ(FixedText(memos[0].text), "first\n\r");
}

TEST_F(DescriptionMarkersTest, AGreaterThanBlockOffATenFootDepthFillsTheOneInchRowsFromTheNextOn)
{
    WriteDescriptions(2002, {">first", "second", "third", ""});
    OpenAndSave(2000);

    EXPECT_EQ(Description(2002), "first") << "the first line loses its mark";
    EXPECT_EQ(OneInchDescription(2000), "");
    // 2002 is not a multiple of ten, so the lines start at 2010 and take one ten-foot row each:
    // 2010, 2020, 2030.
    EXPECT_EQ(OneInchDescription(2010), "first");
    EXPECT_EQ(OneInchDescription(2020), "second");
    EXPECT_EQ(OneInchDescription(2030), "third");
    EXPECT_EQ(OneInchDescription(2040), "");
}

TEST_F(DescriptionMarkersTest, AnExistingOneInchLineInTheBlockIsNotOverwritten)
{
    WriteDescriptions(2002, {">first", "second", ""});
    // The last argument makes this a one-inch line. 2004 is not a row the block would fill, yet it
    // stops the whole block.
    WriteDescriptions(2004, {"own"}, true);
    OpenAndSave(2000);

    EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                              "Can't over write existing description\n\r Edit in 1 inch mode to "
                              "change|"});
    EXPECT_EQ(Description(2002), "first");
    EXPECT_EQ(OneInchDescription(2004), "own");
    EXPECT_EQ(OneInchDescription(2010), "");
}

} // namespace
