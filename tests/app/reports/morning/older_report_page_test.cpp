// The older morning report printed from its dialog into a real 600-dpi PDF and read back with
// qpdf, pdfinfo and pdftotext: the title and first line where the page unit puts them, the gas
// titles below the drilling parameters with and without a bit line, the job name.
#include "app/reports/ReportFilesFixture.h"

#include <gtest/gtest.h>

#include <vector>

#include "drilling/Driller.h"
#include "platform/print/Printer.h"
#include "reports/PdfTools.h"
#include "reports/morning/reportDlg.h"
#include "support/hosts/ui/ScriptedMessageHost.h"
#include "support/readback/PdfTools.h"
#include "support/hosts/ui/ScriptedDialogHost.h"
#include "wellfile/companions/BITRECORD.h"

namespace older_report_page_test {
namespace {

using D = reportDlg;
constexpr int kOlderDotsPerInch = 600;
// A tenth of an inch in printer dots: 600 / 10 = 60. The expected positions below are written as
// multiples of it.
constexpr int32_t kOlderU = kOlderDotsPerInch / 10;

using PdfWord = PdfWordBox;

// Word boxes come back scaled to 600 dots per inch, so they compare directly with distances the
// page is laid out in.
std::vector<PdfWord> WordsOf(const std::string& pdf)
{
    return PdfPageWords(pdf, 1, kOlderDotsPerInch);
}

// Finds the first word that matches the whole text, or null when there is none. The pointer refers
// into the caller's vector, so that vector must outlive it.
const PdfWord* WordOf(const std::vector<PdfWord>& words, std::string_view text)
{
    for (const PdfWord& w : words)
        if (w.text == text)
            return &w;
    return nullptr;
}

class OlderReportPageTest : public ReportFilesTest {
protected:
    OlderReportPageTest()
    {
        window.BeginWellFileName(temp.File("well/W.dvw"));
        window.startDepth = 2;
        window.currentDepth = 9000;
        window.wellFileOpen = true;
        window.drillingMode = true;
        window.acquisition.driller = std::make_unique<Driller>();
        EXPECT_EQ(window.CreateDepthFile(window.dvwPath, 9000), 1);
        std::vector<REPORT> reports(7);
        // Report i gets number i + 1 and depth 8000 + 90 * i, so the last one is number 7 at 8000
        // + 540 = 8540, the two figures expected in the job name.
        for (std::size_t i = 0; i < reports.size(); ++i) {
            reports[i].reportNumber = static_cast<uint16_t>(i + 1);
            reports[i].depth = static_cast<uint16_t>(8000 + 90 * i);
        }
        SetFixedText(reports[6].comments[0], "ALLQUIET");
        temp.WriteRecords<REPORT>("well/W.rpt", reports);
        print::RedirectPrintersToPdf(print::PdfTarget{temp.File("redirected.pdf"), kOlderDotsPerInch});
    }
    // The redirection is set outside the fixture's own objects, so it is taken back here and later
    // tests don't inherit it.
    ~OlderReportPageTest() override { print::RedirectPrintersToPdf(std::nullopt); }

    // The script has to be queued before the dialog opens, because its presses run while the open
    // call is in progress. The result is the path of the PDF the printer wrote.
    std::string PrintSeventh()
    {
        dialogs.Script([](ui::Dialog& d) {
            d.Press(D::kPrintButton);
            d.Press(D::kCloseButton);
        });
        window.reports.OpenMorningReportDialog(7, false);
        return window.printer->WrittenPdf();
    }
    ui::ScriptedDialogHost dialogs;
};

TEST_F(OlderReportPageTest, TheSeventhReportPrintsAsOneNamedPage)
{
    if (!pdf_tools::Installed())
        GTEST_SKIP() << "poppler-utils and qpdf are not installed";
    ui::ScriptedMessageHost boxes;
    const std::string pdf = PrintSeventh();
    EXPECT_EQ(pdf, window.dataFolder + "sendfile/W-RPT_No7@8540.pdf");
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_EQ(boxes.Boxes().back().text, "Printed to\n" + pdf);
    ASSERT_TRUE(PdfPassesQpdf(pdf));
    EXPECT_EQ(PdfPageCount(pdf), 1);
    EXPECT_NE(RunPdfTool("pdfinfo", {pdf}).output.find("Title:           W-RPT_No7@8540\n"),
              std::string::npos);
    const std::vector<PdfWord> words = WordsOf(pdf);
    const PdfWord* morning = WordOf(words, "MORNING");
    const PdfWord* report = WordOf(words, "REPORT");
    ASSERT_TRUE(morning && report);
    EXPECT_NEAR((morning->xMin + report->xMax) / 2, 2430, 10);
    const PdfWord* company = WordOf(words, "COMPANY:");
    ASSERT_TRUE(company);
    EXPECT_NEAR(company->yMin, 1020, 12);
    EXPECT_NEAR(company->xMin, 2 * kOlderU, 6);
    EXPECT_TRUE(WordOf(words, "8540"));
    EXPECT_TRUE(WordOf(words, "ALLQUIET"));

    // With this preset the depth leads the file name and the @ part is gone.
    window.prefixedNamesPreset = true;
    EXPECT_EQ(PrintSeventh(), window.dataFolder + "sendfile/8540W-RPT_No7.pdf");
}

TEST_F(OlderReportPageTest, GasTitlesMoveDownUnderABitLine)
{
    if (!pdf_tools::Installed())
        GTEST_SKIP() << "poppler-utils and qpdf are not installed";
    // Measures from the DRILLING word down to the TOT word, so the result doesn't depend on where
    // the block starts. A missing word gives 0, which fails the caller's check instead of
    // dereferencing null.
    const auto titlesBelowParameters = [&] {
        const std::vector<PdfWord> words = WordsOf(PrintSeventh());
        const PdfWord* parameters = WordOf(words, "DRILLING");
        const PdfWord* titles = WordOf(words, "TOT");
        EXPECT_TRUE(parameters && titles);
        return parameters && titles ? titles->yMin - parameters->yMin : 0.0;
    };
    // Without a bit file the distance is 1.5 * 2 * 60 = 180 dots.
    EXPECT_NEAR(titlesBelowParameters(), 1.5 * 2 * kOlderU, 4);
    std::vector<BITRECORD> bits(1);
    bits[0].number = 1;
    bits[0].depthIn = 7000;
    temp.WriteRecords<BITRECORD>("well/W.bit", bits);
    // The bit went in at 7000, above the report's 8540, and the distance doubles to 3 * 2 * 60 =
    // 360 dots.
    EXPECT_NEAR(titlesBelowParameters(), 3 * 2 * kOlderU, 4);
}

} // namespace
} // namespace older_report_page_test
