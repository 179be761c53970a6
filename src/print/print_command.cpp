// The print command: the shared printer, the narrow runs of the header page and the tops list,
// the defaults of the print setup, and the log run drawn from a request of its own, which leaves
// the screen's view as it was.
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

// How the job went, told over the log as the screen shows it: the box's own event loop repaints
// the window under it.
void TellOverTheScreensLog(LogWindow& w, bool printed)
{
    w.InvalidateWindow(false);
    print::TellHowItWent(*w.printer, printed);
}

} // namespace

paint::PageRequest PrintHost::PrintRequest() const
{
    paint::PageRequest request = win().CurrentRequest();
    request.target = paint::PageTarget::Printer;
    request.monochrome = !printInColour;
    return request;
}

void PrintHost::PrintLog()
{
    LogWindow& w = win();
    if (!printer)
        printer = std::make_unique<print::Printer>();
    if (!printer->HasDevice()) {
        ReportPrinterError(*this);
        return;
    }
    ProbePrinter();
    PRINTOPTIONS options{};

    if (w.headerOnlyPrint || printTopsList) {
        // The tops list's job bears the name of its PDF.
        const std::string title = printTopsList ? w.wellBaseName + "-tops.pdf" : kLogJobTitle;
        options.fullHeader = 1;
        LogPrintout printout(title, w, PrintRequest());
        printout.options = &options;
        const bool printed = printer->Print(printout);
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
    w.InvalidateWindow(false);

    const int32_t start = options.startDepth;
    // Records lie on even depths: an odd end prints to the record above it.
    int32_t end = options.endDepth - options.endDepth % 2;
    if (end <= start)
        end = std::min(start + 150, printEndLimit);

    printInColour = colourPrinter && options.colour != 0;
    halfScalePrint = options.halfScale != 0;
    // The first printed row starts every gas curve afresh from the track's left edge.
    w.printGasEnds.fill(0);
    w.printCompositionEnds.fill(0);
    w.printGasWork.fill(0);

    // The run draws at the scale, line styles and rate unit of its options.
    paint::PageRequest request = PrintRequest();
    request.ScaleTo(options.scale);
    request.topDepth = start;
    request.rateLineStyle = options.rateLineStyle;
    request.gasLineStyle = options.gasLineStyle;
    request.rateFeetPerHour = options.feetPerHour != 0;
    LogPrintout printout(kLogJobTitle, w, request);
    printout.startDepth = start;
    printout.endDepth = end;
    printout.options = &options;

    if (printHorizontalView && w.horizontalView) {
        options.fullHeader = 0;
        TellOverTheScreensLog(w, printer->Print(printout));
        printer.reset();
        return;
    }

    const bool printed = printer->Print(printout);
    // The settings are written back only as they were read: a settings file that could not be
    // read is not replaced by an empty record.
    WELLSETTINGS settings;
    if (w.LoadWellSettings(settings) == 1) {
        settings.rememberedPrintStartDepth = options.startDepthToRemember;
        (void)w.SaveWellSettings(settings);
    }
    w.wellSettings.rememberedPrintStartDepth = options.startDepthToRemember;
    // The rate unit chosen for the paper is the screen's from now on, too.
    paint::DisplayOptions display = w.Options();
    display.rateFeetPerHour = options.feetPerHour != 0;
    w.TakeOptions(display);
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
