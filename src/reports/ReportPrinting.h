#pragma once

class ReportPrinter;
namespace print {
class Printer;
}

// The shared printer when it has a device to print on; none after "No Printer Available".
print::Printer* PrinterWithDevice(ReportPrinter& printer);
// A report dialog's Printer Setup: the print dialog on the shared printer, or "No Printer
// Available".
void RunReportPrinterSetup(ReportPrinter& printer);
