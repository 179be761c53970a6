/*
 * Gives report code the shared printer only when it has a device; otherwise the user is told and
 * the caller gets null, which it must test as the setup function does before opening the print
 * dialog.
 */
#include "reports/ReportPrinting.h"

#include "platform/print/PrintDialog.h"
#include "platform/print/Printer.h"
#include "platform/ui/MessageHost.h"
#include "reports/ReportPrinter.h"

print::Printer* PrinterWithDevice(ReportPrinter& printer)
{
    print::Printer& shared = printer.SharedPrinter();
    if (!shared.HasDevice()) {
        ui::MessageBox("No Printer Available", "Print Error");
        return nullptr;
    }
    return &shared;
}

void RunReportPrinterSetup(ReportPrinter& printer)
{
    if (print::Printer* shared = PrinterWithDevice(printer))
        (void)print::RunPrintDialog(*shared);
}
