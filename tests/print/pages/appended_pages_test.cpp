// The pages printed instead of or after the log, read back from the PDF printer at 300 dpi: the
// formation tops list, the data as text, the DST reports and their loader.
#include "PagesPrintout.h"
#include "PrintFixture.h"

#include <QImage>

#include <cstring>
#include <sstream>

#include "wellfile/companions/DSTREPORT.h"
#include "wellfile/companions/TOPSEX.h"
#include "wellfile/records/FixedText.h"
#include "support/painting/DisplayOptionsChange.h"

namespace {

// At 300 dpi R is 30 pixels, so 1200 of these units make an inch and ten rows fill one; OnDevice
// turns such a length into the pixels the page images are measured in.
constexpr int32_t kR = 120; // the row unit of the printed log's layout

// The log is opened by the constructor; a test then writes its record files into temp_, sets the
// window's choices, prints, and reads the PDF back as text or as pixels. Files and choices have to
// be in place before the run starts, because the run is what picks them up.
class AppendedPages : public PrintFixture {
protected:
    AppendedPages() { OpenLog(); }
    LogWindow& w() { return *window_; }

    // The first rows of each run of rows with ink on them, from the top of the page.
    static std::vector<int> InkLineTops(const QImage& page)
    {
        // A row counts as inked from its first pixel darker than 128, and only the change from
        // blank to inked is recorded. Ink on rows 10 to 12 and on row 20 gives {10, 20}; a blank
        // page gives an empty list.
        std::vector<int> tops;
        bool inLine = false;
        for (int y = 0; y < page.height(); ++y) {
            bool ink = false;
            for (int x = 0; x < page.width() && !ink; ++x)
                ink = qGray(page.pixel(x, y)) < 128;
            if (ink && !inLine)
                tops.push_back(y);
            inLine = ink;
        }
        return tops;
    }

    // A printer that is no PDF printer writes the fixture's own file.
    void PrintToOfficeLaser()
    {
        Redirect({"", 300, kLetter, "Office Laser"});
        // Lets go of the printer the window holds, which may date from before the redirect, so the
        // run has to obtain one under the new settings. Call this before printing.
        w().printer.reset();
    }

    static std::vector<std::string> Lines(const std::string& text)
    {
        // Blank lines stay as empty strings, and a text without any characters gives no lines at
        // all.
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // Only the number and the "from" depth vary, as these are what the tests search for or cut the
    // list with; "to" stays 2060 even for a report from 2100. An empty "from" makes a report that
    // ends the list.
    static DSTREPORT Dst(const char* number, const char* from)
    {
        DSTREPORT dst;
        SetFixedText(dst.number, number);
        SetFixedText(dst.fromDepth, from);
        SetFixedText(dst.toDepth, "2060");
        SetFixedText(dst.formation, "Dakota");
        SetFixedText(dst.initialFlowPressure, "1250");
        SetFixedText(dst.initialFlowTime, "15");
        SetFixedText(dst.comment1, "Gas to surface");
        return dst;
    }
};

TEST_F(AppendedPages, TheTopsListGivesMdTvdAndSubSeaLinesALineAndAHalfApart)
{
    std::vector<TOPSEX> tops(3);
    // A tvd of 0 stands for a top without one. Codell alone has a TVD, so a single run covers both
    // forms of the line.
    const struct {
        int32_t number;
        const char* name;
        int32_t depth;
        float tvd;
    } given[] = {{1, "Niobrara", 1500, 0}, {2, "Codell", 2000, 7000.5f}, {3, "Greenhorn", 2400, 0}};
    for (std::size_t i = 0; i < tops.size(); ++i) {
        tops[i].number = given[i].number;
        SetFixedText(tops[i].menuName, given[i].name);
        tops[i].depth = given[i].depth;
        tops[i].tvd = given[i].tvd;
    }
    temp_.WriteRecords<TOPSEX>("wells/well.topx", tops);
    w().kbElevation = 2500;
    w().printTopsList = true;
    w().PrintLog();

    const std::string pdf = SendFile("well-tops.pdf");
    ASSERT_EQ(PdfPageCount(pdf), 1);
    EXPECT_TRUE(PdfPassesQpdf(pdf));
    const std::vector<std::string> lines = Lines(PdfPageText(pdf, 1));
    // Gives the first line holding the text, or an empty string. On an empty string a check that
    // something is absent would pass by itself, so a check that something is present goes before
    // it.
    auto lineWith = [&](const std::string& text) {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos)
                return line;
        return std::string();
    };
    EXPECT_FALSE(lineWith("Tops for well").empty());
    EXPECT_FALSE(lineWith("SUB SEA").empty());
    const std::string niobrara = lineWith("Niobrara");
    EXPECT_NE(niobrara.find("1500'MD"), std::string::npos);
    EXPECT_EQ(niobrara.find("TVD"), std::string::npos) << "a top without TVD shows its MD only";
    const std::string codell = lineWith("Codell");
    EXPECT_NE(codell.find("7000.50 ' TVD"), std::string::npos) << codell;
    // Sub sea is the KB elevation less the TVD: 2500 - 7000.50 = -4500.50.
    EXPECT_NE(codell.find("(-4500.50' SS)"), std::string::npos) << codell;

    // Title, heading three lines below, then the tops 1.5 L apart (L = 1.5 R = 45 px).
    const std::vector<int> inkTops = InkLineTops(PdfPageImage(pdf, 1, 300));
    // The title, the heading and three tops make five lines of ink. The test stops here on another
    // count, since the spacing checks below index the list.
    ASSERT_EQ(inkTops.size(), 5u);
    EXPECT_NEAR(inkTops[1] - inkTops[0], 3 * 45, 2);
    // Starting at 2 takes in the step from the heading to the first top as well. One and a half
    // lines are 1.5 x 45 = 67.5 pixels, checked as 67 give or take 2.
    for (std::size_t i = 2; i < inkTops.size(); ++i)
        EXPECT_NEAR(inkTops[i] - inkTops[i - 1], 67, 2) << i;
}

TEST_F(AppendedPages, WithoutATopsFileTheTopsPageStaysEmpty)
{
    w().printTopsList = true;
    w().PrintLog();
    const std::string pdf = SendFile("well-tops.pdf");
    ASSERT_EQ(PdfPageCount(pdf), 1);
    EXPECT_TRUE(InkLineTops(PdfPageImage(pdf, 1, 300)).empty());
    // The one box is the notice of where the print went, so the missing file brings up no message
    // of its own.
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, "Printed to\n" + pdf);
}

// The blank rows that fill a log run past TD are no data: the listing ends at the well's last
// record.
TEST_F(AppendedPages, TheDataAsTextListsNoRowBelowTheWellsLastRecord)
{
    PrintToOfficeLaser();
    w().printDataAsText = true;
    // The range runs 50 ft past the last record at 3000 ft, so the run has blank rows that the
    // listing must leave out.
    PRINTOPTIONS options = Options(2960, 3050, 1, false);
    (void)PrintLogRange(options, 2960, 3050);

    std::vector<std::string> depths;
    for (const std::string& line : Lines(PdfPageText(TargetPdf(), 1))) {
        const std::size_t at = line.find_first_not_of(' ');
        // A line whose first character after the blanks is a digit is taken as a record, which
        // passes over the headings. The cast is needed because isdigit is undefined for negative
        // char values.
        if (at != std::string::npos && std::isdigit(static_cast<unsigned char>(line[at])))
            depths.push_back(line.substr(at, line.find(' ', at) - at));
    }
    ASSERT_FALSE(depths.empty());
    // The listing begins one record after the start asked for: records lie two feet apart, so 2960
    // gives 2962, as 1200 gives 1202 in the next test.
    EXPECT_EQ(depths.front(), "2962");
    EXPECT_EQ(depths.back(), "3000");
}

TEST_F(AppendedPages, TheDataAsTextListsSixtySixRecordsAPageInLinedUpColumns)
{
    std::vector<RECORD> well = Records();
    RECORD& listed = well[101]; // 1202 ft
    listed.drillRateTwoFoot = 4.0f;
    listed.drillRateShallowFoot = 0;
    listed.drillRateDeepFoot = 2.0f;
    listed.c1 = 123.7f;
    listed.totalGas = 55.9f;
    SetFixedText(listed.lithology, "sandstone");
    // The log is already open at this point, so the changed values show up only if the run takes
    // its records from the file.
    temp_.WriteRecords<RECORD>("wells/well.dvw", well);

    PrintToOfficeLaser();
    w().printDataAsText = true;
    ChangeDisplayOptions(w(), [&](paint::DisplayOptions& o) { o.rateFeetPerHour = true; });
    PRINTOPTIONS options = Options(1200, 1600, 1, false);
    (void)PrintLogRange(options, 1200, 1600);
    EXPECT_FALSE(w().printDataAsText) << "the choice lasts for the run";
    // From 1202 to 1600 ft there are 200 records, far more than the 66 of one page, so page 1 is a
    // full one.
    ASSERT_GE(PdfPageCount(TargetPdf()), 2);
    EXPECT_TRUE(PdfPassesQpdf(TargetPdf()));

    std::vector<std::string> records;
    for (const std::string& line : Lines(PdfPageText(TargetPdf(), 1))) {
        const std::size_t at = line.find_first_not_of(' ');
        if (at != std::string::npos && std::isdigit(static_cast<unsigned char>(line[at])))
            records.push_back(line);
    }
    ASSERT_EQ(records.size(), 66u);
    // Splits a line at its blanks and keeps where each piece starts, so that columns can be
    // compared by position: "  12  ab" gives (2, "12") and (6, "ab"). The last piece runs to the
    // end of the line, as substr cuts an overlong count short.
    auto tokens = [](const std::string& line) {
        std::vector<std::pair<std::size_t, std::string>> found;
        for (std::size_t at = line.find_first_not_of(' '); at != std::string::npos;) {
            const std::size_t end = line.find(' ', at);
            found.emplace_back(at, line.substr(at, end - at));
            at = end == std::string::npos ? end : line.find_first_not_of(' ', end);
        }
        return found;
    };
    const auto first = tokens(records.front());
    // Ten columns of numbers and the lithology, which this record was given above.
    ASSERT_EQ(first.size(), 11u) << records.front();
    EXPECT_EQ(first[0].second, "1202");
    // Two-foot 4 min/ft, odd foot 0 and one foot 2 min/ft in feet per hour; gas truncated.
    EXPECT_EQ(first[1].second, "15.0");
    // Feet per hour are 60 divided by the minutes per foot, 60 / 4 = 15.0 and 60 / 2 = 30.0; a
    // rate of 0 is listed as 0.0 instead of being divided by.
    EXPECT_EQ(first[2].second, "0.0");
    EXPECT_EQ(first[3].second, "30.0");
    // Rounding would give 124 here and 56 for the total gas of 55.9.
    EXPECT_EQ(first[4].second, "123");
    EXPECT_EQ(first[9].second, "55");
    EXPECT_EQ(first[10].second, "sandstone");
    // The 66th record lies 65 steps of two feet below the first: 1202 + 130 = 1332.
    EXPECT_EQ(tokens(records.back())[0].second, "1332");
    for (const std::string& record : records) {
        const auto columns = tokens(record);
        // Other records may have no lithology, so ten pieces are enough and the comparison stops
        // before the eleventh.
        ASSERT_GE(columns.size(), 10u) << record;
        for (std::size_t c = 0; c < 10; ++c)
            EXPECT_EQ(columns[c].first, first[c].first) << record;
    }
}

class DstPages : public AppendedPages {
protected:
    // 110 x 120 = 13200 units, at 1200 to the inch.
    static constexpr int32_t kPage = 110 * kR; // a Letter sheet's 11 inches
    DstPages()
    {
        // The tests of this class call PrintDstReports directly, without a log run to prepare the
        // page, so the printer and the layout are set up here. The page height comes last, so that
        // neither call before it can replace the value the tests calculate with.
        w().ProbePrinter();
        (void)w().SetPrintLayout(kR, kR, 0);
        w().printPage.pageHeight = kPage;
    }
};

TEST_F(DstPages, APageWithoutRoomForABlockPrintsNoneAndTheNextStartsTenRowsDown)
{
    // The blank report at the end is the spare that LoadDstRecords also appends; the count of 3
    // passed below leaves it out.
    const std::vector<DSTREPORT> reports = {Dst("7", "2040"), Dst("8", "2100"),
                                            Dst("9", "2300"), DSTREPORT{}};
    // Starting from -1 tells a page that was not drawn from one that printed no report.
    int printed[2] = {-1, -1};
    int32_t startAfter[2] = {};
    PagesPrintout printout({
        [&](gfx::Canvas& dc) {
            // One pixel short of a block below the DST start y.
            w().printPage.dstStartY = kPage - 54 * kR - kR + 1;
            printed[0] = w().PrintDstReports(dc, reports.data(), 0, 3);
            startAfter[0] = w().printPage.dstStartY;
        },
        [&](gfx::Canvas& dc) {
            // The start y is deliberately not set here: this page has to take up the 10 R that the
            // refused block on page 1 left behind.
            printed[1] = w().PrintDstReports(dc, reports.data(), 0, 3);
            startAfter[1] = w().printPage.dstStartY;
        },
    }, w().printDotsPerInch);
    // The page functions run inside Print, one to a page, so the results they capture are filled
    // in only after this call.
    ASSERT_TRUE(w().printer->Print(printout));
    EXPECT_EQ(printed[0], 0);
    EXPECT_EQ(startAfter[0], 10 * kR);
    EXPECT_EQ(printed[1], 1);
    EXPECT_EQ(startAfter[1], 0) << "no room for a second block: the rest go to the next page";

    EXPECT_TRUE(PdfPassesQpdf(TargetPdf()));
    EXPECT_TRUE(InkLineTops(PdfPageImage(TargetPdf(), 1, 300)).empty());
    const std::string text = PdfPageText(TargetPdf(), 2);
    EXPECT_NE(text.find("DST REPORTS"), std::string::npos);
    EXPECT_NE(text.find("DST NO.: 7 From: 2040 TO: 2060"), std::string::npos) << text;
    EXPECT_NE(text.find("INITIAL FLOW:"), std::string::npos);
    EXPECT_NE(text.find("Gas to surface"), std::string::npos);
    EXPECT_EQ(text.find("DST NO.: 9"), std::string::npos);
    // The title's ink begins within a row below the DST start y of 10 R, plus R.
    const std::vector<int> inkTops = InkLineTops(PdfPageImage(TargetPdf(), 2, 300));
    ASSERT_FALSE(inkTops.empty());
    // In pixels at 300 dpi, the title's first ink has to lie from 330 up to, but not including,
    // 360.
    EXPECT_GE(inkTops.front(), OnDevice(11 * kR));
    EXPECT_LT(inkTops.front(), OnDevice(12 * kR));
}

TEST_F(DstPages, AFullPageStopsAfterTheLastBlockThatFitsAndTheTitleIsNotRepeated)
{
    const std::vector<DSTREPORT> reports = {Dst("1", "2040"), Dst("2", "2100"), Dst("3", "2200"),
                                            DSTREPORT{}};
    const std::vector<DSTREPORT> cutShort = {Dst("4", "2040"), Dst("5", ""), Dst("6", "2200"),
                                             DSTREPORT{}};
    int printed[3] = {};
    int32_t startAfterCut = 0;
    PagesPrintout printout({
        [&](gfx::Canvas& dc) {
            w().printPage.dstStartY = 0;
            printed[0] = w().PrintDstReports(dc, reports.data(), 0, 3);
        },
        [&](gfx::Canvas& dc) {
            // The third argument is the index of the first report to print, so page 2 goes on
            // where page 1 stopped. The result counts the reports of this call alone: 1 here, not
            // 3.
            printed[1] = w().PrintDstReports(dc, reports.data(), printed[0], 3);
        },
        [&](gfx::Canvas& dc) {
            w().printPage.dstStartY = 0;
            printed[2] = w().PrintDstReports(dc, cutShort.data(), 0, 3);
            startAfterCut = w().printPage.dstStartY;
        },
    }, w().printDotsPerInch);
    ASSERT_TRUE(w().printer->Print(printout));
    EXPECT_EQ(printed[0], 2);
    EXPECT_EQ(printed[1], 1);
    // A report without its "from" depth ends the list though the page has room for it.
    EXPECT_EQ(printed[2], 1);
    // A list that ends with room left keeps a start y further down the page, unlike a full page,
    // which sets it back to 0.
    EXPECT_GT(startAfterCut, 0);
    EXPECT_EQ(PdfPageText(TargetPdf(), 3).find("DST NO.: 6"), std::string::npos);
    EXPECT_NE(PdfPageText(TargetPdf(), 1).find("DST REPORTS"), std::string::npos);
    const std::string second = PdfPageText(TargetPdf(), 2);
    EXPECT_EQ(second.find("DST REPORTS"), std::string::npos);
    EXPECT_NE(second.find("DST NO.: 3"), std::string::npos);
}

TEST_F(AppendedPages, TwoDstReportsFollowTheLogAndAddElevenInchesToIt)
{
    temp_.WriteRecords<DSTREPORT>("wells/well.dst",
                                  std::vector<DSTREPORT>{Dst("1", "2040"), Dst("2", "2100")});
    PrintToOfficeLaser();
    w().printDstPages = true;
    PRINTOPTIONS options = Options(1200, 1400, 1, false);
    const auto printout = PrintLogRange(options, 1200, 1400);
    // The 200 ft of log take 10 inches, and the two reports together add a single sheet of 11.
    EXPECT_FLOAT_EQ(printout->totalLength, 10.0f + 11.0f);
    EXPECT_EQ(printout->dstReportCount, 2);
    EXPECT_FALSE(w().printDstPages) << "the choice lasts for the run";

    const int pages = PdfPageCount(TargetPdf());
    ASSERT_GE(pages, 2);
    EXPECT_TRUE(PdfPassesQpdf(TargetPdf()));
    int titles = 0;
    std::string all;
    for (int page = 1; page <= pages; ++page) {
        const std::string text = PdfPageText(TargetPdf(), page);
        // Counts the pages that carry the title, so a title repeated on a later page of reports
        // would raise the sum above 1.
        titles += text.find("DST REPORTS") != std::string::npos ? 1 : 0;
        all += text;
    }
    EXPECT_EQ(titles, 1);
    EXPECT_NE(all.find("DST NO.: 1"), std::string::npos);
    EXPECT_NE(all.find("DST NO.: 2"), std::string::npos);
}

TEST_F(AppendedPages, DstReportsOnAPageOfTheirOwnStartTenRowsDownUnderNoLogRow)
{
    temp_.WriteRecords<DSTREPORT>("wells/well.dst",
                                  std::vector<DSTREPORT>{Dst("1", "2040"), Dst("2", "2100")});
    PrintToOfficeLaser();
    w().printDstPages = true;
    // This range makes 10 inches of log, about 100 rows of a sheet that has 110, while a block
    // needs some 55 rows to itself.
    PRINTOPTIONS options = Options(1200, 1400, 1, false);
    (void)PrintLogRange(options, 1200, 1400);

    // The log fills page 1 too far down for a block: the reports start page 2.
    ASSERT_EQ(PdfPageText(TargetPdf(), 1).find("DST REPORTS"), std::string::npos);
    ASSERT_NE(PdfPageText(TargetPdf(), 2).find("DST REPORTS"), std::string::npos);
    const std::vector<int> inkTops = InkLineTops(PdfPageImage(TargetPdf(), 2, 300));
    ASSERT_FALSE(inkTops.empty());
    EXPECT_GE(inkTops.front(), OnDevice(11 * kR))
        << "nothing above the title: no grid, no track edges";
    EXPECT_LT(inkTops.front(), OnDevice(12 * kR));
}

TEST_F(AppendedPages, LoadDstRecordsReadsTheWholeFileAndASpare)
{
    // An arbitrary length, there to show whether the loader writes to it.
    int64_t bytes = 77;
    EXPECT_TRUE(w().LoadDstRecords(bytes).empty());
    EXPECT_EQ(bytes, 77) << "a missing file leaves the length as it was";

    temp_.WriteRecords<DSTREPORT>("wells/well.dst", std::vector<DSTREPORT>{});
    EXPECT_TRUE(w().LoadDstRecords(bytes).empty());
    // An empty file does set the length, to 0, but gets no spare record: the result is empty, as
    // for a missing file.
    EXPECT_EQ(bytes, 0);

    temp_.WriteRecords<DSTREPORT>("wells/well.dst",
                                  std::vector<DSTREPORT>{Dst("1", "2040"), Dst("2", "2100")});
    std::vector<DSTREPORT> loaded = w().LoadDstRecords(bytes);
    // The length is that of the two records, 1688 bytes each; the spare in loaded[2] is not
    // counted in it.
    EXPECT_EQ(bytes, 2 * 1688);
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(FixedText(loaded[1].number), "2");
    const DSTREPORT spare{};
    EXPECT_EQ(std::memcmp(&loaded[2], &spare, sizeof spare), 0);

    // A file of the older, shorter reports is converted before it is read.
    std::vector<OLDDSTREPORT> older(2);
    SetFixedText(older[1].number, "12");
    SetFixedText(older[1].fromDepth, "2500");
    temp_.WriteRecords<OLDDSTREPORT>("wells/well.dst", older);
    loaded = w().LoadDstRecords(bytes);
    // The length is that of the converted reports, not of the shorter ones written to the file.
    EXPECT_EQ(bytes, 2 * 1688);
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(FixedText(loaded[1].number), "12");
    EXPECT_EQ(FixedText(loaded[1].fromDepth), "2500");
}

} // namespace
