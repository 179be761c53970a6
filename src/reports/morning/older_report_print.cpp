// The older morning report on paper: Print with its job name, and the one-page printout.
#include "app/LogWindow.h"
#include "platform/print/Printer.h"
#include "platform/ui/MessageHost.h"
#include "reports/morning/OlderReportPage.h"
#include "reports/morning/ReportPrintout.h"
#include "reports/morning/reportDlg.h"
#include "wellfile/records/FormatText.h"

namespace older_report_print {
namespace {

// One page: the dialog's report on show.
class RptPrintout final : public report_printout::OnePagePrintout {
public:
    RptPrintout(const report_printout::Job& job, reportDlg& dialog)
        : OnePagePrintout(job), dialog_(dialog)
    {
    }

private:
    void PaintOnePage(gfx::Canvas& dc) override { dialog_.PaintReportPage(dc); }

    reportDlg& dialog_;
};

} // namespace
} // namespace older_report_print

void reportDlg::PrintReport()
{
    LogWindow& w = owner_;
    if (!w.printer || !w.printer->HasDevice()) {
        ui::MessageBox("No Printer Available", "Print Error");
        return;
    }
    w.pdfMovePending = false;
    (void)w.ProbePrinter();
    ReadControls();
    const report_printout::Job job = report_printout::PrepareJob(w, Current().depth, current_ + 1);
    older_report_print::RptPrintout printout(job, *this);
    (void)w.printer->Print(printout);
}

void reportDlg::PaintReportPage(gfx::Canvas& dc)
{
    const LogWindow& w = owner_;
    older_report_page::Page page;
    page.report = &Current();
    page.company = company_;
    page.well = well_;
    page.county = county_;
    page.state = state_;
    page.lagText = GetText(kLagEdit);
    if (bitCount_ > 0) {
        const std::string line = BitText(Current());
        const BITRECORD* bit = BitOfReport(Current());
        page.bitLine = line == " " || !bit ? std::string() : FormatText("BIT # %d ", bit->number) + line;
    }
    page.hotwire = w.hotWireTotal;
    page.combinedButanes = w.wellSettings.combineIc4Nc4 != 0;
    page.percent = PercentMode();
    page.gasFactors = gasFactors_;
    page.u = w.printer ? w.printer->DotsPerInch() / 10 : 30;
    older_report_page::PaintPage(dc, page);
}
