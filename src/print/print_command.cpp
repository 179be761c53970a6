// The print command: the shared printer, the narrow runs of the header page and the tops list,
// the defaults of the print setup, and the log run with the view's state changed for it and put
// back after it.
#include <algorithm>

#include "app/LogWindow.h"
#include "platform/print/PrintDialog.h"
#include "platform/print/Printer.h"
#include "platform/ui/MessageHost.h"
#include "print/LogPrintout.h"
#include "print/PRINTOPTIONS.h"

namespace {

constexpr const char* kLogJobTitle = "DREVANO";

// Without a printer to print on (or after a job the device refused) the shared printer goes, so
// that the next print starts again on the default device.
void ReportPrinterError(PrintHost& host)
{
    ui::MessageBox(" Error Communicating With Printer", "Printer Error");
    host.printer.reset();
}

// One job on the shared printer with the printing flag up; false when the device refused it.
// The caller tells how it went once it has given the window back its own state.
bool PrintWithFlagUp(LogWindow& w, LogPrintout& printout)
{
    w.printing = true;
    const bool printed = w.printer->Print(printout);
    w.printing = false;
    return printed;
}

// How the job went, told over the log as the screen shows it: the box's own event loop repaints
// the window under it.
void TellOverTheScreensLog(LogWindow& w, bool printed)
{
    w.InvalidateWindow(false);
    print::TellHowItWent(*w.printer, printed);
}

} // namespace

void PrintHost::PrintLog()
{
    LogWindow& w = win();
    if (!printer)
        printer = std::make_unique<print::Printer>();
    if (!printer->HasDevice()) {
        ReportPrinterError(*this);
        return;
    }
    printRowIndex = 0;
    ProbePrinter();
    PRINTOPTIONS options{};

    if (w.headerOnlyPrint || printTopsList) {
        // The tops list's job bears the name of its PDF.
        const std::string title = printTopsList ? w.wellBaseName + "-tops.pdf" : kLogJobTitle;
        w.MakePrintPens(0);
        options.fullHeader = 1;
        LogPrintout printout(title, w);
        printout.options = &options;
        const bool printed = PrintWithFlagUp(w, printout);
        w.MakePrintPens(1);
        TellOverTheScreensLog(w, printed);
        // The printer and page set-up chosen stay for the next run.
        if (!printed)
            printer.reset();
        return;
    }

    WELLSETTINGS settings;
    (void)w.LoadWellSettings(settings);
    options.startDepth = w.windowTopDepth - 100;
    const int32_t remembered = settings.rememberedPrintStartDepth;
    if (remembered > w.startDepth && remembered < w.currentDepth - 500)
        options.startDepth = remembered;
    options.endDepth = w.currentDepth;
    if (!RunPrintSetup(options))
        return;
    PrintWithOptions(options);
}

void PrintHost::PrintWithOptions(PRINTOPTIONS& options)
{
    LogWindow& w = win();
    if (!printer)
        printer = std::make_unique<print::Printer>();
    const int scaleModeBefore = w.scaleMode;
    const int32_t rateStyleBefore = w.wellSettings.rateLineStyle;
    const int32_t gasStyleBefore = w.wellSettings.gasLineStyle;
    w.InvalidateWindow(false);

    const int32_t start = options.startDepth;
    // Records lie on even depths: an odd end prints to the record above it.
    int32_t end = options.endDepth - options.endDepth % 2;
    if (end <= start)
        end = std::min(start + 150, printEndLimit);

    w.printInColour = colourPrinter && options.colour != 0;
    w.wellSettings.rateLineStyle = options.rateLineStyle;
    w.wellSettings.gasLineStyle = options.gasLineStyle;
    w.scaleMode = options.scaleMode;
    halfScalePrint = options.halfScale != 0;
    // Feet per hour stays chosen for the screen after the run.
    w.rateFeetPerHour = options.feetPerHour != 0;
    // The first printed row starts every gas curve afresh from the track's left edge.
    w.printGasEnds.fill(0);
    w.printCompositionEnds.fill(0);
    w.printGasWork.fill(0);

    LogPrintout printout(kLogJobTitle, w);
    printout.startDepth = start;
    printout.endDepth = end;
    printout.options = &options;

    if (printHorizontalView && w.horizontalView) {
        options.fullHeader = 0;
        TellOverTheScreensLog(w, PrintWithFlagUp(w, printout));
        printer.reset();
        return;
    }

    w.MakePrintPens(0);
    const bool printed = PrintWithFlagUp(w, printout);
    // The settings are written back only as they were read: a settings file that could not be
    // read is not replaced by an empty record.
    WELLSETTINGS settings;
    if (w.LoadWellSettings(settings) == 1) {
        settings.rememberedPrintStartDepth = options.startDepthToRemember;
        (void)w.SaveWellSettings(settings);
    }
    w.wellSettings.rememberedPrintStartDepth = options.startDepthToRemember;
    w.MakePrintPens(1);
    w.scaleMode = scaleModeBefore;
    w.wellSettings.rateLineStyle = rateStyleBefore;
    w.wellSettings.gasLineStyle = gasStyleBefore;
    printRowIndex = 0;
    TellOverTheScreensLog(w, printed);
    if (!printed)
        printer.reset();
}

void PrintHost::PageSetup()
{
    if (!printer)
        printer = std::make_unique<print::Printer>();
    // Without a device the system's page set-up has nothing to set up.
    if (!printer->HasDevice()) {
        ReportPrinterError(*this);
        return;
    }
    // The device and paper chosen stay in the shared printer for the runs that follow.
    (void)print::RunPageSetupDialog(*printer);
}
