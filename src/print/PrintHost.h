#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "paint/view/PageRequest.h"
#include "platform/gfx/Font.h"
#include "print/PrintPageState.h"

class LogWindow;
struct DSTREPORT;
struct PRINTOPTIONS;
struct PrintedHeader;
struct RECORD;
namespace gfx {
class Canvas;
}
namespace print {
class Printer;
}

// The main window's part that prints the log and sets up the page.
class PrintHost {
public:
    PrintHost();
    ~PrintHost();

    LogWindow& win();
    const LogWindow& win() const;

    float printFontScale = 1;             // the print set-up's factor on printed text heights
    bool printTopsList = false;           // the next PrintLog prints the formation tops list

    // ---- The shared printer and what its probe found. The probe also sets the painters' print
    // units (printDotsPerInch, printWidthUnit, printRowHeight) and their PDF and continuous-page
    // flags.
    // Made on first use; kept between normal runs so that the device chosen in its dialogs stays
    // chosen, dropped after a header-only, tops-list or horizontal-view run.
    std::unique_ptr<print::Printer> printer;
    bool colourPrinter = false;           // the device's set-up asks for colour
    // The last print set-up's "Color" on a colour printer: the header page and the tops list
    // print in it too.
    bool printInColour = false;
    bool printerModelFlag = false;        // the device name holds "V305", "v305", "LEX" or "Lex"

    // ---- A run's settings besides the options record.
    int32_t printEndLimit = 0;            // the deepest depth a printed page shows
    bool halfScalePrint = false;          // "2.5 in. / 100 ft"; the printout clears it at its end
    bool printDstPages = false;           // the DST reports follow the log
    bool printDataAsText = false;         // the data-as-text page replaces the log pages
    bool printHorizontalView = false;     // the run prints the horizontal view
    // The site profile's layout prints its header in the second style; the probe sets it.
    bool secondHeaderStyle = false;
    std::string printPdfName;             // the file the last run on a PDF printer wrote
    PrintPageState printPage;             // what the printed pages carry from page to page
    // The run's title and header fonts; the text and label fonts are the painters' print fonts.
    gfx::Font printTitleFont;
    gfx::Font printHeaderFont;

    // ---- Commands of the message table.
    void PrintLog();
    void PageSetup();

    // ---- The print run.
    // What a printout of the window's log is drawn as: the screen's request turned to the
    // printer, in the colour last chosen; a log run puts its options' choices in it.
    paint::PageRequest PrintRequest() const;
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
    // two-inch scales) and answer the records the page consumed. The page counts the rows it
    // prints on the printout's request.
    int32_t PrintLogPage(gfx::Canvas& dc, paint::PageRequest& request, const RECORD* first,
                         int32_t rows, int32_t endDepth, PRINTOPTIONS& options);
    int32_t PrintLogPageCoarse(gfx::Canvas& dc, paint::PageRequest& request, const RECORD* first,
                               int32_t rows, int32_t endDepth, PRINTOPTIONS& options);
    // The description line of one five-inch row at y, h the row height; the page's row index r
    // lets the first row skip a repeat of the last page's description on continuous paper.
    void PrintDescriptionText(gfx::Canvas& dc, const RECORD& record, int32_t h, int32_t y,
                              int32_t r);
    // The data as text in place of the log's page; the records the page consumed.
    int32_t PrintDataAsTextPage(gfx::Canvas& dc, const RECORD* first, int32_t rows,
                                int32_t endDepth, PRINTOPTIONS& options);
    // The second header style's page: the framed well block and the three legend panels; the
    // page's height in pixels, 0 when the well has no header (reported).
    int32_t DrawSecondStyleHeader(gfx::Canvas& dc, PRINTOPTIONS& options, int unused);
    // The second style's framed block of track titles from topY, above the first log rows; 1, or
    // 0 when the well has no header (reported).
    int DrawSecondStyleTrackTitles(gfx::Canvas& dc, PRINTOPTIONS& options, int32_t topY);
    // The second style's key of the six gas lines from (x, y), in unit b and row step c, names in
    // the font last selected.
    void DrawGasLinesLegend(gfx::Canvas& dc, int32_t x, int32_t y, int32_t b, int32_t c);
    // The second style's column of the first 18 loaded accessory pictures with their names.
    void DrawAccessoryPictureColumn(gfx::Canvas& dc, int32_t x, int32_t y);
    // The formation tops list page; 1 after printing, 0 when the tops file cannot be opened.
    int PrintTopsList(gfx::Canvas& dc);
    // The DST reports from the first index on that fit the page; the number printed.
    int PrintDstReports(gfx::Canvas& dc, const DSTREPORT* reports, int32_t first, int32_t count);
    // Every DST report of the well followed by a zeroed spare, its file's length in byteLength;
    // empty when the file is missing (byteLength untouched) or empty (byteLength 0).
    std::vector<DSTREPORT> LoadDstRecords(int64_t& byteLength);
    // The printed header, or the short heading strip when the options ask for it, on the first
    // page; the height it takes, 0 when nothing was drawn. The third argument is not read.
    int32_t DrawPrintedHeader(gfx::Canvas& dc, PRINTOPTIONS& options, int continuous);
    // Site profiles 3 and 7 print the compact header from the company record; its height, 0
    // when the well has no company record (reported).
    int32_t DrawCompactHeader(gfx::Canvas& dc, PRINTOPTIONS& options, int unused);
    // The compact style's framed strip of track headings from topY, its short header at the
    // five-inch scales; 2 W.
    int32_t DrawCompactTrackHeadings(gfx::Canvas& dc, int32_t topY, PRINTOPTIONS& options);
    bool printCoarseDescriptions = false; // "Print descriptions on 1 in. log"

    // ---- Pieces the printed headers are made of.
    // The text at (x, y) in the font (which stays selected) with the canvas's alignment and
    // colours; underlined with the current pen from x to endX (to the text's end when endX is
    // below 1) at the text's height below y. 1.
    int DrawHeaderText(gfx::Canvas& dc, std::string_view text, const gfx::Font& font, int32_t x,
                       int32_t y, bool underline, int32_t endX);
    // A black line 3 pixels wide from (x1, y) to (x2, y).
    void DrawHeaderUnderline(gfx::Canvas& dc, int32_t x1, int32_t x2, int32_t y);
    // The gas-ratio zones' key above y: boxes u units wide and h high from x.
    void DrawPixlerLegend(gfx::Canvas& dc, int32_t x, int32_t y, int32_t u, int32_t h);
    // The gas curves' key from (x, y) in unit u, entries step x 0.75 apart.
    void DrawGasCurveLegend(gfx::Canvas& dc, int32_t x, int32_t y, int32_t u, int32_t step);
    // The loaded accessory pictures with their names, below the "Accessories" title at (x, y).
    void DrawAccessoryPictureLegend(gfx::Canvas& dc, int32_t x, int32_t y);
    // The short header's framed strip of titles and track names from topY, drawn with the
    // header's objects, which it lets go. 1.
    int DrawTrackHeadings(gfx::Canvas& dc, int32_t topY, std::unique_ptr<PrintedHeader> header);

    // ---- Blocks of the full printed header, in the order it draws them.
    // Site profiles 17 and 136 take their header-variant byte from the stored settings.
    void TakeHeaderVariant();
    // On a reduced layout, whether the custom tracks hold only custom values, one of them
    // labelled "H2S".
    bool CustomTracksCarryH2s();
    // The window's units adjusted for the header (the header puts them back) and the header's
    // units, pens, fonts and fill colours.
    void PrepareHeaderUnits(PrintedHeader& header);
    // The outer frame within the page's width in pixels; sets the header's right edge.
    void DrawOuterFrame(gfx::Canvas& dc, PrintedHeader& header, int32_t pageWidth);
    // The scale mode written down the frame's right side, when the print setup asks for it.
    void DrawScaleLabel(gfx::Canvas& dc, const PrintedHeader& header);
    // Each draws from row y and answers the row y after it.
    int32_t DrawLetterhead(gfx::Canvas& dc, PrintedHeader& header, int32_t y);
    int32_t DrawWellBlock(gfx::Canvas& dc, PrintedHeader& header, int32_t y);
    int32_t DrawLegendBoxes(gfx::Canvas& dc, const PrintedHeader& header, int32_t y);
    // The abbreviations, symbols, accessories, mud data and modifiers; the top of the
    // track-heading band.
    int32_t DrawHeaderLegendBlock(gfx::Canvas& dc, PrintedHeader& header, int32_t y);
    // The band of track names, curve captions and column letters from its top y.
    void DrawHeaderTrackArea(gfx::Canvas& dc, PrintedHeader& header, int32_t top);

private:
    // The installation's logo beside the letterhead, height pixels high from top; false (shown)
    // when it could not be drawn.
    bool DrawLetterheadLogo(gfx::Canvas& dc, const PrintedHeader& header, const std::string& logo,
                            int32_t top, int32_t height);
};
