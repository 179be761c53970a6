// The short report list of the reports: the report at or below a depth, and the reports moved
// with the well's depths.
#include "ReportsFixture.h"

#include "support/PackedValue.h"

namespace {

class ShortReportListTest : public ReportsFixture {
protected:
    // Reports at 8, 5000 and 5040 ft, loaded as the opening loads them.
    void LoadThreeReports()
    {
        WriteShortReports({ShortReport(8), ShortReport(5000), ShortReport(5040)});
        host.LoadShortReports();
    }
};

TEST_F(ShortReportListTest, TheReportAtOrBelowADepthIsTheFirstNotShallower)
{
    WriteShortReports({ShortReport(5000), ShortReport(5002), ShortReport(5040)});
    host.LoadShortReports();
    const std::pair<int32_t, int32_t> cases[] = {
        {0, 0}, {5000, 0}, {5001, 1}, {5002, 1}, {5040, 2}, {5041, -1},
    };
    for (const auto& [depth, report] : cases)
        EXPECT_EQ(host.ShortReportAtOrBelow(depth), report) << depth;
}

TEST_F(ShortReportListTest, AWellWithoutShortReportsHasNoneAtAnyDepth)
{
    host.LoadShortReports();
    EXPECT_EQ(host.ShortReportAtOrBelow(0), -1);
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
        host.ShiftShortReports(c.feet, c.fromDepth, c.shift);
        EXPECT_EQ(FileShortReportDepths(), c.depths) << c.name;
        EXPECT_EQ(Value(host.shortReports.at(2).depth), c.depths[2]) << c.name;
    }
}

TEST_F(ShortReportListTest, AWellWithoutAShortReportFileGetsNoneFromADepthChange)
{
    host.LoadShortReports();
    EXPECT_EQ(host.ShiftShortReports(10, 1, DepthShift::WholeWell), 0);
    EXPECT_FALSE(temp.Exists("well/test.qpt"));
}

} // namespace
