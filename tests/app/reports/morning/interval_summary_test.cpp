// The interval summary of a new morning report over a real depth file: markers from memos and
// notes, the background window of the drilling rate, the butane columns and the hours on bottom.
#include "support/PackedValue.h"
#include "app/reports/ReportFilesFixture.h"

#include <gtest/gtest.h>

#include <vector>

#include "drilling/Driller.h"
#include "wellfile/companions/DVMEMO.h"
#include "wellfile/companions/REPORTEX.h"
#include "reports/morning/IntervalSummary.h"
#include "wellfile/records/RECORD.h"

namespace interval_summary_test {
namespace {

// The tests fill a well with uniform records, disturb a few of them, write them as the depth file
// and summarize an interval into a REPORTEX. Because the ground values are constant, any other
// figure in gasRows comes from the disturbed records. Memos, notes, drilling rate and the butane
// setting are changed between calls to see which row or column takes the gas.
constexpr int32_t kStart = 1000;
constexpr int32_t kEnd = 1200;

class IntervalSummaryTest : public ReportFilesTest {
protected:
    IntervalSummaryTest()
    {
        window.startDepth = kStart;
        window.currentDepth = kEnd;
        window.drillingMode = true;
        window.acquisition.driller = std::make_unique<Driller>();
        window.acquisition.driller->lagDepth = kEnd;
        // One record every two feet, both ends included, gives 101 records.
        for (int32_t depth = kStart; depth <= kEnd; depth += 2) {
            RECORD r;
            r.depth = depth;
            r.drillRateTwoFoot = 3;
            r.totalGas = 10;
            r.c1 = 5;
            r.ic4 = 2;
            r.nc4 = 1;
            records.push_back(r);
        }
    }
    // At(1100) is records[50]. The depth must lie between kStart and kEnd, as the index isn't
    // checked.
    RECORD& At(int32_t depth) { return records[static_cast<std::size_t>((depth - kStart) / 2)]; }
    // The file is written anew on each call, so changes made through At count only when they come
    // before it. The default start of 1050 leaves out the first 50 ft.
    REPORTEX Summarize(int32_t from = kStart + 50)
    {
        temp.WriteRecords<RECORD>("well/test.dvw", records);
        REPORTEX report;
        interval_summary::SummarizeInterval(window.reports, report, from);
        return report;
    }
    void AddMemo(int32_t depth, const char* text)
    {
        DVMEMO memo;
        memo.depth = depth;
        SetFixedText(memo.text, text);
        window.memos.push_back(memo);
        // The count is kept beside the vector and must match it; the test that clears the memos
        // resets both.
        window.memoCount = static_cast<int32_t>(window.memos.size());
        window.TakeOptions(window.Options().WithSwitch(LogPainter::kSwitchMemoNotes, 1));
    }
    std::vector<RECORD> records;
};

TEST_F(IntervalSummaryTest, AConnectionMemoMakesAMarkerThatAddsNoFormationOrBackgroundGas)
{
    At(1100).totalGas = 500;
    At(1100).c1 = 300;
    // The memo stands at 1101, between two records, and must still mark the gas at 1100.
    AddMemo(1101, "cg 500u");
    const REPORTEX r = Summarize();
    EXPECT_EQ(r.gasRows[1][0], 10) << "formation maximum";
    EXPECT_EQ(r.gasRows[2][0], 500) << "connection maximum";
    EXPECT_EQ(Value(r.connectionGasDepth), 1100);
    EXPECT_EQ(r.gasRows[0][0], 10) << "background average";

    // The same gas without the memo is the formation's.
    window.memos.clear();
    window.memoCount = 0;
    const REPORTEX plain = Summarize();
    EXPECT_EQ(plain.gasRows[1][0], 500);
    EXPECT_EQ(Value(plain.formationGasDepth), 1100);
}

TEST_F(IntervalSummaryTest, NotesMarkTripAndTrapGas)
{
    At(1100).totalGas = 400;
    SetFixedText(At(1100).note, "trip gas");
    At(1150).totalGas = 300;
    // Trap gas of 300 is well above the ground value of 10, yet it must raise neither the
    // formation row nor the connection row.
    SetFixedText(At(1150).note, "trap test");
    const REPORTEX r = Summarize();
    EXPECT_EQ(r.gasRows[3][0], 400);
    EXPECT_EQ(r.gasRows[1][0], 10);
    EXPECT_EQ(r.gasRows[2][0], 0) << "a trap gas is no connection";
}

TEST_F(IntervalSummaryTest, SlowDrillingNarrowsTheBackgroundWindow)
{
    // Gas between 20 and 50 ft above the lag depth stays out of a 20-ft window only.
    for (int32_t depth = kEnd - 48; depth <= kEnd - 22; depth += 2)
        At(depth).totalGas = 100;
    window.acquisition.driller->rateFeetPerHour = 15;
    EXPECT_EQ(Summarize().gasRows[0][0], 10);
    window.acquisition.driller->rateFeetPerHour = 40;
    EXPECT_GT(Summarize().gasRows[0][0], 10);
}

TEST_F(IntervalSummaryTest, CombinedButanesAndHoursOnBottom)
{
    window.wellSettings.combineIc4Nc4 = 1;
    At(1100).totalGas = 50;
    At(1100).ic4 = 7;
    At(1100).nc4 = 4;
    const REPORTEX r = Summarize();
    // With the butanes combined, column 4 holds their sum and column 5 stays 0. The maximum is 7 +
    // 4 = 11 at 1100, and the background is 2 + 1 = 3, since 1100 lies outside its window.
    for (int row : {0, 1})
        EXPECT_EQ(r.gasRows[row][5], 0) << row;
    EXPECT_EQ(r.gasRows[1][4], 11);
    EXPECT_EQ(r.gasRows[0][4], 3);
    // 76 records of 3 minutes a foot over two feet, from 1050 to 1200.
    EXPECT_FLOAT_EQ(r.hoursOnBottom, 76 * 3.0f / 30);
}

} // namespace
} // namespace interval_summary_test
