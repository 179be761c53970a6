// The older morning report on paper: Print with its job name and the page it prints.
#include "paint/LogPainter.h"
#include "platform/print/Printer.h"
#include "platform/ui/MessageHost.h"
#include "reports/ReportHost.h"
#include "reports/ReportPrinter.h"
#include "reports/ReportPrinting.h"
#include "reports/ReportPrintout.h"
#include "reports/morning/MorningReportTexts.h"
#include "reports/morning/OlderReportPage.h"
#include "reports/morning/reportDlg.h"
#include "wellfile/WellStore.h"
#include "wellfile/datafolder/PdfNames.h"
#include "wellfile/records/FormatText.h"

using RptPrintout = ReportPrintout;

void reportDlg::PrintReport()
{
    WellStore& store = host_.Store();
    ReportPrinter& reportPrinter = host_.Printer();
    print::Printer* printer = PrinterWithDevice(reportPrinter);
    if (!printer)
        return;
    // This comes before ReadControls, so a refused entry stops the print before anything is read
    // into the report.
    if (!FieldsHoldNumbers())
        return;
    const bool writesPdf = reportPrinter.ProbeWritesPdf();
    ReadControls();
    const REPORT& r = Current();
    std::string title = "Drevano Report";
    std::string pdfFile;
    if (writesPdf) {
        // The index counts from 0 and the printed name from 1, so the first report is named with
        // 1. A PDF file takes its name from this title.
        title = morning_report::PrintoutName(store.wellBaseName, current_ + 1, r.depth,
                                             store.prefixedNamesPreset);
        pdfFile = ReportPdfName(store.dataFolder, title);
    }
    // The page is drawn through a callback into this dialog, so the printout must not outlive it.
    // pdfFile stays empty when the printer writes no PDF.
    RptPrintout printout(title, [this](gfx::Canvas& dc) { PaintReportPage(dc); }, pdfFile);
    (void)print::PrintAndTell(*printer, printout);
}

void reportDlg::PaintReportPage(gfx::Canvas& dc)
{
    WellStore& store = host_.Store();
    older_report_page::Page page;
    page.report = &Current();
    page.company = company_;
    page.well = well_;
    page.county = county_;
    page.state = state_;
    page.lagText = GetText(kLagEdit);
    // Without bit records the line stays unset and the page closes the gap. With records but no
    // bit for this report it is set to an empty text, which keeps the row's space.
    if (bitCount_ > 0) {
        const std::string line = BitText(Current());
        const BITRECORD* bit = BitOfReport(Current());
        page.bitLine =
            line == " " || !bit ? std::string() : FormatText("BIT # %d ", bit->number) + line;
    }
    page.hotwire = host_.Renderer().hotWireTotal;
    page.combinedButanes = store.wellSettings.combineIc4Nc4 != 0;
    page.percent = PercentMode();
    page.gasFactors = gasFactors_;
    // The page unit is a tenth of an inch in whole dots: 600 dots per inch give 60.
    page.u = host_.Printer().SharedPrinter().DotsPerInch() / 10;
    older_report_page::PaintPage(dc, page);
}
