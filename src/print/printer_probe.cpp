// The printer probe: what the chosen device tells the printed log about its resolution, colour,
// model and page.
#include "app/LogWindow.h"
#include "wellfile/settings/ProfileTraits.h"
#include "platform/print/Printer.h"
#include "paint/layout/PrinterTraits.h"

int PrintHost::ProbePrinter()
{
    LogWindow& w = win();
    if (!printer)
        printer = std::make_unique<print::Printer>();
    const int dotsPerInch = PrintLayoutDotsPerInch(printer->DotsPerInch());
    w.printDotsPerInch = dotsPerInch;
    w.printWidthUnit = PrintWidthUnitOf(dotsPerInch);
    w.printRowHeight = PrintRowUnitOf(dotsPerInch);
    colourPrinter = printer->PrintsInColour();
    if (!colourPrinter)
        printInColour = false;
    const std::string deviceName = printer->DeviceName();
    printerModelFlag = print::IsModelPrinterName(deviceName);
    w.pdfPrinter = print::IsPdfDeviceName(deviceName);
    // The printout sets the flag again from its page when it begins; until then the print
    // setup's recommended width reads it.
    w.largePrintPage = IsContinuousPage(printer->PaperPixels());
    // Every print starts here: the site profile's layout chooses the header style it prints.
    secondHeaderStyle = ProfileHas(w.siteProfile, ProfileTrait::SecondHeaderStyle);
    return 0;
}
