// The morning report's page on paper and on the preview: the printer check, Print with its job
// name, Printer Setup and the one-page printout.
#include "reports/morning/ReportDlgEx.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

#include "paint/LogPainter.h"
#include "platform/gfx/Canvas.h"
#include "platform/print/PrintDialog.h"
#include "platform/print/Printer.h"
#include "platform/ui/MessageHost.h"
#include "reports/ReportFrame.h"
#include "reports/ReportHost.h"
#include "reports/ReportPrinter.h"
#include "reports/ReportPrinting.h"
#include "reports/ReportPrintout.h"
#include "reports/morning/MorningReportTexts.h"
#include "services/RunMode.h"
#include "wellfile/WellStore.h"
#include "wellfile/datafolder/PdfNames.h"
#include "wellfile/records/StoredNumber.h"

using RptPrintoutEx = ReportPrintout;

// Draws the page for both paper and preview, so the two show the same report data. It returns 0
// without drawing when there is no printer, even for the preview, and 1 otherwise.
int ReportDlgEx::PaintReportPage(gfx::Canvas& dc, bool printing)
{
    ReportPrinter& reportPrinter = host_.Printer();
    const print::Printer* printer = PrinterWithDevice(reportPrinter);
    if (!printer)
        return 0;
    const ReportFrame& frame = host_.Frame();
    const bool modelPrinter = print::IsModelPrinterName(printer->DeviceName());
    reportPrinter.SetModelPrinter(modelPrinter);
    // The editable dialog follows its check box at the moment of painting. The preview keeps the
    // choice SetupWindow read from the settings.
    if (editable_)
        printSurveys_ = IsChecked(kPrintSurveysCheck);

    daily_report_page::Page page;
    page.report = &Current();
    page.header = &header_;
    page.bit = PageBitRun();
    page.printSurveys =
        printSurveys_ && frame.WellHasSurveys() && frame.FirstSurveyStationTvd() >= 1;
    page.surveys = surveyRecords_;
    // The first report has none before it and takes the file start plus 50, the same point
    // NewReport counts its first footage from.
    page.previousReportDepth =
        current_ > 0 ? Whole(reports_[static_cast<std::size_t>(current_ - 1)].depth)
                     : FileStartPlus50();
    page.printing = printing;
    page.modelPrinter = modelPrinter;
    page.siteProfile = host_.Mode().InstalledSiteProfile();
    page.wideScreen = frame.ScreenSize().cx >= 1025;
    page.client = {dc.Width(), dc.Height()};
    // On paper the unit follows the printer's resolution, on the preview the row height and the
    // screen height.
    page.u = printing ? daily_report_page::PrintUnit(printer->DotsPerInch())
                      : daily_report_page::PreviewUnit(host_.Renderer().rowHeight,
                                                       frame.ScreenSize().cy);
    pageUnit_ = page.u;
    daily_report_page::PaintPage(dc, page);
    return 1;
}

// Only asks for a repaint; the drawing comes later, when Qt sends the paint event to WindowEvent.
int ReportDlgEx::PaintPreview()
{
    if (!editable_)
        Window()->update();
    return 1;
}

// Qt allows painting on a widget only inside its paint event, so the preview is drawn here. The
// editable dialog leaves its events to the usual handling.
bool ReportDlgEx::WindowEvent(QEvent& event)
{
    if (editable_ || event.type() != QEvent::Paint)
        return false;
    gfx::Canvas dc(*Window());
    (void)PaintReportPage(dc, false);
    return true;
}

void ReportDlgEx::PrintReport()
{
    // Bad numbers stop the print before TakeControls can overwrite the record with them.
    if (editable_ && !FieldsHoldNumbers())
        return;
    WellStore& store = host_.Store();
    ReportPrinter& reportPrinter = host_.Printer();
    const bool writesPdf = reportPrinter.ProbeWritesPdf();
    if (editable_)
        TakeControls();
    // Read after TakeControls, so the name below carries the depth just typed.
    const REPORTEX& r = Current();
    std::string title = "Drevano Report";
    std::string pdfFile;
    if (writesPdf) {
        // The report's place in the list counts from 1 here, so index 3 is named as report 4.
        title = morning_report::PrintoutName(store.wellBaseName, current_ + 1, Whole(r.depth),
                                             store.prefixedNamesPreset);
        pdfFile = ReportPdfName(store.dataFolder, title);
    }
    print::Printer* printer = PrinterWithDevice(reportPrinter);
    if (!printer)
        return;
    // The page is painted through the callback while printing runs, from the dialog's current
    // record.
    RptPrintoutEx printout(
        title, [this](gfx::Canvas& dc) { (void)PaintReportPage(dc, true); }, pdfFile);
    (void)print::PrintAndTell(*printer, printout);
}

void ReportDlgEx::PrinterSetup()
{
    ReportPrinter& reportPrinter = host_.Printer();
    print::Printer* printer = PrinterWithDevice(reportPrinter);
    if (!printer)
        return;
    // Noted for the printer as it is before the dialog. PaintReportPage works it out again, so a
    // different choice made here is picked up at the next painting.
    reportPrinter.SetModelPrinter(print::IsModelPrinterName(printer->DeviceName()));
    (void)print::RunPrintDialog(*printer);
}
