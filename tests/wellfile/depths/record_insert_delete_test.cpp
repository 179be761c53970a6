/*
 * Inserts and deletes depth records in a well that ends at 6000, and checks that the record file,
 * its .dvx and .fit files and the memo, top and show at 5100, 5200 and 5300 shift together. The
 * tests change the well through the window and then mostly read the files back, so they see what
 * was written and not just what is in memory. Records lie two feet apart in the .dvw and one foot
 * apart in the .dvx, so one inserted record moves deeper data by two feet and adds two .dvx rows.
 * The last two tests run the depth check, first on an unbroken file and then on one with a wrong
 * depth.
 */
#include "DepthShiftFixture.h"
#include "support/PackedValue.h"

#include <gmock/gmock.h>

namespace {

class InsertDeleteRecordsTest : public DepthShiftTest {
protected:
    void SetUp() override
    {
        MakeWell(6000);
        AddCompanionsAt(5100, 5200, 5300);
    }

    static bool Contiguous(const std::vector<int32_t>& depths, int32_t step)
    {
        // A list of one depth or none passes, so the callers check the number of rows as well.
        for (std::size_t i = 1; i < depths.size(); ++i)
            if (depths[i] != depths[i - 1] + step)
                return false;
        return true;
    }
};

TEST_F(InsertDeleteRecordsTest, InsertGrowsEveryFileAndMovesWhatLiesBelow)
{
    const std::vector<RECORD> before = WellRecords();
    ASSERT_EQ(window.InsertDepthRecords(5002, 3), 1);

    const std::vector<RECORD> after = WellRecords();
    ASSERT_EQ(after.size(), before.size() + 3);
    std::vector<int32_t> depths;
    for (const RECORD& r : after)
        depths.push_back(r.depth);
    EXPECT_TRUE(Contiguous(depths, 2));
    EXPECT_EQ(after.back().depth, 6006);
    EXPECT_EQ(window.currentDepth, 6006);
    // Records start at kStart and step by two feet, so a depth's index is its distance from kStart
    // halved.
    const RECORD& inserted = after[(5002 - kStart) / 2];
    EXPECT_EQ(inserted.drillRateTwoFoot, 0.1f);
    EXPECT_EQ(FixedText(inserted.lithology), "100bl");
    EXPECT_EQ(Value(inserted.accessoryIndex), -1);
    EXPECT_EQ(inserted.fileFlagOrSandShale, -1);
    // The record that sat at 5002 keeps its data six feet deeper.
    EXPECT_EQ(after[(5008 - kStart) / 2].c1, before[(5002 - kStart) / 2].c1);

    const std::vector<int32_t> dvx = Depths<extRecord>("well.dvx");
    EXPECT_EQ(dvx.size(), 3000u + 6);
    EXPECT_TRUE(Contiguous(dvx, 1));
    EXPECT_EQ(Depths<FITRECORD>("well.fit").size(), 3000u + 6);
    EXPECT_EQ(MemoFileDepth(), 5106);
    EXPECT_EQ(TopFileDepth(), 5206);
    EXPECT_EQ(ShowInterval(), "5306 to 5316");
}

TEST_F(InsertDeleteRecordsTest, InsertAboveTheDepthLeavesShallowerCompanions)
{
    // The insert point lies between the top at 5200 and the show at 5300, so of the three just the
    // show moves, by 3 * 2 = 6 feet.
    ASSERT_EQ(window.InsertDepthRecords(5250, 3), 1);
    EXPECT_EQ(window.memos.at(0).depth, 5100);
    EXPECT_EQ(window.tops.at(0).depth, 5200);
    EXPECT_EQ(ShowInterval(), "5306 to 5316");
}

TEST_F(InsertDeleteRecordsTest, DeleteMovesAMemoInsideTheIntervalUpAndKeepsIt)
{
    const std::vector<RECORD> before = WellRecords();
    // Five records are ten feet, so the memo goes from 5100 to 5090, above the point where the
    // deletion began.
    ASSERT_EQ(window.DeleteDepthRecords(5096, 5), 1); // 5096..5104, the memo at 5100

    const std::vector<RECORD> after = WellRecords();
    ASSERT_EQ(after.size(), before.size() - 5);
    EXPECT_EQ(window.currentDepth, 5990);
    EXPECT_EQ(after[(5096 - kStart) / 2].c1, before[(5106 - kStart) / 2].c1);
    // The data comes from the old 5106 record, but the depth is renumbered so the two-foot step
    // stays unbroken.
    EXPECT_EQ(after[(5096 - kStart) / 2].depth, 5096);
    EXPECT_EQ(MemoFileDepth(), 5090);
    EXPECT_EQ(TopFileDepth(), 5190);
    EXPECT_EQ(ShowInterval(), "5290 to 5300");
    const std::vector<int32_t> dvx = Depths<extRecord>("well.dvx");
    EXPECT_EQ(dvx.size(), 3000u - 10);
    EXPECT_TRUE(Contiguous(dvx, 1));
}

TEST_F(InsertDeleteRecordsTest, RangesAreRefusedWithoutWriting)
{
    const std::string before = folder.ReadBytes("well.dvw");
    // The first insert is too close to the top of the well and the second too close to its end at
    // 6000. Each refusal shows one message box, hence three below.
    EXPECT_EQ(window.InsertDepthRecords(kStart + 4, 3), 0);
    EXPECT_EQ(window.InsertDepthRecords(5998, 3), 0);
    EXPECT_EQ(window.DeleteDepthRecords(5990, 20), 0); // reaches past the last record
    EXPECT_EQ(folder.ReadBytes("well.dvw"), before);
    ASSERT_EQ(messages.Boxes().size(), 3u);
    EXPECT_EQ(messages.Boxes()[0].text, "Invalid Starting Depth");
}

TEST_F(InsertDeleteRecordsTest, CheckOfAnUnbrokenFileWritesNothing)
{
    const std::string before = folder.ReadBytes("well.dvw");
    std::string status;
    EXPECT_EQ(window.CheckFileDepths([&](const std::string& s) { status = s; }), 1);
    EXPECT_EQ(status, "No Errors Found");
    EXPECT_EQ(folder.ReadBytes("well.dvw"), before);
    EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(InsertDeleteRecordsTest, CheckRepairsABreak)
{
    std::vector<RECORD> records = WellRecords();
    records[100].depth = 7777;
    folder.WriteRecords<RECORD>("well.dvw", records);

    EXPECT_EQ(window.CheckFileDepths([](const std::string&) {}), 0);
    ASSERT_FALSE(messages.Boxes().empty());
    // The message names the last good depth, record 99 at 3198. The record after it is then
    // renumbered to 3198 + 2 = 3200.
    EXPECT_EQ(messages.Boxes()[0].text, "File error corrected at 3198 ");
    EXPECT_EQ(messages.Boxes()[0].caption, "File Error");
    EXPECT_EQ(WellRecords()[100].depth, 3200);
}

} // namespace
