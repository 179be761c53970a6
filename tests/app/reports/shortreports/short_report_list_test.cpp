/*
 * Checks that a well's short reports keep their place when its records are shifted or extended.
 * Both tests write a record file and three reports, load the reports, change the depths through
 * the window and then read the report file back.
 */
#include "app/reports/ReportFilesFixture.h"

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

TEST_F(ShortReportListTest, AdjustFileDepthMovesTheReportsWithTheWell)
{
    WriteWell();
    LoadThreeReports();
    ASSERT_EQ(window.AdjustFileDepth(10), 1);
    // The reports within the records move by 10 ft; the one at 8, above the first record at 4900,
    // keeps its depth.
    EXPECT_THAT(FileShortReportDepths(), ElementsAre(8, 5010, 5050));
    EXPECT_EQ(window.reports.shortReportCount, 3);
}

TEST_F(ShortReportListTest, InsertingRecordsMovesTheReportsBelowTheBlock)
{
    WriteWell();
    LoadThreeReports();
    ASSERT_EQ(window.InsertDepthRecords(5000, 10), 1);
    // Ten records 2 ft apart add 20 ft, so 5040 becomes 5060, while the report at the insertion
    // depth itself stays.
    EXPECT_THAT(FileShortReportDepths(), ElementsAre(8, 5000, 5060));
    EXPECT_EQ(Value(window.reports.shortReports.at(2).depth), 5060);
}

} // namespace
