// The WITS chart's printout read back from a real PDF: the print dialog's answer, the hours'
// rows of the image on the page at any printer resolution, and a long range made to fit the page.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "WitsChartFixture.h"
#include "charts/wits/WitsPrintout.h"
#include "platform/print/Printer.h"
#include "platform/sys/FileOps.h"
#include "support/hosts/print/ScriptedPrintDialog.h"
#include "support/hosts/print/ScriptedPrintQueue.h"
#include "support/readback/PdfTools.h"

namespace {

// The page is read back at 300 dots per inch, the printout's layout unit, whatever the printer's
// resolution: a layout position is the same pixel at every resolution.
constexpr int kWitsReadBackDotsPerInch = 300;

class WitsChartPrintout : public WitsChartFixture {
protected:
    WitsChartPrintout()
    {
        PrintAt(600);
        // RPM 100 of 0-200 the whole day: a red line at x 10 + 100 of the image.
        std::vector<WITSSAMPLE> records = StampedDay(kToday);
        for (WITSSAMPLE& s : records)
            s.rotarySpeed = 100;
        WriteDay(kToday, records);
        SetClock(At(kToday, 23, 59, 54));
    }
    ~WitsChartPrintout() override { print::RedirectPrintersToPdf(std::nullopt); }

    std::string Pdf() const { return temp.File("wits.pdf"); }

    void PrintAt(int dotsPerInch) const
    {
        print::RedirectPrintersToPdf(print::PdfTarget{Pdf(), dotsPerInch, {612, 792}, "Office Laser"});
    }

    QImage PrintedPage() const { return PdfPageImage(Pdf(), 1, kWitsReadBackDotsPerInch); }

    // True when red lies within two pixels of (x, y): the PDF keeps the chart image compressed,
    // so its colours come back near, not equal, and its edges may land a pixel aside.
    static bool RedNear(const QImage& page, int x, int y)
    {
        for (int dx = -2; dx <= 2; ++dx) {
            for (int dy = -2; dy <= 2; ++dy) {
                const QRgb p = page.pixel(x + dx, y + dy);
                if (qRed(p) > 0x80 && qGreen(p) < 0x60 && qBlue(p) < 0x60)
                    return true;
            }
        }
        return false;
    }

    void PrintHours(WitsChartDlg& chart, const char* from, const char* to)
    {
        chart.SetText(WitsChartDlg::kPrintFrom, from);
        chart.SetText(WitsChartDlg::kPrintTo, to);
        printDialog.Answer(true);
        chart.CmPrint();
    }

    print::ScriptedPrintDialog printDialog;
};

TEST(WitsPrintoutPlacement, TheHoursChooseTheRowsAndALongRangeIsFittedToThePage)
{
    struct Case {
        int from, to;
        int32_t pageWidth, pageHeight;
        int32_t firstRow, rows;
        gfx::Rect target;
    };
    const Case cases[] = {
        {6, 8, 5100, 6600, 3600, 1220, {75, 440, 75 + 4250, 440 + 4220}},
        {0, 24, 5100, 6600, 0, 14400, {75, 440, 75 + 4250, 6600 - 75}},
        {23, 24, 5100, 6600, 13800, 600, {75, 440, 75 + 4250, 440 + 2120}},
        {6, 8, 2550, 3300, 3600, 1220, {75, 440, 2550 - 75, 3300 - 75}},
        {8, 8, 5100, 6600, 4800, 20, {75, 440, 75 + 4250, 440 + 20}},
    };
    for (const Case& c : cases) {
        const WitsPrintout::Placement placed = WitsPrintout::Place(c.from, c.to, 850, c.pageWidth, c.pageHeight);
        EXPECT_EQ(placed.firstRow, c.firstRow) << c.from << "-" << c.to;
        EXPECT_EQ(placed.rows, c.rows) << c.from << "-" << c.to;
        EXPECT_EQ(placed.target, c.target) << c.from << "-" << c.to << " on " << c.pageWidth;
    }
}

TEST_F(WitsChartPrintout, ACancelledPrintDialogPrintsNothing)
{
    auto chart = OpenChart();
    chart->CmPrint();
    EXPECT_EQ(printDialog.Shown(), 1);
    EXPECT_FALSE(temp.Exists("wits.pdf"));
    chart->CloseChart();
}

TEST_F(WitsChartPrintout, HoursThatAreNoHoursOfTheDayAreRefusedBeforeAnythingPrints)
{
    auto chart = OpenChart();
    for (const char* typed : {"abc", "25", "-1", "6.5"}) {
        SCOPED_TRACE(typed);
        boxes.Clear();
        chart->SetText(WitsChartDlg::kPrintTo, typed);
        chart->CmPrint();
        EXPECT_EQ(printDialog.Shown(), 0);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text,
                  "PRINT TO (24 HR clock) must be a whole number from 0 to 24");
        EXPECT_EQ(chart->FocusedId(), WitsChartDlg::kPrintTo);
    }
    EXPECT_FALSE(temp.Exists("wits.pdf"));
    chart->CloseChart();
}

// On a machine without any print queue the print dialog offers the file that stands for one: it
// shows the chart's file in the send folder with the well's other printouts, the chart goes
// there, and the message says where.
TEST_F(WitsChartPrintout, WithoutAPrintQueueTheChartIsWrittenIntoTheSendFolder)
{
    ASSERT_TRUE(sys::CreateFolders(temp.File("data/sendfile")));
    print::RedirectPrintersToPdf(std::nullopt);
    const print::ScriptedPrintQueue noQueue;
    auto chart = OpenChart();
    PrintHours(*chart, "6", "8");
    chart->CloseChart();
    const std::string pdf = temp.File("data/sendfile/test-wits-chart.pdf");
    EXPECT_EQ(printDialog.OfferedFile(), pdf) << "the dialog shows the file it will write";
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Printed to\n" + pdf);
    EXPECT_EQ(PdfPageCount(pdf), 1);
}

TEST_F(WitsChartPrintout, ABackwardOrEmptySpanIsRefusedNamingIt)
{
    auto chart = OpenChart();
    for (const auto& [from, to] : {std::pair{"20", "5"}, std::pair{"8", "8"}}) {
        SCOPED_TRACE(std::string(from) + "-" + to);
        boxes.Clear();
        PrintHours(*chart, from, to);
        EXPECT_EQ(printDialog.Shown(), 0);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, std::string("Nothing to print from ") + from + " to " + to +
                                             " hours: PRINT TO must be a later hour than PRINT FROM");
        EXPECT_EQ(chart->FocusedId(), WitsChartDlg::kPrintTo);
    }
    EXPECT_FALSE(temp.Exists("wits.pdf"));
    chart->CloseChart();
}

// Two hours of a 850-pixel image on a Letter page, in 300ths of an inch, within a margin of 75:
// 2,400 wide from x 75 and from y 440 to 3,225; the RPM line at image x 110 lands at
// 75 + 110 x 2400 / 850.
TEST_F(WitsChartPrintout, TwoHoursFillTheSameRectangleBelowTheHeadingsAtAnyResolution)
{
    const int x = 75 + 110 * 2400 / 850;
    for (const int dotsPerInch : {300, 1200}) {
        SCOPED_TRACE(dotsPerInch);
        PrintAt(dotsPerInch);
        auto chart = OpenChart();
        PrintHours(*chart, "6", "8");
        const QImage page = PrintedPage();
        ASSERT_EQ(page.height(), 3300);
        EXPECT_TRUE(RedNear(page, x, 450));
        EXPECT_TRUE(RedNear(page, x, 3215));
        EXPECT_FALSE(RedNear(page, x, 430)) << "nothing above the hours' rectangle";
        EXPECT_FALSE(RedNear(page, x, 3235)) << "nothing below it";
        // The headings' scale labels ("200>", as pdftotext escapes them) are as large on paper
        // at every resolution.
        int labels = 0;
        for (const PdfWordBox& word : PdfPageWords(Pdf(), 1, kWitsReadBackDotsPerInch)) {
            if (word.yMax > 440 || word.text.find("&gt;") == std::string::npos)
                continue;
            ++labels;
            EXPECT_GT(word.yMax - word.yMin, 15) << word.text;
        }
        EXPECT_GT(labels, 0);
        chart->CloseChart();
    }
}

// The chart's times and depths are text of the page, read back where their rows put them. Two
// hours on a Letter page, in 300ths of an inch: image x lands at 75 + x x 2400 / 850, image row r
// (slot r - 11) at 440 + (r - 3600) x 2785 / 1220; a label's top stands 14 (a time) or 8 (a
// depth) of the window's text pixels above its row, three layout units each. The first time
// would stand over the headings: it goes under its line.
TEST_F(WitsChartPrintout, TimesAndDepthsArePrintedAsTextWhereTheirRowsPutThem)
{
    std::vector<WITSSAMPLE> records = StampedDay(kToday);
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].rotarySpeed = 100;
        records[i].holeDepth = i < 4000 ? 1030.0f : 1040.0f;
    }
    WriteDay(kToday, records);
    const auto x = [](double imageX) { return 75 + imageX * 2400 / 850; };
    const auto y = [](double row) { return 440 + (row - 3600) * 2785.0 / 1220; };
    for (const int dotsPerInch : {300, 1200}) {
        SCOPED_TRACE(dotsPerInch);
        PrintAt(dotsPerInch);
        auto chart = OpenChart();
        PrintHours(*chart, "6", "8");
        const double depthX = chart->working[0].rightX - 7 * chart->blockWidth;
        chart->CloseChart();

        std::map<std::string, PdfWordBox> words;
        for (const PdfWordBox& word : PdfPageWords(Pdf(), 1, kWitsReadBackDotsPerInch))
            words.emplace(word.text, word);
        struct Label {
            const char* text;
            double left, top;
        };
        const Label labels[] = {{"06:00", x(15), y(3610) + 6},  {"06:30", x(15), y(3910) - 42},
                                {"07:30", x(15), y(4510) - 42}, {"08:00", x(15), y(4810) - 42},
                                {"1040", x(depthX), y(4011) - 24}};
        for (const Label& label : labels) {
            ASSERT_EQ(words.count(label.text), 1u) << label.text;
            EXPECT_NEAR(words.at(label.text).xMin, label.left, 6) << label.text;
            EXPECT_NEAR(words.at(label.text).yMin, label.top, 6) << label.text;
            EXPECT_GT(words.at(label.text).yMax - words.at(label.text).yMin, 25) << label.text;
        }
        for (const char* outside : {"05:30", "08:30", "1030"})
            EXPECT_EQ(words.count(outside), 0u) << outside << " lies outside the hours printed";
    }
}

// At 1,200 dots per inch the RPM line is a line of the device, as thin as its pen and of its own
// colour, not the window's pixels spread twelve device pixels wide; the page holds no picture.
TEST_F(WitsChartPrintout, TheCurvesAreDrawnForTheDeviceNotPastedAsAPicture)
{
    PrintAt(1200);
    auto chart = OpenChart();
    PrintHours(*chart, "6", "8");
    const gfx::Pen rpm = chart->curvePens[0][1];
    chart->CloseChart();

    const PdfToolRun images = RunPdfTool("pdfimages", {"-list", Pdf()});
    ASSERT_EQ(images.exitCode, 0);
    EXPECT_EQ(std::count(images.output.begin(), images.output.end(), '\n'), 2) << images.output;

    // A strip around the line's place at layout y 1,500, read at the device's resolution: the
    // line at 75 + 110 x 2400 / 850 is one run of its pen's colour, as wide as the pen in layout
    // units.
    const int scale = 4;
    const int lineX = static_cast<int>((75 + 110 * 2400.0 / 850) * scale);
    const int stripLeft = lineX - 20 * scale;
    const PdfToolRun strip = RunPdfTool(
        "pdftoppm", {"-r", "1200", "-aa", "no", "-aaVector", "no", "-x", std::to_string(stripLeft),
                     "-y", std::to_string(1500 * scale), "-W", std::to_string(40 * scale), "-H",
                     "1", "-png", "-singlefile", Pdf(), temp.File("strip")});
    ASSERT_EQ(strip.exitCode, 0);
    const QImage row(QString::fromStdString(temp.File("strip.png")));
    ASSERT_FALSE(row.isNull());
    std::vector<int> inkOfThePen;
    for (int px = 0; px < row.width(); ++px) {
        const QRgb p = row.pixel(px, 0);
        if (gfx::Rgb(qRed(p), qGreen(p), qBlue(p)) == rpm.color)
            inkOfThePen.push_back(stripLeft + px);
    }
    ASSERT_FALSE(inkOfThePen.empty());
    EXPECT_NEAR(inkOfThePen.front(), lineX, 3 * scale);
    EXPECT_LE(inkOfThePen.back() - inkOfThePen.front(), std::max(rpm.width, 1) * scale);
    EXPECT_EQ(inkOfThePen.back() - inkOfThePen.front() + 1, static_cast<int>(inkOfThePen.size()))
        << "one run";
}

// The columns of a row of the page that carry ink of any colour.
std::vector<int> InkedColumns(const QImage& page, int y)
{
    std::vector<int> columns;
    for (int x = 0; x < page.width(); ++x) {
        const QRgb p = page.pixel(x, y);
        if (qRed(p) < 0xC0 || qGreen(p) < 0xC0 || qBlue(p) < 0xC0)
            columns.push_back(x);
    }
    return columns;
}

// The page as a logger files it, at every resolution a queue may print at: a heading that names
// the well (typed with accents), the day and the hours; the brackets' scales readable, each bracket
// standing on the edges of its chart; the first depth under the chart's top edge instead of cut by
// it; and nothing within a fifth of an inch of the sheet's edges, where a printer with a margin
// loses it.
TEST_F(WitsChartPrintout, ThePageNamesItsWellAndHoursAndEveryLabelStaysWholeWithinTheMargins)
{
    std::vector<WITSSAMPLE> records = StampedDay(kToday);
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].rotarySpeed = 100;
        // 1040 is reached in the first rows that 06:00 prints.
        records[i].holeDepth = i < 3590 ? 1030.0f : 1040.0f;
    }
    WriteDay(kToday, records);
    well.captionText = "Pozo \xD1" "and\xFA 3";
    constexpr int kEdge = kWitsReadBackDotsPerInch / 5;
    constexpr int kChartTop = WitsPrintout::kImageTop;
    for (const int dotsPerInch : {300, 600, 1200, 2400}) {
        SCOPED_TRACE(dotsPerInch);
        PrintAt(dotsPerInch);
        auto chart = OpenChart();
        PrintHours(*chart, "6", "8");
        chart->CloseChart();

        std::map<std::string, PdfWordBox> heading;
        int scaleLabels = 0;
        for (const PdfWordBox& word : PdfPageWords(Pdf(), 1, kWitsReadBackDotsPerInch)) {
            EXPECT_GE(word.xMin, kEdge) << word.text;
            EXPECT_GE(word.yMin, kEdge) << word.text;
            EXPECT_LE(word.xMax, 2550 - kEdge) << word.text;
            EXPECT_LE(word.yMax, 3300 - kEdge) << word.text;
            if (word.text == "1040")
                EXPECT_GE(word.yMin, kChartTop) << "the first depth stands within the chart";
            if (word.yMax > kChartTop)
                continue;
            heading.emplace(word.text, word);
            if (word.text.find("&gt;") != std::string::npos) {
                ++scaleLabels;
                EXPECT_GT(word.yMax - word.yMin, 28) << word.text << " is about 8 points high";
            }
        }
        EXPECT_GT(scaleLabels, 0);
        for (const char* named : {"WITS", "\u00d1and\u00fa", "TEST.DVW", "3/1/2016", "06:00", "08:00"})
            EXPECT_EQ(heading.count(named), 1u) << named << " in the page's heading";

        const QImage page = PrintedPage();
        ASSERT_EQ(page.size(), QSize(2550, 3300));
        for (int y = 0; y < page.height(); ++y) {
            const std::vector<int> ink = InkedColumns(page, y);
            const bool clear = ink.empty() || (ink.front() >= kEdge && ink.back() < 2550 - kEdge);
            ASSERT_TRUE(clear && (ink.empty() || (y >= kEdge && y < 3300 - kEdge)))
                << "ink at row " << y << " within a fifth of an inch of the sheet's edge";
        }
        // Just above the chart only the brackets' legs stand, each on a line the chart's grid
        // draws down from there.
        const std::vector<int> legs = InkedColumns(page, kChartTop - 4);
        const std::vector<int> grid = InkedColumns(page, kChartTop + 300);
        ASSERT_FALSE(legs.empty());
        for (const int leg : legs) {
            const bool onGrid = std::any_of(grid.begin(), grid.end(),
                                            [leg](int x) { return std::abs(x - leg) <= 2; });
            EXPECT_TRUE(onGrid) << "a bracket's leg at x " << leg << " stands off its chart";
        }
    }
}

TEST_F(WitsChartPrintout, TheWholeDayIsMadeToFitThePageNotCutOff)
{
    auto chart = OpenChart();
    PrintHours(*chart, "0", "24");
    const QImage page = PrintedPage();
    ASSERT_FALSE(page.isNull());
    const int x = 75 + 110 * 2400 / 850;
    // The last slots drawn lie just above the page's margin.
    const int foot = page.height() - WitsPrintout::kPageMargin;
    EXPECT_TRUE(RedNear(page, x, foot - 10));
    EXPECT_FALSE(RedNear(page, x, foot + 10));
    EXPECT_TRUE(RedNear(page, x, (440 + foot) / 2));
    chart->CloseChart();
}

} // namespace
