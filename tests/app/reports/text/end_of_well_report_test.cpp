// The end-of-well report in both layouts, compared byte for byte with the files that
// golden/make_text_reports.py wrote from the same well, and its day counts and fallbacks.
#include <filesystem>
#include <string>
#include <vector>

#include "app/reports/text/TextReportsFixture.h"
#include "common/CommandIds.h"
#include "wellfile/companions/DVMEMO.h"
#include "wellfile/companions/SHOWREPORT.h"
#include "reports/text/DaysBetweenDates.h"
#include "support/programs/RecordingOpener.h"
#include "wellfile/companions/BITRECORD.h"
#include "wellfile/companions/TOPSEX.h"

namespace end_of_well_report_test {
namespace {

// The feet drilled are derived from the two depths, so a bit made here can't contradict its own
// interval. The text must fit the record's fixed fields.
BITRECORD Bit(int32_t number, int32_t in, int32_t out, float hours, const char* brand,
              const char* type, const char* jets, const char* condition, const char* comments)
{
    BITRECORD b;
    b.number = number;
    b.depthIn = in;
    b.depthOut = out;
    b.feetDrilled = out - in;
    b.hours = hours;
    SetFixedText(b.size, "7.875");
    SetFixedText(b.brand, brand);
    SetFixedText(b.type, type);
    SetFixedText(b.jets, jets);
    SetFixedText(b.condition, condition);
    SetFixedText(b.comments, comments);
    return b;
}

// The gas text goes into the first column of the middle of the three gas rows; the other cells
// keep the record's defaults.
SHOWREPORT Show(int16_t number, const char* interval, const char* rop, const char* gas)
{
    SHOWREPORT s;
    s.showNumber = number;
    SetFixedText(s.interval, interval);
    SetFixedText(s.ropDuring, rop);
    SetFixedText(s.gasRows[1][0], gas);
    return s;
}

TOPSEX Top(int32_t depth, int32_t number, const char* name)
{
    TOPSEX top;
    top.depth = depth;
    top.number = number;
    SetFixedText(top.text, name);
    return top;
}

// Only the depth and the viscosity differ between mud reports, so the viscosity tells in the
// output which one was used.
QREPORT MudReport(int32_t depth, const char* viscosity)
{
    QREPORT q;
    q.depth = depth;
    SetFixedText(q.viscosity, viscosity);
    SetFixedText(q.ph, "9.5");
    SetFixedText(q.filtrate, "8.8");
    SetFixedText(q.chlorides, "12000");
    SetFixedText(q.solids, "4");
    SetFixedText(q.filterCake, "2/32");
    SetFixedText(q.yieldPoint, "12");
    SetFixedText(q.plasticViscosity, "14");
    return q;
}

DVMEMO Memo(int32_t depth, const char* text)
{
    DVMEMO memo;
    memo.depth = depth;
    SetFixedText(memo.text, text);
    return memo;
}

class EndOfWellReport : public TextReportsTest {
protected:
    // The well of golden/make_text_reports.py.
    void WriteWell()
    {
        // The values below have to agree with the golden script: a change on one side without the
        // other breaks the byte comparison in both layout tests.
        std::vector<RECORD> records = BlankRecords();
        for (std::size_t k = 0; k < records.size(); ++k) {
            RECORD& r = records[k];
            // The gas runs through 10 to 16 and starts again every seven records, or 14 ft, so it
            // is never zero. A zero would cut the background averages short.
            r.totalGas = static_cast<float>(10 + k % 7);
            r.carriedDrillValue = 0.5f * static_cast<float>(k);
            SetFixedText(r.lithology, k % 3 == 0 ? "60sh40ss" : "100ls");
        }
        // Captures the records by reference and changes them in place, so it has to be called
        // before WriteRecords. Index 20 is 1040 ft and index 40 is 1080 ft.
        const auto survey = [&](std::size_t k, float tvd, float inc, float azm, float vs,
                                float dl) {
            records[k].surveyTvd = tvd;
            records[k].surveyInclination = inc;
            records[k].surveyAzimuth = azm;
            records[k].verticalSection = vs;
            records[k].dogLegSeverity = dl;
        };
        survey(20, 1039.5f, 1.25f, 123.5f, 2.25f, 0.75f);
        survey(40, 1079.25f, 2.5f, 130.75f, 4.5f, 1.5f);
        // An index stands for 1000 + 2k ft: 10 is 1020 ft, 26 and 27 are the neighbours 1052 and
        // 1054 ft, and 30 is 1060 ft, after a gap of two records without a description.
        SetFixedText(records[10].description, "early");
        SetFixedText(records[26].description, "Sh gy firm");
        SetFixedText(records[27].description, "Ls tan");
        SetFixedText(records[30].description, "Ss wh");
        WriteRecords(records);
        WriteHeader(Header());

        // The first bit has a comment of two lines, split by CR LF. The second has drilled 40 ft
        // but carries 0 hours and no comment, so the golden files also cover a run without hours.
        temp.WriteRecords<BITRECORD>(
            "well/test.bit",
            std::vector<BITRECORD>{
                Bit(1, 1000, 1060, 12.5f, "Smith", "pdc", "3x12", "1-1-WT",
                    "Ran well\r\nPulled green"),
                Bit(2, 1060, 1100, 0, "hughes", "tci", "3x14", "In hole", "")});
        temp.WriteRecords<SHOWREPORT>(
            "well/test.sho",
            std::vector<SHOWREPORT>{Show(1, " 1040 to  1050", "2.5 mpf", "120"),
                                    Show(2, " 1080 to  1090", "3 mpf", "85")});
        temp.WriteRecords<TOPSEX>("well/test.topx",
                                  std::vector<TOPSEX>{Top(1020, 1, "Heebner"),
                                                      Top(1070, 2, "Lansing")});
        // The mud reports and memos live in the window, not in files. Each vector ends with a
        // blank record that its count of 2 leaves out. The report at 1200 ft lies below the
        // current depth of 1100 ft.
        window.reports.shortReports = {MudReport(1050, "45"), MudReport(1200, "99"), QREPORT{}};
        window.reports.shortReportCount = 2;
        window.memos = {Memo(1060, "<Core point 1060"), Memo(1070, "note"), DVMEMO{}};
        window.memoCount = 2;
        window.currentMudWeightIn = 9.2f;
        window.currentMudWeightOut = 9.3f;
        window.TakeOptions(window.Options().WithSwitch(LogPainter::kSwitchDescriptions, 1));
        window.TakeOptions(window.Options().WithSwitch(LogPainter::kSwitchMemoDescriptions, 1));
    }

    std::string Report() const { return temp.ReadBytes("well/test-EOW.txt"); }
};

TEST_F(EndOfWellReport, TheStandardLayoutIsTheGoldenFileAndGoesToTheOpener)
{
    const RecordingOpener opener(temp);
    ASSERT_TRUE(opener.Configure());
    WriteWell();
    window.openedSettings.headerStampOption = 1;
    // Kept as raw bytes before the command runs, so that a change to any field of the header file
    // would show afterwards.
    const std::string header = temp.ReadBytes("well/test.hdr");

    window.EvCommand(kCmEndOfWellReport);

    // A missing golden file reads as an empty string. The check on the next line reports that
    // directly instead of letting it pass for an expected text.
    const std::string golden = Golden("end_of_well_standard.txt");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(Report(), golden);
    EXPECT_EQ(opener.Arguments(), std::vector<std::string>{temp.File("well/test-EOW.txt")});
    EXPECT_EQ(temp.ReadBytes("well/test.hdr"), header) << "today's date is the report's alone";
    EXPECT_EQ(window.openedSettings.headerStampOption, 1) << "the logger's stamp stays on";
    // The opener may show nothing: the report's place is told as well.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text,
              "End of well report written to\n" + temp.File("well/test-EOW.txt"));
}

// The report reads the header as typed, but the logger's stamp of the end depth and date is the
// logger's: the printed header stamps again after the report, and a report that stops at a missing
// header gives the option back too.
TEST_F(EndOfWellReport, TheHeaderIsStampedAgainAfterTheReport)
{
    WriteWell();
    window.drillingMode = true;
    // The value is set before each run and compared after it, so a report that always left 0 or
    // always left 1 would fail one pass. The loop ends with 1, which leaves the stamp on for the
    // steps below.
    for (const uint8_t option : {uint8_t{0}, uint8_t{1}}) {
        window.openedSettings.headerStampOption = option;
        window.reports.WriteEndOfWellReport();
        EXPECT_EQ(window.openedSettings.headerStampOption, option);
    }
    // The end depth is set to 1040, away from the current depth of 1100, because the usual header
    // already says 1100 and would hide whether the stamp had worked.
    WELLHEADER header = Header();
    SetFixedText(header.endDepth, "1040");
    WriteHeader(header);
    window.reports.WriteEndOfWellReport();

    window.StampHeaderDepthAndDate();

    WELLHEADER stamped;
    ASSERT_TRUE(window.LoadWellHeader(stamped));
    EXPECT_EQ(FixedText(stamped.endDepth), "1100");

    // Without the header file the report ends early, and the option must still be 1 when it
    // returns.
    std::filesystem::remove(temp.File("well/test.hdr"));
    window.reports.WriteEndOfWellReport();
    EXPECT_EQ(window.openedSettings.headerStampOption, 1);
    window.drillingMode = false;
}

TEST_F(EndOfWellReport, TheSummaryLayoutOfProfile131IsTheGoldenFile)
{
    const RecordingOpener opener(temp);
    ASSERT_TRUE(opener.Configure());
    WriteWell();
    // The well is the same as in the standard test; the profile alone selects the other layout,
    // and the file name stays the same.
    window.siteProfile = 131;

    window.reports.EndOfWellReport();

    const std::string golden = Golden("end_of_well_summary.txt");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(Report(), golden);
    EXPECT_EQ(opener.Arguments(), std::vector<std::string>{temp.File("well/test-EOW.txt")});
}

// The averages run forward from the start of their window. 100 ft is 50 records, so with 60
// records it begins at index 10: gas 11 to 60 averages 35.5. 500 ft is longer than these wells and
// takes them from index 0: 1 to 60 averages 30.5. With no gas at index 30 the sums end at 30,
// giving 20.5 and 15.5. With none at index 10 the short window stops at once and reads 0.0, while
// the long one averages 1 to 10 as 5.5.
TEST_F(EndOfWellReport, BackgroundGasAveragesStopAtTheFirstRecordWithoutGas)
{
    struct Case {
        std::size_t records;
        std::size_t noGasAt;           // past the end: every record has gas
        const char* last100;
        const char* last500;
    };
    // Gas k + 1 at record k.
    const Case cases[] = {
        {20, 99, "Avg BG Gas last 100 FT: 10.5 Units", "Avg BG Gas last 500 FT: 10.5 Units"},
        {60, 99, "Avg BG Gas last 100 FT: 35.5 Units", "Avg BG Gas last 500 FT: 30.5 Units"},
        {60, 30, "Avg BG Gas last 100 FT: 20.5 Units", "Avg BG Gas last 500 FT: 15.5 Units"},
        {60, 10, "Avg BG Gas last 100 FT: 0.0 Units", "Avg BG Gas last 500 FT: 5.5 Units"},
    };
    // One header serves all the cases; without it the report would be empty and no average could
    // be found.
    WriteHeader(Header());
    for (const Case& c : cases) {
        std::vector<RECORD> records(c.records);
        for (std::size_t k = 0; k < records.size(); ++k) {
            records[k].depth = kStart + 2 * static_cast<int32_t>(k);
            records[k].totalGas = k == c.noGasAt ? 0.0f : static_cast<float>(k + 1);
        }
        WriteRecords(records);
        // The current depth has to follow the last record, since the cases differ in length: 20
        // records end at 1038 ft and 60 at 1118 ft.
        window.currentDepth = records.back().depth;

        window.reports.WriteEndOfWellReport();

        const std::string report = Report();
        // The CR LF is part of the search, so the line must end right after the units.
        EXPECT_NE(report.find(std::string(c.last100) + "\r\n"), std::string::npos)
            << c.records << " records, no gas at " << c.noGasAt;
        EXPECT_NE(report.find(std::string(c.last500) + "\r\n"), std::string::npos)
            << c.records << " records, no gas at " << c.noGasAt;
    }
}

TEST_F(EndOfWellReport, AnEndDepthAboveTheStartPrintsTheCurrentDepth)
{
    WriteWell();
    WELLHEADER header = Header();
    SetFixedText(header.endDepth, "900");
    // Has to come after WriteWell, which writes a header with an end depth of 1100. Left in place,
    // that header would give the expected line without the fallback being used.
    WriteHeader(header);

    window.reports.WriteEndOfWellReport();

    EXPECT_NE(Report().find("\r\nEnd Depth: 1100\r\n"), std::string::npos);
}

TEST_F(EndOfWellReport, WithoutAHeaderTheReportIsLeftEmpty)
{
    const std::vector<RECORD> records = BlankRecords();
    WriteRecords(records);
    // The older text shows that the report file is opened and emptied before the header is found
    // missing: afterwards it exists with no bytes, not with its former content.
    temp.WriteBytes("well/test-EOW.txt", "an older report");

    window.reports.WriteEndOfWellReport();

    EXPECT_TRUE(temp.Exists("well/test-EOW.txt"));
    EXPECT_EQ(Report(), "");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Header must be filled out beforte creating this report");
    EXPECT_EQ(boxes.Boxes()[0].caption, "");
}

// Both end dates count, so January 28 to February 2 is 5 + 1 = 6 days and a date to itself is 1. A
// result of 0 is thus free to mean that a date could not be used.
TEST(DaysBetweenDates, CountsBothEndsOnTheRealCalendar)
{
    struct Case {
        const char* start;
        const char* end;
        int days;
    };
    // Dashes and slashes, and years of two or four digits, give the same counts. February 27 to
    // March 1 is 4 days in 2024 and 3 in 2023, because of February 29.
    const Case cases[] = {
        {"01-28-2024", "02-02-2024", 6},
        {"12-30-2023", "01-02-2024", 4},
        {"2-27-24", "3-1-24", 4},        // 2024 is a leap year
        {"2-27-23", "3-1-23", 3},
        {"2/27/2023", "3/1/2023", 3},
        {"5-1-2024", "5-1-2024", 1},
        {"", "5-1-2024", 0},             // no first part
        {"-1-2024", "5-1-2024", 0},
        {"13-1-2024", "5-1-2024", 0},    // not on the calendar
    };
    for (const Case& c : cases)
        EXPECT_EQ(DaysBetweenDates(c.start, c.end), c.days) << c.start << " to " << c.end;
}

} // namespace
} // namespace end_of_well_report_test
