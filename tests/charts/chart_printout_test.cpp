// The gas chart's printout read back from a real PDF: pdfinfo counts its pages, pdftoppm turns
// the page into pixels at the printer's own resolution.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ChartFixture.h"
#include "charts/gas/ChartPrintout.h"
#include "platform/print/Printer.h"
#include "platform/sys/FileOps.h"
#include "support/hosts/print/ScriptedPrintQueue.h"
#include "support/readback/PdfTools.h"

namespace {

// The page is read back at 300 dots per inch whatever the printer's resolution: the printout is
// laid out in 300ths of an inch, so a layout position is the same pixel at every resolution.
constexpr int kReadBackDotsPerInch = 300;

class ChartPrintoutToPdf : public ChartFixture {
protected:
    ChartPrintoutToPdf()
    {
        MakeDay(kToday);
        PrintAt(300);
    }
    ~ChartPrintoutToPdf() override { print::RedirectPrintersToPdf(std::nullopt); }

    void PrintAt(int dotsPerInch) const
    {
        print::RedirectPrintersToPdf(print::PdfTarget{Pdf(), dotsPerInch, {612, 792}, "Office Laser"});
    }

    std::string Pdf() const { return temp.File("chart.pdf"); }

    // The one page as pixels: layout unit (x, y) of the printout is pixel (x, y) here.
    QImage PrintedPage() const
    {
        const std::string info = CommandOutput("pdfinfo '" + Pdf() + "'");
        EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
        CommandOutput("pdftoppm -r " + std::to_string(kReadBackDotsPerInch) +
                      " -aa no -aaVector no -png -singlefile '" + Pdf() + "' '" + temp.File("page") + "'");
        return QImage(QString::fromStdString(temp.File("page.png")));
    }

    // True when the colour lies within a pixel of (x, y): the PDF's lines may land a pixel aside.
    static bool ColourNear(const QImage& page, int x, int y, QRgb colour)
    {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if ((page.pixel(x + dx, y + dy) & 0xFFFFFF) == (colour & 0xFFFFFF))
                    return true;
            }
        }
        return false;
    }
};

TEST_F(ChartPrintoutToPdf, ThePageStartsAtTheWindowsTopRowAndFillsTheSameSheetAtAnyResolution)
{
    const int32_t firstVisible = 39990;
    const int32_t topRow = firstVisible + ChartDlg::kVisibleRows;
    std::vector<CHARTSAMPLE> day = ReadDay(kToday);
    // An HW of 125 in the hour that ends at the window's top row, nothing after it.
    for (int32_t slot = topRow - 1800; slot <= topRow; ++slot)
        day[static_cast<std::size_t>(slot)].hotWire = 125;
    WriteDay(kToday, day);
    for (const int dotsPerInch : {300, 1200}) {
        SCOPED_TRACE(dotsPerInch);
        PrintAt(dotsPerInch);
        auto chart = OpenChart();
        chart->scaleIndex = 1;
        chart->firstVisible = firstVisible;
        chart->CmPrint();
        EXPECT_EQ(chart->firstVisible, firstVisible) << "printing leaves the view where it was";
        EXPECT_TRUE(boxes.Boxes().empty());

        const QImage page = PrintedPage();
        ASSERT_FALSE(page.isNull());
        // The top row stands under the heading, the hour's first slot 1,800 rows below it: an HW
        // of 125 is at 200 + 125 x 6.
        const int top = ChartPrintout::kChartTop;
        for (int y : {2, 900, 1795})
            EXPECT_TRUE(ColourNear(page, 950, top + y, qRgb(255, 0, 0))) << "row " << y;
        EXPECT_FALSE(ColourNear(page, 950, top + 1810, qRgb(255, 0, 0)))
            << "nothing before the hour";
        // The grid's left border runs the page's 3,200 rows and stops there.
        EXPECT_TRUE(ColourNear(page, 0, top + 3195, qRgb(0, 0, 255)));
        EXPECT_FALSE(ColourNear(page, 0, top + 3215, qRgb(0, 0, 255)));
        EXPECT_FALSE(ColourNear(page, 0, top - 5, qRgb(0, 0, 255))) << "the heading's room";
        // The time labels are as large on paper at every resolution.
        int labels = 0;
        for (const PdfWordBox& word : PdfPageWords(Pdf(), 1, kReadBackDotsPerInch)) {
            if (word.text.find(':') == std::string::npos)
                continue;
            ++labels;
            EXPECT_GT(word.yMax - word.yMin, 20) << word.text;
        }
        EXPECT_GT(labels, 5);
        chart->CloseChart();
    }
}

// The heading names the well and the day and the span from the page's foot row to its top row;
// the chart's own time labels stand inside that span, where its rows put them.
TEST_F(ChartPrintoutToPdf, TheHeadingSaysTheWellTheDayAndTheSpanThePageShows)
{
    struct Case {
        int32_t firstVisible;
        std::string span;
        std::vector<std::pair<std::string, double>> labels; // text and the top of its box
        std::vector<std::string> outside;                   // labels of times not printed
    };
    // The top row is the first visible slot + 800, a slot two seconds. 22:30 is slot 40,500,
    // 290 rows under the top row 40,790, its label 25 above its line. At the day's start the page
    // holds only the slots the day has before its top row.
    const Case cases[] = {
        {39990,
         "PRINTED: 20:53:02 TO 22:39:40, 1 h 47 min",
         {{"22:30", 290 - 25}, {"21:00", 2990 - 25}},
         {"22:40", "20:50"}},
        {ChartDlg::kLowestFirstVisible, "PRINTED: 0:00:02 TO 0:13:40, 0 h 14 min", {}, {"0:10"}},
    };
    well.captionText = "ALPHA 7";
    for (const int dotsPerInch : {300, 1200}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(dotsPerInch) + " dpi, first visible " +
                         std::to_string(c.firstVisible));
            PrintAt(dotsPerInch);
            auto chart = OpenChart();
            chart->firstVisible = c.firstVisible;
            chart->CmPrint();
            chart->CloseChart();

            std::map<long, std::string> headingLines; // by their tops, each word in turn
            std::map<std::string, double> labelTops;
            for (const PdfWordBox& word : PdfPageWords(Pdf(), 1, kReadBackDotsPerInch)) {
                if (word.yMax < ChartPrintout::kChartTop)
                    headingLines[std::lround(word.yMin)] += word.text + " ";
                else
                    labelTops[word.text] = word.yMin - ChartPrintout::kChartTop;
            }
            std::string heading;
            for (const auto& [top, line] : headingLines)
                heading += line + "\n";
            for (const std::string& expected : {std::string("WELL: ALPHA 7"),
                                                std::string("FILE: TEST.DVW"),
                                                std::string("DATE: 3/1/2024"), c.span})
                EXPECT_NE(heading.find(expected), std::string::npos)
                    << expected << " in " << heading;
            for (const auto& [label, top] : c.labels) {
                ASSERT_EQ(labelTops.count(label), 1u) << label;
                EXPECT_NEAR(labelTops[label], top, 6) << label;
            }
            for (const std::string& label : c.outside)
                EXPECT_EQ(labelTops.count(label), 0u) << label;
        }
    }
}

TEST_F(ChartPrintoutToPdf, ANoteIsBoxedFromItsPlaceOnThePrintedScale)
{
    std::vector<CHARTSAMPLE> day = ReadDay(kToday);
    CHARTSAMPLE& noted = day[43000];
    std::strncpy(noted.note, "0123456789", sizeof noted.note - 1);
    noted.noteX = 50;
    WriteDay(kToday, day);
    auto chart = OpenChart();
    chart->scaleIndex = 3;
    chart->firstVisible = ChartDlg::kHighestFirstVisible;
    chart->CmPrint();

    const QImage page = PrintedPage();
    ASSERT_FALSE(page.isNull());
    const int top =
        ChartPrintout::kChartTop + ChartDlg::kHighestFirstVisible + ChartDlg::kVisibleRows - 43000;
    const QRgb black = qRgb(0, 0, 0);
    EXPECT_TRUE(ColourNear(page, 275, top + 25, black)) << "left side at 200 + 50 x 1.5";
    EXPECT_TRUE(ColourNear(page, 524, top + 25, black)) << "right side at 275 + 200 + 10 x 5";
    EXPECT_FALSE(ColourNear(page, 528, top + 25, black));
    EXPECT_TRUE(ColourNear(page, 400, top, black));
    EXPECT_TRUE(ColourNear(page, 400, top + 49, black)) << "50 pixels high";
    EXPECT_FALSE(ColourNear(page, 400, top + 53, black));
    chart->CloseChart();
}

// A PDF printer, and on a machine without any print queue the file that stands for one, writes
// the chart into the send folder with the well's other printouts and says where; a second print
// keeps the first. A PDF that cannot be written (no send folder) is a device that refused the job.
TEST_F(ChartPrintoutToPdf, APdfPrinterWritesTheChartIntoTheSendFolderAndSaysWhere)
{
    print::RedirectPrintersToPdf(print::PdfTarget{Pdf(), 300});
    auto chart = OpenChart();
    chart->CmPrint();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, " Error Communicating With Printer");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Printer Error");
    chart->CloseChart();

    const std::string first = temp.File("data/sendfile/test-gas-chart.pdf");
    const std::string second = temp.File("data/sendfile/test-gas-chart-2.pdf");
    ASSERT_TRUE(sys::CreateFolders(temp.File("data/sendfile")));
    boxes.Clear();
    chart = OpenChart();
    chart->CmPrint();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Printed to\n" + first);
    EXPECT_EQ(PdfPageCount(first), 1);
    chart->CloseChart();

    boxes.Clear();
    print::RedirectPrintersToPdf(std::nullopt);
    const print::ScriptedPrintQueue noQueue;
    chart = OpenChart();
    chart->CmPrint();
    chart->CloseChart();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Printed to\n" + second);
    EXPECT_EQ(PdfPageCount(second), 1);
    EXPECT_EQ(PdfPageCount(first), 1) << "the first printout stays";
}

} // namespace
