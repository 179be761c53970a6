// The printer probe and the shared printer: the numbers the printed log is built from, read
// from a PDF device that stands in for each printer, and the printer kept or made afresh.
#include "PrintFixture.h"

#include "platform/print/PrintDialog.h"
#include "support/hosts/print/ScriptedPageSetup.h"
#include "support/hosts/print/ScriptedPrintQueue.h"
#include "support/hosts/ui/ScriptedDialogHost.h"

#include <QPageSize>
#include <QPrinter>

namespace {

// Adds nothing to the fixture. The tests open the log themselves, since one of them has to script
// a print queue before a log is there.
class PrinterProbe : public PrintFixture {};

TEST_F(PrinterProbe, UnitsAndFlagsComeFromTheDevice)
{
    struct Case {
        // The name decides the PDF and model flags, and its spelling counts: cups pdf is taken for
        // a PDF device and Pdf Writer is not; Lex Optra sets the model flag and lexmark does not.
        const char* device;
        int dotsPerInch;
        gfx::Size paperPoints;
        int laidOutAt;                    // the resolution the log is laid out at
        // A tenth of the layout resolution, rounded down: 120 of 1200, 36 of 360, 28 of 288 and 20
        // of 203.
        int32_t widthUnit;
        int32_t rowUnit;
        bool pdf;
        bool model;
        bool continuous;
    };
    // 768 points at 288 dpi are 3072 device pixels: a continuous-form page. A device that
    // prints the 1200-dpi page by a whole factor takes its units; any other keeps its own.
    const Case cases[] = {
        {"PDF", 600, kLetter, 1200, 120, 120, true, false, false},
        {"Office Laser", 300, kLetter, 1200, 120, 120, false, false, false},
        {"Photo printer", 2400, kLetter, 1200, 120, 120, false, false, false},
        {"Label printer", 203, kLetter, 203, 20, 19, false, false, false},
        {"Inkjet", 360, kLetter, 360, 36, 36, false, false, false},
        {"cups pdf", 300, kLetter, 1200, 120, 120, true, false, false},
        {"Pdf Writer", 300, kLetter, 1200, 120, 120, false, false, false},
        {"LEX E260", 300, kLetter, 1200, 120, 120, false, true, false},
        {"Lex Optra", 300, kLetter, 1200, 120, 120, false, true, false},
        {"lexmark", 300, kLetter, 1200, 120, 120, false, false, false},
        {"V305 Series", 300, kLetter, 1200, 120, 120, false, true, false},
        {"Fanfold", 288, {768, 792}, 288, 28, 27, false, false, true},
        {"Fanfold tall", 288, {612, 768}, 288, 28, 27, false, false, true},
    };
    LogWindow& w = OpenLog();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        Redirect({"", c.dotsPerInch, c.paperPoints, c.device});
        // The old printer is dropped so that the probe makes a new one on the device just
        // redirected to.
        w.printer.reset();
        EXPECT_EQ(w.ProbePrinter(), 0);
        ASSERT_TRUE(w.printer);
        EXPECT_EQ(w.printer->DotsPerInch(), c.dotsPerInch);
        // The layout resolution can differ from the device's own: 300 goes into 1200 four times
        // and 2400 is twice 1200, so both lay out at 1200. 1200 / 360 is not whole, so 360 stays.
        EXPECT_EQ(w.printDotsPerInch, c.laidOutAt);
        EXPECT_EQ(w.printWidthUnit, c.widthUnit);
        EXPECT_EQ(w.printRowHeight, c.rowUnit);
        EXPECT_EQ(w.pdfPrinter, c.pdf);
        EXPECT_EQ(w.printerModelFlag, c.model);
        EXPECT_EQ(w.largePrintPage, c.continuous);
    }
}

TEST_F(PrinterProbe, TheSiteProfilesLayoutChoosesTheSecondHeaderStyle)
{
    LogWindow& w = OpenLog();
    const struct {
        uint16_t profile;
        bool second;
    } cases[] = {{1, false}, {21, true}, {28, true}, {35, true}, {37, true}, {140, true}, {88, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile);
        w.siteProfile = c.profile;
        // The printer is kept from one case to the next, and the flag is worked out again at each
        // probe. Profile 88 comes after five that set the flag, so it also shows the flag being
        // cleared.
        w.ProbePrinter();
        EXPECT_EQ(w.secondHeaderStyle, c.second);
    }
}

TEST_F(PrinterProbe, AMonochromeDeviceTurnsColourPrintingOff)
{
    LogWindow& w = OpenLog();
    // Set before the first probe, which must leave it alone on a colour device; the second probe,
    // on a monochrome one, clears it.
    w.printInColour = true;
    w.ProbePrinter();
    EXPECT_TRUE(w.colourPrinter);
    EXPECT_TRUE(w.printInColour);

    Redirect({"", 300, kLetter, "Mono Laser", false});
    w.printer.reset();
    w.ProbePrinter();
    EXPECT_FALSE(w.colourPrinter);
    EXPECT_FALSE(w.printInColour);
}

TEST_F(PrinterProbe, PageSetupChoosesThePaperOfTheRunsThatFollow)
{
    LogWindow& w = OpenLog();
    print::ScriptedPageSetup pageSetup;
    // The answer plays the user's choice in the dialog: it works on the printer it is given and
    // changes its paper to Legal.
    pageSetup.AnswerOk([](print::Printer& printer) {
        printer.QtPrinter().setPageSize(QPageSize(QPageSize::Legal));
    });
    pageSetup.AnswerCancel();
    w.PageSetup();
    ASSERT_TRUE(w.printer);
    EXPECT_EQ(pageSetup.Shown(), 1);
    print::Printer* const chosen = w.printer.get();

    w.PageSetup();
    EXPECT_EQ(w.printer.get(), chosen) << "Cancel keeps the printer and its paper";
    // Legal is 8.5 by 14 inches: at 300 dpi that is 2550 by 4200 pixels.
    EXPECT_EQ(w.printer->PaperPixels(), (gfx::Size{2550, 4200}));

    // A log run keeps the shared printer and the Legal sheet.
    w.ProbePrinter();
    // These options go straight to the run, past the dialog that adds 50 ft to the end, so the
    // file is named after 1200 itself.
    PRINTOPTIONS options = Options(1000, 1200, 1, false);
    w.PrintWithOptions(options);
    EXPECT_EQ(w.printer.get(), chosen);
    EXPECT_EQ(w.printer->PaperPixels(), (gfx::Size{2550, 4200}));
    EXPECT_EQ(PdfPageCount(SendFile("well@1200-5inch.pdf")), 1);
}

TEST_F(PrinterProbe, CancellingThePrintSetupLeavesPrinterScaleAndStylesAsTheyWere)
{
    LogWindow& w = OpenLog();
    print::ScriptedPageSetup pageSetup;
    w.PageSetup();
    print::Printer* const shared = w.printer.get();
    // Values set by hand, so that a set-up which wrote its own choices before Print was pressed
    // would show.
    w.scaleMode = 4;
    w.wellSettings.rateLineStyle = 0;
    w.wellSettings.gasLineStyle = 1;

    ui::ScriptedDialogHost dialogs;
    dialogs.Script([](ui::Dialog& setup) { setup.Press(ui::IDCANCEL); });
    w.PrintLog();
    // The caption proves that the dialog did open, so the unchanged state below is due to Cancel.
    EXPECT_EQ(dialogs.Captions(), std::vector<std::string>{"DREVANO PRINT SETUP"});
    EXPECT_EQ(w.printer.get(), shared);
    EXPECT_EQ(w.scaleMode, 4);
    EXPECT_EQ(w.wellSettings.rateLineStyle, 0);
    EXPECT_EQ(w.wellSettings.gasLineStyle, 1);
    EXPECT_TRUE(abortDialog_.Jobs().empty()) << "nothing was printed";
    EXPECT_TRUE(boxes_.Boxes().empty());
}

// The printer and the paper the user chose stay chosen after the header page and the tops list:
// the next report or log goes where the user sent this one.
TEST_F(PrinterProbe, HeaderOnlyAndTopsListRunsKeepThePrinterAndItsPaper)
{
    LogWindow& w = OpenLog();
    print::ScriptedPageSetup pageSetup;
    pageSetup.AnswerOk([](print::Printer& printer) {
        printer.QtPrinter().setPageSize(QPageSize(QPageSize::Legal));
    });
    w.PageSetup();
    print::Printer* const chosen = w.printer.get();

    w.headerOnlyPrint = true;
    w.PrintLog();
    w.headerOnlyPrint = false;
    EXPECT_EQ(w.printer.get(), chosen);
    EXPECT_FALSE(w.Printing());
    // The header page runs as a job named DREVANO into the redirected device's file, unlike the
    // log and the tops list, which get a named file in the send folder.
    ASSERT_EQ(abortDialog_.Jobs(), std::vector<std::string>{"DREVANO"});
    EXPECT_EQ(PdfPageCount(TargetPdf()), 1) << "the header page alone";
    EXPECT_TRUE(PdfPassesQpdf(TargetPdf()));

    w.printTopsList = true;
    w.PrintLog();
    w.printTopsList = false;
    EXPECT_EQ(w.printer.get(), chosen);

    w.ProbePrinter();
    ASSERT_TRUE(w.printer);
    EXPECT_EQ(w.printer->PaperPixels(), (gfx::Size{2550, 4200}));
}

TEST_F(PrinterProbe, ATopsListRunWritesTheWellsTopsPdfInTheSendFolder)
{
    LogWindow& w = OpenLog();
    w.printTopsList = true;
    w.PrintLog();
    w.printTopsList = false;
    EXPECT_EQ(abortDialog_.Jobs(), std::vector<std::string>{"well-tops.pdf"});
    EXPECT_EQ(PdfPageCount(SendFile("well-tops.pdf")), 1);
    EXPECT_FALSE(sys::Exists(TargetPdf()));
    EXPECT_FALSE(sys::Exists(DataFile("well-tops.pdf")));
    EXPECT_TRUE(w.printer);
}

TEST_F(PrinterProbe, ARefusedDeviceIsReportedAndThePrinterDropped)
{
    LogWindow& w = OpenLog();
    // A device that cannot be opened: its PDF file lies in a folder that does not exist.
    Redirect({temp_.File("no such folder/out.pdf"), 300, kLetter, "Office Laser"});
    w.ProbePrinter();
    PRINTOPTIONS options = Options(1000, 1200, 1, false);
    w.PrintWithOptions(options);
    // One box for the probe and the run together, so the failure is reported once. The printer is
    // dropped with it, and a later probe has to make a new one.
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, " Error Communicating With Printer");
    EXPECT_EQ(boxes_.Boxes()[0].caption, "Printer Error");
    EXPECT_FALSE(w.printer);
    EXPECT_FALSE(w.Printing());

}

TEST_F(PrinterProbe, WithoutAnyPrintQueueTheLogPrintsToAPdfFileInTheSendFolder)
{
    LogWindow& w = OpenLog();
    // Lifts the redirection, so that printers look at the print queue again; the scripted one,
    // given no queue, plays a system without printers.
    print::RedirectPrintersToPdf(std::nullopt);
    const print::ScriptedPrintQueue noQueue;
    print::ScriptedPageSetup pageSetup;
    pageSetup.AnswerCancel();

    w.PageSetup();
    EXPECT_EQ(pageSetup.Shown(), 1);
    ASSERT_TRUE(w.printer);
    EXPECT_EQ(w.printer->DeviceName(), "Print to File (PDF)");
    PRINTOPTIONS options = Options(1000, 1200, 1, false);
    w.ProbePrinter();
    EXPECT_TRUE(w.pdfPrinter);
    w.PrintWithOptions(options);

    const std::string pdf = SendFile("well@1200-5inch.pdf");
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_EQ(boxes_.Boxes()[0].text, "Printed to\n" + pdf);
    EXPECT_EQ(PdfPageCount(pdf), 1);
    EXPECT_TRUE(PdfPassesQpdf(pdf));
}

TEST_F(PrinterProbe, TheDefaultQueueGivesItsPaperAndTheResolutionItReports)
{
    print::RedirectPrintersToPdf(std::nullopt);
    {
        // The printer takes its name, paper and resolution from the default queue when it is made,
        // so the queue has to be in place first. The block ends both before the next queue is
        // scripted.
        const print::ScriptedPrintQueue queue(print::PrintQueue{"Office Laser", kLetter, 600});
        const print::Printer printer;
        EXPECT_EQ(printer.DeviceName(), "Office Laser");
        EXPECT_EQ(printer.DotsPerInch(), 600);
        // Letter is 8.5 by 11 inches: at 600 dpi that is 5100 by 6600 pixels.
        EXPECT_EQ(printer.PaperPixels(), (gfx::Size{5100, 6600}));
    }
    // A PDF queue whose default is Letter writes Letter pages without a page set-up first.
    LogWindow& w = OpenLog();
    const print::ScriptedPrintQueue queue(print::PrintQueue{"cups PDF", kLetter, 300});
    w.printer.reset();
    w.ProbePrinter();
    EXPECT_EQ(w.printer->DotsPerInch(), 300);
    PRINTOPTIONS options = Options(1000, 1200, 1, false);
    w.PrintWithOptions(options);
    const PdfToolRun info = RunPdfTool("pdfinfo", {SendFile("well@1200-5inch.pdf")});
    // At 72 points to the inch, 612 by 792 points are 8.5 by 11 inches, which is Letter.
    EXPECT_NE(info.output.find("612 x 792 pts"), std::string::npos) << info.output;
}

} // namespace
