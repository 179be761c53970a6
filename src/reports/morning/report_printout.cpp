// The job name and the one-page printout both morning report dialogs print through.
#include "reports/morning/ReportPrintout.h"

#include "app/LogWindow.h"
#include "wellfile/records/FormatText.h"

namespace report_printout {

// With no PDF printer the job comes back empty, and the empty pdfFile later makes BeginPrinting
// set no file. Otherwise depth 9500, base name W and report 3 give 9500W-RPT_No3 under the
// prefixed preset and W-RPT_No3@9500 without it.
Job PrepareJob(LogWindow& w, int32_t depth, int reportNumber)
{
    Job job;
    if (!w.pdfPrinter)
        return job;
    w.pdfMovePending = true;
    w.printoutName =
        w.prefixedNamesPreset
            ? FormatText("%d%s-RPT_No%d", depth, w.wellBaseName.c_str(), reportNumber)
            : FormatText("%s-RPT_No%d@%d", w.wellBaseName.c_str(), reportNumber, depth);
    job.title = w.printoutName;
    job.pdfFile = w.dataFolder + w.printoutName + ".pdf";
    return job;
}

OnePagePrintout::OnePagePrintout(const Job& job)
    : print::Printout(job.title), pdfFile_(job.pdfFile)
{
}

void OnePagePrintout::BeginPrinting()
{
    // Set on each run, so the same printout object can be printed again after PrintPage has
    // counted it down to zero.
    pagesLeft_ = 1;
    if (!pdfFile_.empty())
        SetPdfFile(pdfFile_);
}

bool OnePagePrintout::HasPage(int) const
{
    return pagesLeft_ != 0 && !JobCancelled();
}

void OnePagePrintout::PrintPage(int page, gfx::Canvas& dc)
{
    // Page 0 paints nothing and leaves the count alone, so HasPage still offers the real page.
    if (page == 0)
        return;
    PaintOnePage(dc);
    --pagesLeft_;
}

} // namespace report_printout
