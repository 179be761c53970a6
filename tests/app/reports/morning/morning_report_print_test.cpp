// The morning report on paper and on the preview: Print from the dialog into a real 300-dpi PDF
// read back by qpdf, pdfinfo, pdftotext and pdftoppm; the survey list of a page with empty
// comment lines; the preview's unit, margin and frame on a large screen.
#include "app/reports/ReportFilesFixture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include <algorithm>

#include <cmath>
#include <functional>
#include <sstream>
#include <vector>

#include "drilling/Driller.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/print/Printer.h"
#include "platform/sys/FileOps.h"
#include "platform/print/Printout.h"
#include "reports/PdfTools.h"
#include "reports/morning/DailyReportPage.h"
#include "reports/morning/ReportDlgEx.h"
#include "support/hosts/ui/ScriptedMessageHost.h"
#include "support/readback/PdfTools.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/settings/WELLHEADER.h"

namespace morning_report_print_test {
namespace {

using D = ReportDlgEx;
constexpr int kDotsPerInch = 300;
constexpr int32_t kU = kDotsPerInch / 10;

using Word = PdfWordBox;

// The words of the report's page, in device pixels of the page.
std::vector<Word> PageWords(const std::string& pdf)
{
    return PdfPageWords(pdf, 1, kDotsPerInch);
}

const Word* FindWord(const std::vector<Word>& words, std::string_view text)
{
    for (const Word& w : words)
        if (w.text == text)
            return &w;
    return nullptr;
}

// The page as pixels at the printer's resolution: device pixel (x, y) is pixel (x, y).
QImage PageImage(const std::string& pdf, const std::string& prefix)
{
    pdf_tools::Run("pdftoppm", {"-r", QString::number(kDotsPerInch), "-aa", "no", "-aaVector",
                                "no", "-png", "-singlefile", QString::fromStdString(pdf),
                                QString::fromStdString(prefix)});
    return QImage(QString::fromStdString(prefix + ".png"));
}

bool Dark(const QImage& page, int x, int y)
{
    return x >= 0 && y >= 0 && x < page.width() && y < page.height() &&
           qGray(page.pixel(x, y)) < 128;
}

int HorizontalRun(const QImage& page, int x, int y)
{
    while (Dark(page, x - 1, y))
        --x;
    int n = 0;
    while (Dark(page, x + n, y))
        ++n;
    return n;
}

int VerticalRun(const QImage& page, int x, int y)
{
    while (Dark(page, x, y - 1))
        --y;
    int n = 0;
    while (Dark(page, x, y + n))
        ++n;
    return n;
}

class MorningReportPrintTest : public ReportFilesTest {
protected:
    MorningReportPrintTest()
    {
        window.BeginWellFileName(temp.File("well/W.dvw"));
        window.startDepth = 2;
        window.currentDepth = 9000;
        window.wellFileOpen = true;
        window.extendedMorningReports = true;
        window.drillingMode = true;
        window.acquisition.driller = std::make_unique<Driller>();
        EXPECT_EQ(window.CreateDepthFile(window.dvwPath, 9000), 1);
        print::RedirectPrintersToPdf(print::PdfTarget{temp.File("redirected.pdf"), kDotsPerInch});
    }
    ~MorningReportPrintTest() override { print::RedirectPrintersToPdf(std::nullopt); }

    void WriteReports(const std::vector<float>& depths)
    {
        std::vector<REPORTEX> reports;
        for (float depth : depths) {
            REPORTEX r;
            r.reportNumber = static_cast<int32_t>(reports.size()) + 1;
            r.depth = depth;
            SetFixedText(r.date, "3-14-2024");
            SetFixedText(r.time, "6:00 AM");
            reports.push_back(r);
        }
        temp.WriteRecords<REPORTEX>("well/W.rpt", reports);
    }
    // Prints the third report from the dialog; the PDF the printer wrote.
    std::string PrintThirdReport()
    {
        WriteReports({8000, 8200, 8540});
        dialogs.Script([](ui::Dialog& d) {
            d.Press(D::kPrintButton);
            d.Press(D::kCloseButton);
        });
        window.reports.OpenMorningReportDialog(3, true);
        return window.printer->WrittenPdf();
    }
    ui::ScriptedDialogHost dialogs;
};

TEST_F(MorningReportPrintTest, PrintWritesOnePageNamedForTheReport)
{
    if (!pdf_tools::Installed())
        GTEST_SKIP() << "poppler-utils and qpdf are not installed";
    const std::string pdf = PrintThirdReport();
    EXPECT_EQ(pdf, window.dataFolder + "sendfile/W-RPT_No3@8540.pdf");
    ASSERT_TRUE(PdfPassesQpdf(pdf));
    EXPECT_EQ(PdfPageCount(pdf), 1);
    const PdfToolRun info = RunPdfTool("pdfinfo", {pdf});
    EXPECT_NE(info.output.find("Title:           W-RPT_No3@8540\n"), std::string::npos)
        << info.output;

    // The operator's naming puts the depth first.
    window.prefixedNamesPreset = true;
    const std::string prefixed = PrintThirdReport();
    EXPECT_EQ(prefixed, window.dataFolder + "sendfile/8540W-RPT_No3.pdf");
    EXPECT_NE(RunPdfTool("pdfinfo", {prefixed}).output.find("Title:           8540W-RPT_No3\n"),
              std::string::npos);
}

// The report says where its PDF went, and it stays there; a PDF that cannot be written is a job
// the device refused.
TEST_F(MorningReportPrintTest, PrintSaysWhereThePdfWentOrThatTheDeviceRefusedIt)
{
    ui::ScriptedMessageHost boxes;
    const std::string pdf = PrintThirdReport();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Printed to\n" + pdf);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Print");
    // The file is where the message said when the user goes to look, after the ticks that
    // hand the data folder's files on.
    (void)window.transfer.TransferTimerTick();
    EXPECT_TRUE(sys::Exists(pdf)) << pdf;

    boxes.Clear();
    ASSERT_TRUE(sys::DeleteFile(pdf));
    ASSERT_TRUE(sys::CreateFolders(pdf));
    (void)PrintThirdReport();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, " Error Communicating With Printer");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Printer Error");
}

// The report asks the same model-printer rule as the print probe: the spelling as written, so a
// "Lex" printer counts and one spelled "lexmark" does not.
TEST_F(MorningReportPrintTest, PrintingSetsTheModelPrinterFlagAsTheProbeDoes)
{
    ui::ScriptedMessageHost boxes;
    struct Case {
        const char* device;
        bool model;
    };
    const Case cases[] = {
        {"PDF", false},         {"V305 Series PDF", true}, {"v305 pdf", true},
        {"LEX E260 PDF", true}, {"Lex Optra PDF", true},   {"LEXMARK PDF", true},
        {"lexmark pdf", false}, {"Office Laser PDF", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        print::RedirectPrintersToPdf(print::PdfTarget{temp.File("redirected.pdf"), kDotsPerInch,
                                                      {612, 792}, c.device});
        window.printer.reset();
        window.printerModelFlag = !c.model;
        (void)PrintThirdReport();
        EXPECT_EQ(window.printerModelFlag, c.model);
        EXPECT_EQ(print::IsModelPrinterName(c.device), c.model);
    }
}

TEST_F(MorningReportPrintTest, TitleAndFirstLabelStandWhereThePageUnitPutsThem)
{
    if (!pdf_tools::Installed())
        GTEST_SKIP() << "poppler-utils and qpdf are not installed";
    const std::vector<Word> words = PageWords(PrintThirdReport());
    const Word* daily = FindWord(words, "DAILY");
    const Word* report = FindWord(words, "REPORT");
    ASSERT_TRUE(daily && report) << "no title on the page";
    // Centred on 40.5u = 1215 px.
    EXPECT_NEAR((daily->xMin + report->xMax) / 2, 1215, 6);
    const Word* date = FindWord(words, "DATE:");
    ASSERT_TRUE(date);
    EXPECT_NEAR(date->xMin, 210, 4);
    EXPECT_NEAR(date->yMin, 345, 8);
    // The report's own values went onto the page.
    EXPECT_TRUE(FindWord(words, "8540"));
    EXPECT_TRUE(FindWord(words, "3-14-2024"));
}

TEST_F(MorningReportPrintTest, PensAreThreeAndEightPixelsAndUnderlinesFour)
{
    if (!pdf_tools::Installed())
        GTEST_SKIP() << "poppler-utils and qpdf are not installed";
    const QImage page = PageImage(PrintThirdReport(), temp.File("page"));
    ASSERT_FALSE(page.isNull());
    const int32_t m = 7 * kU;
    const int32_t top = 10 * kU;
    // The thick frame of B3, from M - u down its left side.
    const int32_t b3Middle = top + 20 * kU;
    EXPECT_NEAR(HorizontalRun(page, m - kU, b3Middle), 8, 1);
    // The thin left side of the first flow-line square, from H - 0.25L down 1.5u.
    const int32_t h = static_cast<int32_t>(11.5 * kU) + 10 * kU + static_cast<int32_t>(3.2 * kU);
    const int32_t squareMiddle = h - kU / 2 + static_cast<int32_t>(0.75 * kU);
    EXPECT_NEAR(HorizontalRun(page, m + 29 * kU, squareMiddle), 3, 1);
    // The operations underline of the fifth header row, well right of its text.
    const int32_t row = static_cast<int32_t>(11.5 * kU) + 8 * kU;
    int32_t y = row;
    while (y < row + 3 * kU && !Dark(page, m + 24 * kU, y))
        ++y;
    ASSERT_LT(y, row + 3 * kU) << "no underline under the operations";
    EXPECT_NEAR(VerticalRun(page, m + 24 * kU, y), 4, 1);
}

// One daily report page of the painter alone, printed.
class PagePrintout final : public print::Printout {
public:
    explicit PagePrintout(const daily_report_page::Page& page)
        : print::Printout("page"), page_(page)
    {
    }
    bool HasPage(int page) const override { return page == 1; }
    void PrintPage(int, gfx::Canvas& dc) override { daily_report_page::PaintPage(dc, page_); }

private:
    const daily_report_page::Page& page_;
};

struct SurveyCase {
    int filledComments;                   // the first n comment lines hold text, the rest are empty
    std::size_t perColumn;
};

TEST_F(MorningReportPrintTest, EmptyCommentLinesMoveTheSurveyListUpAndLengthenItsColumns)
{
    if (!pdf_tools::Installed())
        GTEST_SKIP() << "poppler-utils and qpdf are not installed";
    std::vector<RECORD> stations;
    for (int32_t depth = 8002; depth <= 8040; depth += 2) {
        RECORD s;
        s.depth = depth;
        s.surveyTvd = static_cast<float>(depth) - 10;
        stations.push_back(s);
    }
    for (const SurveyCase& c : {SurveyCase{3, 13}, SurveyCase{5, 11}}) {
        REPORTEX report;
        report.depth = 8540;
        const char* tags[] = {"NOTEA", "NOTEB", "NOTEC", "NOTED", "NOTEE"};
        for (int k = 0; k < c.filledComments; ++k)
            SetFixedText(report.comments[k], tags[k]);
        WELLHEADER header;
        daily_report_page::Page page;
        page.report = &report;
        page.header = &header;
        page.surveys = stations;
        page.printSurveys = true;
        page.previousReportDepth = 8000;
        page.u = kU;
        PagePrintout printout(page);
        print::Printer printer;
        ASSERT_TRUE(printer.Print(printout));

        const std::vector<Word> words = PageWords(temp.File("redirected.pdf"));
        const Word* lastComment = FindWord(words, tags[c.filledComments - 1]);
        ASSERT_TRUE(lastComment) << c.filledComments;
        std::vector<const Word*> firstColumn;
        std::vector<const Word*> secondColumn;
        for (const Word& w : words)
            if (w.text == "MD")
                (w.xMin < 6 * 7 * kU - kU ? firstColumn : secondColumn).push_back(&w);
        EXPECT_EQ(firstColumn.size(), c.perColumn) << c.filledComments;
        EXPECT_EQ(firstColumn.size() + secondColumn.size(), stations.size()) << c.filledComments;
        ASSERT_FALSE(firstColumn.empty());
        ASSERT_FALSE(secondColumn.empty());
        // One L below comment line 5, less 0.7L a line for each empty one: with lines 4 and 5
        // empty that is one L below line 3, 1.4L above where five comments put it.
        const double emptyLines = 5 - c.filledComments;
        const double line5 = lastComment->yMin + emptyLines * static_cast<int32_t>(1.4 * kU);
        EXPECT_NEAR(firstColumn[0]->yMin, line5 + 2 * kU - emptyLines * 42, 2)
            << c.filledComments;
        EXPECT_NEAR(secondColumn[0]->yMin, firstColumn[0]->yMin, 2) << c.filledComments;
        EXPECT_NEAR(secondColumn[0]->xMin, 6 * 7 * kU, 4) << c.filledComments;
    }
}

TEST_F(MorningReportPrintTest, PreviewOnALargeScreenUsesTheRowHeightAndFramesTheClient)
{
    window.drillingMode = false;
    window.acquisition.driller.reset();
    window.screenWidth = 1280;
    window.screenHeight = 1024;
    window.rowHeight = 14;
    WriteReports({8000});
    window.reports.OpenMorningReport();
    ASSERT_TRUE(window.reports.morningReportPreview);
    ReportDlgEx& preview = *window.reports.morningReportPreview;
    QWidget& surface = *preview.Window();
    const QImage shown = surface.grab().toImage();
    EXPECT_EQ(preview.PageUnit(), 15);
    const int32_t u = 15;
    const int32_t m = 2 * u;
    const int32_t client = surface.width();
    ASSERT_GT(client, 9 * u + 20 * u);
    const auto dark = [&](int x, int y) { return qGray(shown.pixel(x, y)) < 128; };
    // The frame's right side stands 9u = 135 px in from the client's right edge.
    const int32_t frameY = shown.height() / 2 + 37;
    bool frameFound = false;
    for (int x = client - 135 - 2; x <= client - 135; ++x)
        frameFound = frameFound || dark(x, frameY);
    EXPECT_TRUE(frameFound);
    EXPECT_FALSE(dark(client - 135 + 3, frameY));
    // B3's left side at M - u with the preview's 3-pixel thick pen, at T + 20u (T = 6u).
    const int32_t y = 6 * u + 20 * u;
    EXPECT_NEAR(HorizontalRun(shown, m - u, y), 3, 1);
    EXPECT_FALSE(dark(m - u - 4, y));
}

// Outside drilling the dialog is the page: the page's pixels show wherever the buttons do not
// stand, with none of the form's labels or boxes over them.
TEST_F(MorningReportPrintTest, ThePreviewShowsThePageWithOnlyTheButtonsOverIt)
{
    window.drillingMode = false;
    window.acquisition.driller.reset();
    window.screenWidth = 1280;
    window.screenHeight = 1024;
    WriteReports({8000});
    window.reports.OpenMorningReport();
    ASSERT_TRUE(window.reports.morningReportPreview);
    QWidget& surface = *window.reports.morningReportPreview->Window();
    surface.show();
    const QImage shown = surface.grab().toImage();
    QImage page(shown.size(), shown.format());
    surface.render(&page, QPoint(), QRegion(), QWidget::DrawWindowBackground);

    std::vector<QRect> buttons;
    for (const QPushButton* button : surface.findChildren<QPushButton*>())
        if (button->isVisibleTo(&surface))
            buttons.push_back(button->geometry());
    int covered = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const bool onButton = std::any_of(buttons.begin(), buttons.end(),
                                              [&](const QRect& b) { return b.contains(x, y); });
            covered += !onButton && shown.pixel(x, y) != page.pixel(x, y) ? 1 : 0;
        }
    EXPECT_EQ(covered, 0) << "pixels of the page hidden by the form's controls";
    EXPECT_FALSE(buttons.empty());
}

} // namespace
} // namespace morning_report_print_test
