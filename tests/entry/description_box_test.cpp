// The large description box: the five-inch lines of the window in one edit over the column, its
// soft line breaks one record each, and a Save without a change that is a Cancel.
#include "InPlaceEditorFixture.h"
#include "entry/descriptions/DescriptionBox.h"
#include "support/files/RefusedWrites.h"

namespace {

// Opens the large box in place of the line editor. The preset start depth spares the tests the
// prompt, so they call CmEditDescriptions without queueing an answer.
class DescriptionBoxTest : public InPlaceEditorTest {
protected:
    DescriptionBoxTest()
    {
        window.surface = &surface;
        window.largeDescriptionBox = true;
        window.presetStartDepth = true;
        // The box starts at this depth, and its first line belongs to the next record, 2002.
        window.depthFacts.lastDescribedDepth = 2000;
    }
    ~DescriptionBoxTest() override
    {
        // The surface is a member of this class and is destroyed before the window, which belongs
        // to a base class. The editor is therefore closed while its surface still exists, and the
        // pointer is cleared after that.
        window.CmCancelEditor();
        window.surface = nullptr;
    }

    WidgetSurface surface{1024, 768};
};

TEST_F(DescriptionBoxTest, OpensOverTheColumnFilledWithTheLinesDownToTheLastDescription)
{
    WriteDescriptions(2002, {"sand", "shale"});
    window.CmEditDescriptions();

    ASSERT_TRUE(window.descriptionBox);
    EXPECT_FALSE(window.descriptionEditor) << "the box takes the in-place editor's place";
    EXPECT_EQ(window.windowTopDepth, 2000) << "the box starts at the start depth itself";
    // The lines at 2002 and 2004 are followed by one empty line, where the next description can be
    // typed.
    EXPECT_EQ(window.descriptionBox->Lines(),
              (std::vector<std::string>{"sand", "shale", ""}));
}

TEST_F(DescriptionBoxTest, SavedWithoutAChangeItIsACancel)
{
    WriteDescriptions(2002, {"sand"});
    const std::string before = folder.ReadBytes("well.dvw");
    window.CmEditDescriptions();
    // Read once the box is open, so whatever the opening may journal does not count against the
    // save.
    const std::string journalBefore = Journal();
    window.CmSaveEditor();

    EXPECT_FALSE(window.descriptionBox);
    // The choice of the large box lasts for one opening; closing it resets the flag.
    EXPECT_FALSE(window.largeDescriptionBox);
    EXPECT_FALSE(window.inPlaceEditorOpen);
    EXPECT_EQ(folder.ReadBytes("well.dvw"), before);
    EXPECT_EQ(Journal(), journalBefore) << "no journal line";
}

TEST_F(DescriptionBoxTest, TextPastTheLineWidthGoesOnIntoTheNextRecord)
{
    window.CmEditDescriptions();
    ASSERT_TRUE(window.descriptionBox);
    // 25 characters a line on the standard layout.
    window.descriptionBox->Type("fine grained sandstone with calcite cement");
    window.CmSaveEditor();

    // The first 22 characters fit the line, but "with" would end at column 27, so the break falls
    // on the blank before it. That blank is dropped and the remaining 19 characters go to 2004.
    EXPECT_EQ(Description(2002), "fine grained sandstone");
    EXPECT_EQ(Description(2004), "with calcite cement");
    EXPECT_EQ(Description(2006), "");
    EXPECT_NE(Journal().find("Save Descriptions at 3000  " + CommandJournalTime()), std::string::npos);
    EXPECT_FALSE(window.descriptionBox);
}

struct SoftBreakCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    const char* paragraph;
    std::size_t columns;
    std::vector<std::string> lines;
};

class SoftLineBreakCases : public ::testing::TestWithParam<SoftBreakCase> {};

TEST_P(SoftLineBreakCases, BreakAfterTheLastBlankThatFitsOrInsideALongWord)
{
    const SoftBreakCase& c = GetParam();
    EXPECT_EQ(SoftLineBreaks(c.paragraph, c.columns), c.lines);
}

// A break drops the blank it falls on, even one just past the width: "aaaa bbbb" at 4 gives two
// full lines. A word longer than the width is cut into pieces, and an empty paragraph still yields
// one empty line.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoftLineBreakCases,
    ::testing::Values(SoftBreakCase{"Fits", "sand", 10, {"sand"}},
                      SoftBreakCase{"Empty", "", 10, {""}},
                      SoftBreakCase{"AtABlank", "aaa bbb ccc", 8, {"aaa bbb", "ccc"}},
                      SoftBreakCase{"BlankJustPastTheWidth", "aaaa bbbb", 4, {"aaaa", "bbbb"}},
                      SoftBreakCase{"LongWord", "abcdefghij", 4, {"abcd", "efgh", "ij"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DescriptionBoxTest, ARefusedSaveKeepsTheBoxAndItsTextUntilSaveWritesThem)
{
    const std::string before = folder.ReadBytes("well.dvw");
    const std::optional<std::string> outcome = RunWithWritesRefused(folder.Path(), kRefusedFromByte, [&] {
        window.CmEditDescriptions();
        window.descriptionBox->Type("shale");
        window.CmSaveEditor();
        const bool open = window.descriptionBox && window.inPlaceEditorOpen;
        // The box is asked for its line only if it is still open, so a box closed too early gives
        // a failed comparison and not a null access.
        const std::string seen =
            AfterRefusedSave(open, before) + "|" + (open ? window.descriptionBox->Lines()[0] : "");
        LiftWritesRefusal(folder.Path());
        // Nothing is typed again before the second Save, so what reaches the record must have been
        // kept in the box.
        window.CmSaveEditor();
        return seen + "|" + Description(2002) + (window.descriptionBox ? "|open" : "|closed");
    });
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, RefusedSaveSeen() + "|shale|shale|closed");
}

} // namespace
