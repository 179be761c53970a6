#include "ReportFilesFixture.h"

#include <gmock/gmock.h>

#include "support/PackedValue.h"
#include "wellfile/records/RECORD.h"

using ::testing::ElementsAre;

namespace {

class ShortReportListTest : public ReportFilesTest {
protected:
    // Reports at 8, 5000 and 5040 ft, loaded as the opening loads them.
    void LoadThreeReports()
    {
        WriteShortReports({ShortReport(8), ShortReport(5000), ShortReport(5040)});
        window.reports.LoadShortReports();
    }

    // A record file from 4900 to 5200 ft.
    void WriteWell()
    {
        std::vector<RECORD> records;
        for (int32_t depth = 4900; depth <= 5200; depth += 2) {
            RECORD record;
            record.depth = depth;
            records.push_back(record);
        }
        temp.WriteRecords<RECORD>("well/test.dvw", records);
        window.startDepth = records.front().depth;
        window.currentDepth = records.back().depth;
    }
};

TEST_F(ShortReportListTest, TheReportAtOrBelowADepthIsTheFirstNotShallower)
{
    WriteShortReports({ShortReport(5000), ShortReport(5002), ShortReport(5040)});
    window.reports.LoadShortReports();
    const std::pair<int32_t, int32_t> cases[] = {
        {0, 0}, {5000, 0}, {5001, 1}, {5002, 1}, {5040, 2}, {5041, -1},
    };
    for (const auto& [depth, report] : cases)
        EXPECT_EQ(window.reports.ShortReportAtOrBelow(depth), report) << depth;
}

TEST_F(ShortReportListTest, AWellWithoutShortReportsHasNoneAtAnyDepth)
{
    window.reports.LoadShortReports();
    EXPECT_EQ(window.reports.ShortReportAtOrBelow(0), -1);
}

TEST_F(ShortReportListTest, DepthChangesMoveTheReportsByTheirRules)
{
    struct Case {
        const char* name;
        int32_t feet;
        int32_t fromDepth;
        DepthShift shift;
        std::vector<int32_t> depths;
    };
    const Case cases[] = {
        // Every report at least as deep as the correction.
        {"adjust +10", 10, 1, DepthShift::WholeWell, {8, 5010, 5050}},
        {"adjust -10", -10, 1, DepthShift::WholeWell, {-2, 4990, 5030}},
        // Only below the block's depth and at least as deep as the block.
        {"insert 10 records", 20, 5000, DepthShift::RecordBlock, {8, 5000, 5060}},
        {"delete 10 records", -20, 5000, DepthShift::RecordBlock, {8, 5000, 5020}},
        {"insert 49 records", 98, 5000, DepthShift::RecordBlock, {8, 5000, 5138}},
        {"insert 50 records", 100, 5000, DepthShift::RecordBlock, {8, 5000, 5040}},
        {"delete 50 records", -100, 5000, DepthShift::RecordBlock, {8, 5000, 5040}},
    };
    for (const Case& c : cases) {
        LoadThreeReports();
        window.reports.ShiftShortReports(c.feet, c.fromDepth, c.shift);
        EXPECT_EQ(FileShortReportDepths(), c.depths) << c.name;
        EXPECT_EQ(Value(window.reports.shortReports.at(2).depth), c.depths[2]) << c.name;
    }
}

TEST_F(ShortReportListTest, AWellWithoutAShortReportFileGetsNoneFromADepthChange)
{
    window.reports.LoadShortReports();
    EXPECT_EQ(window.reports.ShiftShortReports(10, 1, DepthShift::WholeWell), 0);
    EXPECT_FALSE(temp.Exists("well/test.qpt"));
}

TEST_F(ShortReportListTest, AdjustFileDepthMovesTheReportsWithTheWell)
{
    WriteWell();
    LoadThreeReports();
    ASSERT_EQ(window.AdjustFileDepth(10), 1);
    EXPECT_THAT(FileShortReportDepths(), ElementsAre(8, 5010, 5050));
    EXPECT_EQ(window.reports.shortReportCount, 3);
}

TEST_F(ShortReportListTest, InsertingRecordsMovesTheReportsBelowTheBlock)
{
    WriteWell();
    LoadThreeReports();
    ASSERT_EQ(window.InsertDepthRecords(5000, 10), 1);
    EXPECT_THAT(FileShortReportDepths(), ElementsAre(8, 5000, 5060));
    EXPECT_EQ(Value(window.reports.shortReports.at(2).depth), 5060);
}

} // namespace
