// The older morning report's interval summary over a real depth file: the marker windows of the
// memos and notes, the gas average, the butane columns, and the 24-hour statistics file.
#include "app/reports/ReportFilesFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "drilling/Driller.h"
#include "wellfile/companions/DVMEMO.h"
#include "wellfile/companions/REPORT.h"
#include "reports/morning/OlderIntervalSummary.h"
#include "wellfile/records/RECORD.h"

namespace older_interval_summary_test {
namespace {

using namespace older_interval_summary;

constexpr int32_t kStart = 5900;
constexpr int32_t kEnd = 6100;

class OlderSummaryTest : public ReportFilesTest {
protected:
    OlderSummaryTest()
    {
        window.startDepth = kStart;
        window.currentDepth = kEnd;
        window.drillingMode = true;
        window.acquisition.driller = std::make_unique<Driller>();
        window.acquisition.driller->lagDepth = kEnd;
        for (int32_t depth = kStart; depth <= kEnd; depth += 2) {
            RECORD r;
            r.depth = depth;
            r.drillRateShallowFoot = 1;
            r.drillRateDeepFoot = 2;
            r.totalGas = 10;
            r.c1 = 5;
            r.ic4 = 2;
            r.nc4 = 1;
            records.push_back(r);
        }
    }
    RECORD& At(int32_t depth) { return records[static_cast<std::size_t>((depth - kStart) / 2)]; }
    Results Summarize(REPORT& report)
    {
        temp.WriteRecords<RECORD>("well/test.dvw", records);
        return SummarizeInterval(window.reports, report, kStart + 50);
    }
    void AddMemo(int32_t depth, const char* text)
    {
        DVMEMO memo;
        memo.depth = depth;
        SetFixedText(memo.text, text);
        window.memos.push_back(memo);
        window.memoCount = static_cast<int32_t>(window.memos.size());
        window.TakeOptions(window.Options().WithSwitch(LogPainter::kSwitchMemoNotes, 1));
    }
    std::vector<RECORD> records;
};

TEST_F(OlderSummaryTest, MarkersStayOutOfTheFormationTheBackgroundAndTheAverage)
{
    At(6000).totalGas = 500;
    AddMemo(6003, "CG");
    At(6050).totalGas = 300;
    SetFixedText(At(6050).note, "trip");
    // Within 4 ft of the connection maximum: a marker too.
    At(6004).totalGas = 200;
    REPORT report;
    report.footage = 150;
    const Results r = Summarize(report);
    EXPECT_EQ(report.gasRows[2][0], 500);
    EXPECT_EQ(report.connectionGasDepth, 6000);
    EXPECT_EQ(report.gasRows[3][0], 300);
    EXPECT_EQ(report.tripGasDepth, 6050);
    EXPECT_EQ(report.gasRows[1][0], 10);
    EXPECT_EQ(report.gasRows[0][0], 10);
    // 76 records from 5950 to 6100; markers 6000 to 6004 (the connection and within 4 ft of it)
    // and 6050 to 6054 (the trip, the record after its note, within 4 ft): 70 of 10 units.
    EXPECT_FLOAT_EQ(r.averageGas, 700.0f / 71);
    EXPECT_FLOAT_EQ(r.hoursOnBottom, 76 * 3.0f / 60);
    EXPECT_FLOAT_EQ(r.averageRop, 150 / r.hoursOnBottom);
}

TEST_F(OlderSummaryTest, CombinedButanesInTheMaximaButNotTheBackground)
{
    window.wellSettings.combineIc4Nc4 = 1;
    At(6000).totalGas = 50;
    At(6000).ic4 = 7;
    At(6000).nc4 = 4;
    REPORT report;
    (void)Summarize(report);
    EXPECT_EQ(report.gasRows[1][4], 11);
    EXPECT_EQ(report.gasRows[1][5], 0);
    EXPECT_EQ(report.gasRows[0][4], 2);
    EXPECT_EQ(report.gasRows[0][5], 1);
}

// The maximum formation row is the record with the most gas by the values' sizes: beyond what a
// cell holds, and for a labelled peak (stored negative), with the hot wire on and off.
TEST_F(OlderSummaryTest, TheFormationMaximumIsPickedByTheGasesAsStored)
{
    enum Gas { kTotal, kC1, kC2 };
    struct Change {
        int32_t depth;
        Gas gas;
        float value;
    };
    struct Case {
        const char* what;
        bool hotWire;
        std::vector<Change> changes;
        int32_t depth;
        std::array<uint16_t, 6> row;
        double unfit;
    };
    const Case cases[] = {
        {"totals beyond a cell", false,
         {{6010, kTotal, 70000}, {6030, kTotal, 90000.5f}}, 6030,
         {65535, 5, 0, 0, 2, 1}, 90000.5},
        {"a labelled total", false, {{6020, kTotal, -400.75f}}, 6020,
         {400, 5, 0, 0, 2, 1}, 0},
        {"labelled chromatograph gases", true,
         {{6020, kC1, -900.5f}, {6020, kC2, -80}, {6040, kC1, 600}},
         6020, {10, 900, 80, 0, 2, 1}, 0},
        {"chromatograph gases beyond a cell", true,
         {{6012, kC1, 65535}, {6014, kC1, 70000}}, 6014,
         {10, 65535, 0, 0, 2, 1}, 70000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<RECORD> plain = records;
        window.hotWireTotal = c.hotWire;
        for (const Change& change : c.changes) {
            RECORD& r = At(change.depth);
            if (change.gas == kTotal)
                r.totalGas = change.value;
            else if (change.gas == kC1)
                r.c1 = change.value;
            else
                r.c2 = change.value;
        }
        REPORT report;
        const Results results = Summarize(report);
        EXPECT_EQ(report.formationGasDepth, c.depth);
        const std::array<uint16_t, 6> row{report.gasRows[1][0], report.gasRows[1][1],
                                          report.gasRows[1][2], report.gasRows[1][3],
                                          report.gasRows[1][4], report.gasRows[1][5]};
        EXPECT_EQ(row, c.row);
        EXPECT_DOUBLE_EQ(results.unfitGas, c.unfit);
        records = plain;
    }
}

// The background and the average gas are of the records' own values: fractions add up, and a
// mean beyond a cell shows full and is told.
TEST_F(OlderSummaryTest, TheBackgroundAndTheAverageAreTakenBeforeTheValuesAreCut)
{
    // The background window runs from 6002 to 6098: 24 records of each parity and 6098.
    for (int32_t depth = 6002; depth <= 6098; depth += 2) {
        const bool even = depth / 2 % 2 == 0;
        At(depth).c1 = even ? 60000 : 80000;
        At(depth).c2 = even ? 2.5f : 3.5f;
        At(depth).totalGas = 10.5f;
    }
    At(6098).c1 = 70000;
    At(6098).c2 = 3;
    REPORT report;
    const Results results = Summarize(report);
    EXPECT_EQ(report.gasRows[0][0], 10);
    EXPECT_EQ(report.gasRows[0][1], 65535) << "a mean of 70,000";
    EXPECT_EQ(report.gasRows[0][2], 3) << "a mean of 3";
    EXPECT_DOUBLE_EQ(results.unfitGas, 80000);
    // 76 records, 49 of 10.5 and 27 of 10 units, and the one the divisor adds.
    EXPECT_FLOAT_EQ(results.averageGas, static_cast<float>((49 * 10.5 + 27 * 10) / 77));
}

TEST(OlderDayStatistics, TheTextMatchesItsGoldenFormAndClampsTheTimeOffBottom)
{
    REPORT report;
    report.gasRows[1][0] = 840;
    report.footage = 312;
    const Results day{6.5f, 48, 57.8f};
    EXPECT_EQ(DayStatisticsText(day, report),
              "LAST 24 HOUR CALCULATED STATISTICS\n\n"
              "Total Off Bottom Time: 17:30:00\n"
              "Total On Bottom Time:  06:30:00\n"
              "Percentage Off Bottom Time: 72.9%\n"
              "Percentage Drilling Time: 27.1%\n"
              "Average Gas Units: 57\n"
              "Average (On Bottom) ROP Min/Ft: 1.2\n"
              "Average (On Bottom) ROP Ft/Hr: 48.0\n"
              "Max Gas Units: 840\n"
              "Total Feet Drilled: 312\n");
    const std::string none = DayStatisticsText(Results{0, 0, 0}, report);
    EXPECT_NE(none.find("Average (On Bottom) ROP Min/Ft: 0.0\n"), std::string::npos) << none;
    const std::string over = DayStatisticsText(Results{30, 10, 0}, report);
    EXPECT_NE(over.find("Total Off Bottom Time: 00:00:00\n"), std::string::npos) << over;
    // A full cell may stand for more gas than it holds.
    report.gasRows[1][0] = 65535;
    const std::string full = DayStatisticsText(day, report);
    EXPECT_NE(full.find("Max Gas Units: 65535+\n"), std::string::npos) << full;
    report.gasRows[1][0] = 65534;
    const std::string under = DayStatisticsText(day, report);
    EXPECT_NE(under.find("Max Gas Units: 65534\n"), std::string::npos) << under;
}

} // namespace
} // namespace older_interval_summary_test
