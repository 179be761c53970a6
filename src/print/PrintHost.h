#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/Font.h"
#include "print/PrintPageState.h"

class LogWindow;
struct DSTREPORT;
struct PRINTOPTIONS;
struct RECORD;
namespace gfx {
class Canvas;
}
namespace print {
class Printer;
}

// The main window's part that prints the log, sets up the page and saves the log as an image.
class PrintHost {
public:
    PrintHost();
    ~PrintHost();

    LogWindow& win();
    const LogWindow& win() const;

    // The PDF files a printout leaves in the data folder, handed off by timer 9.
    bool pdfRenamePending = false;        // "Drevano.pdf" is to be renamed to pdfRenameTarget
    std::string pdfRenameTarget;
    std::string printoutName;             // data folder + this + ".pdf" is the last printout's PDF
    bool pdfMovePending = false;          // that PDF goes to the send folder, else it is deleted
    float printFontScale = 1;             // the print set-up's factor on printed text heights
    bool monochromeImage = false;         // a black-and-white image of the log is being rendered
    bool printTopsList = false;           // the next PrintLog prints the formation tops list
    // Rows printed so far in the current print job; the printed pages count it, and its parity
    // makes a printed row odd or even.
    int32_t printRowIndex = 0;

    // ---- The shared printer and what its probe found. The probe also sets the painters' print
    // units (printDotsPerInch, printWidthUnit, printRowHeight) and their PDF and continuous-page
    // flags.
    // Made on first use; kept between normal runs so that the device chosen in its dialogs stays
    // chosen, dropped after a header-only, tops-list or horizontal-view run.
    std::unique_ptr<print::Printer> printer;
    bool colourPrinter = false;           // the device's set-up asks for colour
    bool printerModelFlag = false;        // the device name holds "V305", "v305", "LEX" or "Lex"

    // ---- A run's settings besides the options record.
    int32_t printEndLimit = 0;            // the deepest depth a printed page shows
    bool halfScalePrint = false;          // "2.5 in. / 100 ft"; the printout clears it at its end
    bool printDstPages = false;           // the DST reports follow the log
    bool printDataAsText = false;         // the data-as-text page replaces the log pages
    bool printHorizontalView = false;     // the run prints the horizontal view
    // Layout traits the printout reads; the layouts that print their header in the second style
    // or letter their printed text smaller raise them.
    bool secondHeaderStyle = false;
    bool smallPrintText = false;
    std::string printPdfName;             // the file the last run on a PDF printer wrote
    PrintPageState printPage;             // what the printed pages carry from page to page
    // The run's title and header fonts; the text and label fonts are the painters' print fonts.
    gfx::Font printTitleFont;
    gfx::Font printHeaderFont;

    // ---- Commands of the message table.
    void PrintLog();
    void PageSetup();
    void CmSaveAsImage();

    // ---- The print run.
    // Reads the shared printer's device for the print units, colour, model, PDF and
    // continuous-page flags; makes the printer when missing. 0.
    int ProbePrinter();
    // Prints the strip log (or the horizontal view) as the print setup left the options, on the
    // probed shared printer: the range, the options applied to the window for the run, the
    // printout, the remembered start depth and the restore of the view.
    void PrintWithOptions(PRINTOPTIONS& options);
    // The print fonts of the site profile for the print units in force.
    void MakePrintFonts();
    // Drops the print fonts of a run.
    void ReleasePrintFonts();

    // ---- Services of the printed pages, the print setup and the printed header.
    // Runs the print setup dialog on the options; true when it was closed with Print.
    bool RunPrintSetup(PRINTOPTIONS& options);
    // Draw one printed page of the log from the first record (five-inch scales, and the one- and
    // two-inch scales) and answer the records the page consumed.
    int32_t PrintLogPage(gfx::Canvas& dc, const RECORD* first, int32_t rows, int32_t endDepth,
                         PRINTOPTIONS& options);
    int32_t PrintLogPageCoarse(gfx::Canvas& dc, const RECORD* first, int32_t rows,
                               int32_t endDepth, PRINTOPTIONS& options);
    // The formation tops list page; 1 after printing, 0 when the tops file cannot be opened.
    int PrintTopsList(gfx::Canvas& dc);
    // The DST reports from the first index on that fit the page; the number printed.
    int PrintDstReports(gfx::Canvas& dc, const DSTREPORT* reports, int32_t first, int32_t count);
    // Every DST report of the well followed by a zeroed spare, its file's length in byteLength;
    // empty when the file is missing (byteLength untouched) or empty (byteLength 0).
    std::vector<DSTREPORT> LoadDstRecords(int64_t& byteLength);
    // The printed header (continuous: the continuous-page flag on five-inch pages); its height.
    int32_t DrawPrintedHeader(gfx::Canvas& dc, PRINTOPTIONS& options, int continuous);
};
