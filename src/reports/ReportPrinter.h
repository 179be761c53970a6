#pragma once

namespace print {
class Printer;
}

// The printer the report pages go to: the program's one printer, so that the device chosen in
// any print dialog prints the log and the reports alike.
class ReportPrinter {
public:
    // The printer, made on first use.
    virtual print::Printer& SharedPrinter() = 0;
    // Reads the printer's device as a report's print starts, as every print run does (the print
    // units and colour follow it); true when the device writes PDF files, which a report names
    // for itself.
    virtual bool ProbeWritesPdf() = 0;
    // The morning report's page tells the program whether the device wants the plainer face, as
    // it judged it from the device name.
    virtual void SetModelPrinter(bool model) = 0;

protected:
    ~ReportPrinter() = default;
};
