/*
 * Makes the window's printer on first use and hands out that same one while the window keeps it.
 */
#include "app/reports/WindowReportPrinter.h"

#include "app/LogWindow.h"
#include "platform/print/Printer.h"

print::Printer& WindowReportPrinter::SharedPrinter()
{
    if (!window_.printer)
        window_.printer = std::make_unique<print::Printer>();
    return *window_.printer;
}

bool WindowReportPrinter::ProbeWritesPdf()
{
    (void)window_.ProbePrinter();
    // Read after the probe, so that whatever the probe changes in it is seen.
    return window_.pdfPrinter;
}

void WindowReportPrinter::SetModelPrinter(bool model)
{
    window_.printerModelFlag = model;
}
