#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "paint/layout/COLORITEM.h"
#include "paint/grid/GRIDBITMAPS.h"
#include "paint/layout/GridPens.h"
#include "paint/hits/PageHits.h"
#include "paint/layout/LFGFILE.h"
#include "paint/layout/LOGLAYOUT.h"
#include "paint/layout/PRINTLAYOUT.h"
#include "paint/view/DisplayOptions.h"
#include "paint/view/LogLayer.h"
#include "paint/view/PageRequest.h"
#include "paint/view/PaintListener.h"
#include "paint/view/PaintResult.h"
#include "paint/view/ScreenOverlay.h"
#include "paint/view/WellView.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Pen.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/records/extRecord.h"

struct SurveyStyle;
struct TOPSEX;
struct SurveyLayout;
struct RateTrackSpan;
struct DepthColumnGeometry;
class LogRenderer;
namespace image {
class PictureCache;
}

// The renderer's part that lays out the tracks and paints the log, with its pictures and
// accessory bitmaps. The main window is one renderer, for the screen.
//
// The screen and print geometry are bases of the painter, so their fields read as the window's
// own (rowHeight, gasTrackX, printGasTrackX, ...); a part reads the screen's through the
// renderer's paint::LogGeometry. The display switches and scales come in whole as one
// paint::DisplayOptions value (TakeOptions); the layout's other inputs from the well settings
// and the print set-up are plain members here, which the subsystems that own them fill.
enum class CoarseTrack;

class LogPainter : public LOGLAYOUT, public PRINTLAYOUT {
public:
    LogPainter();
    ~LogPainter();
    LogPainter(const LogPainter&) = delete;
    LogPainter& operator=(const LogPainter&) = delete;

    // The painter object this facet is a part of, beside the lithology painters.
    LogRenderer& renderer();
    const LogRenderer& renderer() const;

    // ---- What the painters draw from and for. The well comes through the renderer's view; the
    // request, the overlay and the layers are those of the page being drawn. A painter called on
    // its own, outside a page, draws for the screen as the screen source answers it now.
    const paint::WellView& View() const { return *view_; }
    // A custom track of the loaded layout carries the descriptions in place of their column.
    bool DescriptionsInCustomTrack() const { return View().CustomTracks().descriptions; }
    const paint::PageRequest& Request() const;
    // Outside a page, holds the screen's request, asked once, for a painter that reads it again
    // and again over one row; Request() asks afresh again once the hold ends. Inside a page, or
    // inside another hold, it changes nothing.
    class ScreenRequestHold {
    public:
        explicit ScreenRequestHold(const LogPainter& painter);
        ~ScreenRequestHold();
        ScreenRequestHold(const ScreenRequestHold&) = delete;
        ScreenRequestHold& operator=(const ScreenRequestHold&) = delete;

    private:
        const LogPainter& painter_;
        bool holds_ = false;
    };
    paint::ScreenOverlay* Overlay() const;
    bool Printing() const { return Request().Printing(); }
    // A colour print: its paper takes the screen's colours, where a black-and-white one takes
    // black texts and pens.
    bool PrintInColour() const { return Printing() && !Request().monochrome; }
    bool SwitchOn(int number) const { return Request().SwitchOn(number); }
    // A record the well has not drilled: one past its depth, as a printout that runs on past TD
    // fills its rows with, or the empty one after the last read. Below TD the log draws its grid
    // and depths only: every curve, scale label and show ends at the last drilled row.
    bool PastWellDepth(double depth) const
    {
        return depth <= 0 || depth > View().CurrentDepth();
    }
    // The foot of the log on the window, where the page's own rows end whatever set their
    // number; before the first page has drawn its rows the log rectangle stands for them.
    int32_t ScreenLogFoot() const
    {
        return visibleBottomY > logTopY ? visibleBottomY : logRect.bottom;
    }
    // A layer of the slot has something to draw on the page.
    bool LayerShown(paint::LayerSlot slot) const;
    // What a painter could not draw: a notice of the page being drawn, or told to the listener,
    // if any, outside a page.
    void Tell(paint::PaintNotice notice) const;
    // Tells the listener, if any, the CO2 scale code a curve was drawn on in place of the
    // settings' own.
    void TellCo2ScaleCode(int32_t code) const;

    // The page image: the page of the screen's request drawn whole off screen for sideways
    // scrolling, with the layers given; at scale modes 3 and 4 with 18 rows more than the window
    // shows. It starts at its own top, which the result gives, and declines while drilling,
    // while the curves are imported and, at the compressed scales, without a record file. What
    // failed (no memory, no record file) comes back as a notice.
    paint::PaintResult DrawPageImage(const paint::PageRequest& request,
                                     std::span<paint::LogLayer* const> layers);
    // The log image: a depth interval drawn whole into one tall image, for the image request of
    // a paint::LogImageDrawing, which lays the renderer out for it (logTopY the first row, below
    // the 25 heading rows); records[0] is the record before the first row (five inch) or the
    // first of the records that the first coarse row aggregates over.
    struct LogImageRows {
        std::span<RECORD> records;        // the records read, then at least one of depth 0
        int32_t rows = 0;                 // n
        int32_t from = 0;
        int32_t to = 0;
    };
    // Each answers the depth of the last row drawn.
    int32_t ComposeLogImage(gfx::Canvas& dc, const LogImageRows& run);
    int32_t ComposeLogImageCoarse(gfx::Canvas& dc, const LogImageRows& run);
    // The log heading; a log image's heading lays itself out from the top y above its 25 rows,
    // which are then the rows above logTopY.
    void PaintHeadingAboveRows(gfx::Canvas& dc);

    // ---- What the painters draw for. The page being drawn: what it is asked to be, the screen's
    // extras over it and the layers of other subsystems; none between pages. A printout's pages
    // and an image are drawn inside a scope of their own request, whatever the screen asks
    // meanwhile.
    struct PageInputs {
        const paint::PageRequest& request;
        paint::ScreenOverlay* overlay = nullptr;
        std::span<paint::LogLayer* const> layers;
        // What the drawing learns; none for a drawing whose painters tell the listener.
        paint::PaintResult* result = nullptr;
    };
    // Makes a page's inputs the painters' for its lifetime; what they had before is theirs again
    // after it. The inputs are read, not copied: their owner keeps them for the scope's life.
    class PageScope {
    public:
        PageScope(LogPainter& painter, const PageInputs& inputs)
            : painter_(painter), outer_(painter.page_)
        {
            painter.page_ = &inputs;
        }
        ~PageScope() { painter_.page_ = outer_; }
        PageScope(const PageScope&) = delete;
        PageScope& operator=(const PageScope&) = delete;

    private:
        LogPainter& painter_;
        const PageInputs* outer_;
    };

    // ---- Track layout.
    // What a layout found that its owner keeps: the screen width it was made for (a very wide
    // screen is laid out as a half or a third of it, and the divided width is kept, so that a
    // later layout keeps the divisor), the gas system the profile's layout asks for, and the
    // alternate track arrangement, which layout class 3 ends.
    struct LayoutOutcome {
        int32_t screenWidth = 0;
        int gasSystem = 0;
        bool alternateTrackLayoutEnded = false;
    };
    // Recomputes the screen geometry, the screen fonts and the per-profile display defaults for
    // the request's screen; gasSystem is the one in use. rowHeight 0 keeps the row height the
    // block sizes give; callers rebuild the grid bitmaps and repaint afterwards.
    LayoutOutcome LayOutPage(uint16_t profile, int32_t rowHeight, int gasSystem);
    // Row height, unit width, visible rows and log top from the request's screen and the mode;
    // the screen width laid out for, which the fonts then follow.
    int32_t LayOutBlocks();
    void CreateScreenFonts(uint16_t profile);
    // The depth in whole feet shown at window y.
    int32_t DepthFromY(int32_t y) const;
    // Computes the printed geometry for print unit z (printer pixels per column unit); returns
    // the print log width, at least 1. printRowHeight and unused are not read.
    int32_t SetPrintLayout(int32_t printRowHeight, float z, int unused);
    // Thickness of both scroll bars of the log: twice the unit width.
    int32_t ScrollBarSize() const { return 2 * charWidth; }
    // The off-screen page image the sideways scroll copies from; null until first composed.
    gfx::Bitmap pageImage;
    // Draws one row of the pre-drawn grid bitmaps of band `kind` onto dc at row y: the whole
    // track when a (its x) is 0 or less, else the partial band at a, b wide.
    void BlitGridBand(gfx::Canvas& dc, int kind, int32_t rowY, int32_t a, int32_t b);
    // The rate track's grid of the record's row at y, as the page lays it.
    void BlitRateRowGrid(gfx::Canvas& dc, const RECORD& record, int32_t rowY);
    // The minutes-per-foot scales 2 and 3 have a rate grid row of their own.
    bool RateRowHasOwnGrid(const RECORD& record) const;
    // The lines that mark the row being edited: at y and, unless single, one row above (upward)
    // or below; 1.
    int DrawEditRowLines(gfx::Canvas& dc, int32_t y, bool upward, bool single);

    // ---- Position slots.
    // The x of a memo, note or label position slot (0 to 49; another slot counts as 1) in the
    // current screen or print layout.
    int32_t MemoSlotX(int32_t slot) const;
    // The same from the alternate table, for the layouts that put the gas track before the
    // descriptions; MemoSlotX chooses it.
    int32_t AlternateMemoSlotX(int32_t slot) const;

    // ---- Colour items, pens and line and fill settings.
    // The files the set-up wants written: the line-and-fill record made from the defaults, and
    // the colour table as it stood when the set-up rebuilt its defaults or repaired it.
    struct ColourFileWrites {
        std::optional<LFGFILE> lineFill;
        std::optional<ColourTable> colours;
    };
    // Sets up the colour table from the files and defaults, the lithology fill colours and the
    // pens, reading the well's files through the view and writing none. reset non-zero rebuilds
    // the default items even when a colour file was read.
    ColourFileWrites SetUpColourTable(int reset);
    // 1 when a colour file of exactly 8704 bytes was read into the table; else 0, table untouched.
    // The file is the data folder's operator colour file (operator colour file option) or
    // "default.clr", and the well's own when that one does not exist.
    int ReadColourFile(ColourTable& table);
    // Clears the record, then reads the line-and-fill file; 1 when it exists and holds at most
    // 512 bytes.
    int ReadLineFillFile(LFGFILE& record);
    // Puts the eleven default colours at the start of the record.
    static void DefaultFillColours(LFGFILE& record);
    GridPens GridPenState() const;

    ColourTable colourTable{};            // every colour 0 until the first set-up
    std::array<gfx::Pen, kColourItemCount> colourPens{}; // pen i drawn from item i
    // Fill colour of each lithology kind (0 .. 44).
    static constexpr int kLithologyKindCount = 45;
    std::array<gfx::Color, kLithologyKindCount> lithologyFillColours{};
    // Raised by the well header reader for the operators configured for them.
    bool operatorPresetA = false;         // the shared line-and-fill file "ZKVLOG.lfg"
    bool operatorPresetB = false;         // the operator's colour file in the data folder
    static constexpr const char* kOperatorColourFile = "operator.clr";

    // ---- Grid bitmaps.
    // Draws every grid bitmap again from the layout and the grid pens; run after every layout
    // and after a change of the grid colours.
    void BuildGridBitmaps();
    GRIDBITMAPS grids;
    int32_t flareTrackX = 0;              // set by the flare track painter; the grid reads it
    int32_t printFlareTrackX = 0;         // the flare and air-pressure track on paper
    int32_t printFlareUnitWidth = 0;

    // ---- Inputs of the layout.
    // The display switches and scales in force: the scheme's track switches, custom tracks,
    // the rate, gas and WOB scales and the description options. A part that sets them hands
    // them over whole, starting from these.
    const paint::DisplayOptions& Options() const { return options_; }
    void TakeOptions(const paint::DisplayOptions& options);
    // Whether the log shows description text in its column at all (a click there may edit it).
    bool DescriptionTextDrawn() const;
    static constexpr int kSwitchLithology = 16;
    static constexpr int kSwitchGas = 17;
    static constexpr int kSwitchDescriptions = 18;
    static constexpr int kSwitchShows = 19;
    static constexpr int kSwitchOutLines = 21;
    static constexpr int kSwitchRop = 22;
    static constexpr int kSwitchMemoDescriptions = 33;
    static constexpr int kSwitchCalcimeterHardness = 38;

    // Copies of the well settings the layout consults (filled when a well opens).
    bool alternativeGasLayout = false;    // the gas area split into two 20-column tracks
    bool useRatiosOffered = false;        // the gas entry offers "Use Ratios"
    // The print set-up switches.
    bool narrowFormat = false;            // "Formato estrecho"
    // How a layout asks the header to be shown; no layout asks yet.
    bool narrowHeader = false;            // the narrow header
    bool dashedHeaderDates = false;       // header dates with '-' for '/'
    float narrowFormatFactor = 0.75f;
    bool pdfPrinter = false;              // the printer's name holds "PDF" or "pdf"
    bool largePrintPage = false;

    // ---- State kept beside the geometry.
    int32_t screenDivisor = 1;            // 2 or 3 on very wide screens; the painters scale by it
    int32_t layoutScreenWidth = 0;        // the screen width of the last layout, divided
    int32_t visibleBottomY = 0;           // bottom of the drawn rows, kept by the page painters
    // The print layout gave the custom tracks their room and asked its owner for their printed
    // state.
    bool printCustomTracks = false;

    // Screen fonts.
    gfx::Font largeTitleFont;
    gfx::Font labelFont;
    gfx::Font smallLabelFont;             // scale labels with the per-foot compressed rates option
    gfx::Font altLabelFont;               // the alternate layouts' scale labels
    gfx::Font largeLabelFont;             // profiles 21 and 78's larger labels on screen
    gfx::Font dataFont;
    std::optional<gfx::Font> depthColumnFont; // set by the layouts that letter the depths apart

    // Per-profile display defaults, set again by every layout.
    bool hotWireTotal = false;            // "&Hotwire": the total gas is the measured total
    bool extendedMorningReports = false;  // morning reports use the 1600-byte record
    bool perFootCompressedRates = false;  // the one-inch log draws its rates per foot
    bool plateFontDescriptions = false;   // descriptions in CopperPlate Gothic Bold
    bool operatorPresetC = false;         // the operator colour option
    bool flareAirPressureTrack = false;   // the flare and air-pressure track
    std::array<int32_t, 2> flareColumnCounts{};

    // ---- Log painting at the five-inch scales (the page loop, the depth column, the markers).
    // Live track switches read by the page painters.
    static constexpr int kSwitchSlide = 23;
    static constexpr int kSwitchLagTime = 26;
    static constexpr int kSwitchWob = 27;
    static constexpr int kSwitchMudWeight = 29;
    static constexpr int kSwitchCo2 = 31;
    static constexpr int kSwitchFlare = 36;
    static constexpr int kSwitchRealTimeGamma = 37;
    static constexpr int kScreenRowRecordCount = 250;
    static constexpr int kRecordWindowCount = 210;
    static constexpr int kPageRecordBudget = 200;

    // The first row, its count and where the page painters draw them.
    struct PageRows {
        const RECORD* first = nullptr;    // the record of the first row; the one before it exists
        int32_t lastRowIndex = 0;         // index from 0 of the last row drawn
        int32_t lastDrawnDepth = 0;
        int32_t pageBottomY = 0;
        int32_t rowBudget = 0;            // records read for the page
        // Where the rows stopped: the last drawn record when the well's depth ended them, else
        // the next one.
        RECORD stop{};
    };
    // The window top depth a page for the request is drawn from: within the file and short of
    // TD, even at the five-inch scales and on a 10-ft mark at the compressed ones, unless an
    // in-place editor holds the rows where they are.
    int32_t PageTopDepth(const paint::PageRequest& request, bool editorOpen) const;
    // Who the rows are drawn for: the window, or the page image, which draws its event and
    // slide marks whatever the switches and its description line upper-cased and opaque.
    enum class RowForm { Screen, Image };
    // The rows of one page from the record window (its first record lies at the window top);
    // they end at a record of depth 0 or at endLimit, at pageBottomY or after rowBudget rows.
    PageRows PaintFiveInchRows(gfx::Canvas& dc, std::span<RECORD> window, int32_t rowBudget,
                               int32_t endLimit, int32_t pageBottomY,
                               RowForm form = RowForm::Screen);
    // Tiles the grid rows down the page, not past stopY, and closes the tracks; returns the
    // page bottom y. The page image has grid rules of its own for the gas track, the
    // gas-as-percent description band and the lithology track's bottom line.
    int32_t TileBackgroundGrid(gfx::Canvas& dc, int32_t stopY, RowForm form = RowForm::Screen);
    // The grid of rows rows; wholeRow false leaves out the whole-width grid row (the image
    // while printing). The image's CUT bottom line runs on to the description track. Returns
    // the page bottom y.
    int32_t TileCoarseGrid(gfx::Canvas& dc, int32_t rows, bool wholeRow,
                           RowForm form = RowForm::Screen);
    // Depth numbers, boxes, depth lines, lag time and survey texts of count rows; 1.
    int PaintDepthColumn(gfx::Canvas& dc, const RECORD* first, int32_t count, int32_t h,
                         int32_t u, int32_t y0);
    // The row of a depth just logged, drawn on the window's page at once as the next paint
    // will draw it: the depth column's texts over it and the rows just above, with the rate
    // curve passing under them.
    void DrawLoggedRow(gfx::Canvas& dc, int32_t depth);
    // The depth column of the window's page drawn again inside the area, as the page drew it,
    // over rows the window draws again between its paints. first: the page's first row.
    void RedrawPageColumn(gfx::Canvas& dc, const RECORD* first, const gfx::Rect& area);
    // Profile 16's column: a number and a line every 20 ft (100 ft when compressed); 1.
    // Where the depth column puts its numbers and lines for a page from `first`; the notes keep
    // clear of the numbers by it.
    DepthColumnGeometry DepthColumnPlacement(const RECORD& first, int32_t h, int32_t u) const;
    int PaintDepthColumnSimple(gfx::Canvas& dc, const RECORD* first, int32_t count, int32_t h,
                               int32_t u, int32_t y0);
    // The four labels of the piecewise gas scales 9 and 10 above row y.
    void DrawPiecewiseGasScaleLabels(gfx::Canvas& dc, const RECORD& record, int32_t y, int32_t u);
    // The WOB scale of row y; on paper it keeps below pageTop, the y of the page's first row. It
    // keeps off the rows of the formation tops' lines.
    void DrawWobScale(gfx::Canvas& dc, int32_t y, int32_t pageTop,
                      std::span<const gfx::Rect> topLines);
    // Where the WOB scale's "0" starts: its white and the air kept round it clear of the rate
    // track's left edge line.
    int32_t WobZeroX(gfx::Canvas& dc, int32_t rateLeft, int32_t textY) const;
    // Markers of the index depths d with a < d < b (shows), a - 2 < d < b + 2 (DST) or
    // a - 2 < d <= b + 2 (reports, downtime).
    void DrawShowMarkers(gfx::Canvas& dc, int32_t a, int32_t b);
    void DrawDstMarkers(gfx::Canvas& dc, int32_t a, int32_t b);
    void DrawReportMarkers(gfx::Canvas& dc, int32_t a, int32_t b);
    void DrawDowntimeMarkers(gfx::Canvas& dc, int32_t a, int32_t b);
    // The boxes of the show, DST and report markers the window's page draws for a and b.
    std::vector<gfx::Rect> FiveInchMarkerBoxes(int32_t a, int32_t b) const;
    // Two black triangles on the row line y at the lithology track; 1.
    int DrawCasingPointMarker(gfx::Canvas& dc, int32_t y, int32_t size);

    // Services of the track painters drawn by later work; the page loop calls them in order.
    void DrawRecordMarks(gfx::Canvas& dc, const RECORD& record, int32_t y, int32_t h);
    int DrawGasCurvesRow(gfx::Canvas& dc, const RECORD& record, int32_t y, int composition,
                         int continueFromPrevious, int unused);
    void DrawGasScaleLabels(gfx::Canvas& dc, const RECORD& record, int32_t y, int32_t h,
                            int composition);
    void DrawRateScaleLabels(gfx::Canvas& dc, const RECORD& record, int32_t y, int32_t extra,
                             int32_t h);
    void DrawMudWeightBars(gfx::Canvas& dc, const RECORD& record, int32_t trackWidth,
                           int32_t rowHeight, int32_t y, int32_t x0);
    // Site profile 8's depth column: depth numbers, heavy depth lines and the scale labels
    // refreshed where a record's scale changes; 1.
    int DrawDepthMarksRows(gfx::Canvas& dc, const RECORD* first, int32_t count, int32_t h,
                           int32_t u, int32_t y0);
    // One line of four gas scale numbers above row y; the background mode it replaced.
    gfx::BkMode DrawGasScaleNumbers(gfx::Canvas& dc, const RECORD& record, int32_t y, int32_t h);
    // The scale labels of the alternative gas layout's two tracks.
    void DrawAlternativeGasScaleLabels(gfx::Canvas& dc, const RECORD& record, int32_t y,
                                       int32_t h, int composition);

    // ---- Gas curves.
    static constexpr int kGasCurveCount = 8;  // total gas, C1, C2, C3, IC4, NC4, IC5, NC5
    static constexpr int kGasValueSlots = 9;  // and the CO2 slot the mapping carries
    using GasValues = std::array<float, kGasValueSlots>;
    using GasPositions = std::array<int32_t, kGasValueSlots>;
    using GasLabelMarks = std::array<bool, kGasCurveCount>;
    // The seven gases stored one after the other in the record, then NC5 from its own slot; the
    // CO2 slot stays 0.
    static GasValues StoredGasValues(const RECORD& record);
    // x of each gas value on the record's scale (gas track) or as its share of the components
    // (composition track); values are made absolute and converted in place. 1.
    int MapGasValuesToX(const RECORD& record, GasValues& values, GasPositions& xs,
                        int32_t cellWidth, bool composition) const;
    // Marks the gases stored negative in a coarse row's records; 0 when it stopped at a record
    // within 10 ft of the current depth, else 1.
    int CollectGasLabelMarks(const RECORD* first, GasLabelMarks& marks) const;
    // The name tag of gas curve k with its left top at (x, y).
    void DrawGasCurveLabel(gfx::Canvas& dc, int32_t x, int32_t y, int k);
    // The printed gas track's logarithmic grids over rows rows from y; 1.
    int DrawPrintedGasLogGrid(gfx::Canvas& dc, int32_t h, int32_t y, int32_t rows);
    int DrawPrintedElogGrid(gfx::Canvas& dc, int32_t h, int32_t y, int32_t rows);
    // x of each gas curve at the bottom of the last row drawn; a page's first row ignores them.
    std::array<int32_t, kGasCurveCount> gasCurveEnds{};
    // The alternative layout's second copy, which its painter restores from when asked.
    std::array<int32_t, kGasCurveCount> gasCurveEndsKept{};
    std::array<int32_t, kGasCurveCount> compositionCurveEnds{};
    bool singleTestFactor = false;        // one C1 test factor converts every gas in percent mode
    bool ppmRangeLog = false;             // the logarithmic gas scale runs 10 .. 1,000,000
    float gasElogGridOffset = 0;          // x shift of profile 25's e-log style gas grid
    // The printed gas track: one printed row of height rowHeight at y (the row painter; 0
    // without drawing when custom tracks are on and the gas track is off), or count records
    // from records at y on a large print page (the run painter; 0 after its grid when the gas
    // track is off). The record before the first must be readable.
    int DrawGasTrackRowPrint(gfx::Canvas& dc, const RECORD* record, int32_t rowHeight,
                             int composition, int32_t y);
    int DrawGasCurvesPrint(gfx::Canvas& dc, const RECORD* records, int32_t rowHeight,
                           int32_t count, int composition, int32_t y);
    // x of each printed gas (composition) curve at the end of the last printed row, and the
    // printed painters' working copy.
    GasPositions printGasEnds{};
    GasPositions printCompositionEnds{};
    GasPositions printGasWork{};
    int32_t printGasGridRight = 0;        // x of the last line of the printed gas log grid
    int32_t printElogGridWidth = 0;       // drawn width of the printed e-log style gas grid
    // The drilling-rate curve of count segments (rows; per foot at mode 1, per half row with
    // five-foot rates on the one-inch log), or the offset well's over it; 0 when nothing could be
    // drawn.
    int DrawRateCurve(gfx::Canvas& dc, const RECORD* first, int32_t count, int32_t h, int32_t y0,
                      int offsetWell);
    // The well's rate curve around the texts the depth column wrote last, so that it passes
    // under them: on the page, on a row logged while drilling and on a row typed in.
    int DrawRateCurveUnderLabels(gfx::Canvas& dc, const RECORD* first, int32_t count, int32_t h,
                                 int32_t y0);
    void DrawCo2Curve(gfx::Canvas& dc, const RECORD* first, int32_t rows, int32_t h, int32_t y0,
                      int form);
    // The CO2 curve mirrored: zero on the gas track's right edge.
    void DrawCo2CurveReversed(gfx::Canvas& dc, const RECORD* first, int32_t rows, int32_t h,
                              int32_t y0, int form);
    void DrawRealTimeGammaCurve(gfx::Canvas& dc, const RECORD* first, int32_t rows, int32_t h,
                                int32_t y0, int form);
    void DrawGasCurves(gfx::Canvas& dc, const RECORD* first, int32_t h, int32_t y0, int32_t rows,
                       int form);
    void DrawTemperatureCurve(gfx::Canvas& dc, const RECORD* first, int32_t h, int32_t y0,
                              int32_t rows);
    void DrawDescriptionColumn(gfx::Canvas& dc, const RECORD* first, int32_t rows, int32_t y,
                               int32_t bottomY);
    void DrawPorosityTrack(gfx::Canvas& dc, const RECORD* first, int32_t h, int32_t lastRow,
                           int32_t y0);
    void DrawFluorescenceTrack(gfx::Canvas& dc, const RECORD* first, int32_t h, int32_t lastRow,
                               int32_t y0, int a, int b);
    void DrawCutTrack(gfx::Canvas& dc, const RECORD* first, int32_t h, int32_t lastRow,
                      int32_t y0, int a, int b);
    void DrawHdCaTrack(gfx::Canvas& dc, const RECORD* first, int32_t h, int32_t lastRow,
                       int32_t y0);
    // ---- Show columns beside the lithology column, drawn over rows 0 to lastRow from y0.
    void DrawPorosityColumn(gfx::Canvas& dc, const RECORD* first, int32_t h, int32_t lastRow,
                            int32_t y0);
    // Porosity as a number (profiles 8 and 31): a bar of the value's width.
    void DrawPorosityTrackNumeric(gfx::Canvas& dc, const RECORD* first, int32_t h,
                                  int32_t lastRow, int32_t y0);
    // A custom track's porosity letters in the cut show colour.
    void DrawShowColourTrack(gfx::Canvas& dc, const RECORD* first, int32_t h, int32_t lastRow,
                             int32_t y0, int x, int cell);
    // HD/CA as a black bar in the cut column (profile 115 or numeric cut codes).
    void DrawHdCaTrackAlternate(gfx::Canvas& dc, const RECORD* first, int32_t h, int32_t lastRow,
                                int32_t y0);
    // Integer mean of porosity (0), fluorescence (1) or cut (2) over a coarse group; group size - 1.
    int32_t ShowValueGroupMean(const RECORD* first, int32_t& mean, int field) const;
    // The printed mud-weight track: its grid and the IN and OUT curves; 1.
    int DrawMudWeightTrack(gfx::Canvas& dc, const RECORD* first, int32_t count, int32_t h,
                           int32_t y0, int form);
    gfx::Pen printShowPen{gfx::PenStyle::Solid, 2, gfx::kBlack}; // printed shows and fossils
    bool porTrackOn = true;               // the numeric porosity column is drawn
    void DrawFlareTrack(gfx::Canvas& dc, const RECORD* window, int32_t lastRow, int32_t h,
                        int32_t y0, int32_t x, int32_t width, float unit, int form);
    // The flare track of the compressed logs: one point per record over count records.
    void DrawFlareTrackCoarse(gfx::Canvas& dc, const RECORD* first, int32_t count, int32_t h,
                              int32_t y0, int32_t x, int32_t width, float unit);
    void WriteFlareScaleLabel(gfx::Canvas& dc, int32_t x, int32_t y);
    // The printed flare and air-pressure track's grid and labels over rows rows.
    void DrawFlarePressurePrintGrid(gfx::Canvas& dc, const RECORD* first, int32_t rows,
                                    int32_t h, int32_t y0);
    // One row's segment of the flare or the air-pressure curve, from record[0] at y to record[1]
    // at y + h, while the flare entry drags values.
    void DrawFlareDragSegment(gfx::Canvas& dc, const RECORD* record, int32_t h, int32_t y);
    void DrawAirPressureDragSegment(gfx::Canvas& dc, const RECORD* record, int32_t h, int32_t y);
    // The alternative gas layout's curves of site profile 136, its components as read.
    void DrawGasCurvesRawComponents(gfx::Canvas& dc, const RECORD* first, int32_t h, int32_t y0,
                                    int32_t rows, int form);
    // Total gas and C1 .. IC5 of a coarse row: each the largest magnitude of the row's records,
    // truncated; the group size.
    int32_t GroupMaxGasValues(const RECORD* first, std::array<int32_t, 7>& values) const;
    // Draws the wrapped (tenfold) display of the run of off-scale total-gas points that starts at
    // index; the index where the run ends.
    int32_t FillTotalGasWrap(gfx::Canvas& dc, std::span<const int32_t> wrappedX,
                             std::span<const gfx::Point> points, std::vector<gfx::Point>& work,
                             int32_t h, int32_t count, int32_t index);
    void DrawFormationTops(gfx::Canvas& dc, const RECORD* first, int32_t lastRow, int32_t h,
                           int32_t y0);
    void DrawWobCurve(gfx::Canvas& dc, const extRecord* top, int32_t count, int32_t h,
                      int32_t y0, int form);
    // The real-time gamma scale across the rate track below y (screen) or on y (paper); 1.
    int DrawRealTimeGammaScale(gfx::Canvas& dc, int32_t y, int32_t h);
    void DrawAccessoryColumn(gfx::Canvas& dc, int32_t y0, int32_t rows, const RECORD* first);
    void DrawPictureMarkers(gfx::Canvas& dc);

    // State of the painting (reset at set-up).
    bool paintingGuard = false;
    bool windowPlacementPending = true;   // the first paint places the main window
    bool reloadWellData = false;          // the next paint rereads the extended records
    bool headerOnlyPrint = false;         // the header dialog's print of the heading alone runs
    std::vector<extRecord> extRecordBuffer; // the whole ".dvx", read once per well
    int32_t rowsDrawn = 0;
    int32_t nextRowY = 0;
    bool moreBelow = false;
    int32_t firstPaintDepth = 0;
    std::string connectionLabel = "_c";
    // Display options the depth column reads.
    bool rateFromBottom = false;          // feet-per-hour rates deflect up from the track bottom
    bool gasAsPercent = false;            // "Gas As Percent of Total"
    bool surveyTextOn = true;             // the survey-text switch
    bool surveyBoxOn = false;
    bool headerShortLabels = false;       // the well header's short-label flag
    float previousRowTvd = 0;
    // The boxes of the texts the depth column wrote last (scale labels, the WOB scale, depth
    // numbers, survey stations): the curves drawn after it are clipped around them.
    std::vector<gfx::Rect> columnTexts;
    // The white boxes the depth column wrote last behind its scale labels: curves run over them,
    // and a row redrawn between paints gives back what they covered.
    std::vector<gfx::Rect> columnLabelBoxes;
    // The boxes of the texts the page writes over the rate track after its depth column (the
    // short reports): the column's scale labels move to a row clear of them.
    std::vector<gfx::Rect> labelClearOf;
    // The rows the window's page gave its depth column, for a row redrawn over that page.
    int32_t pageColumnRows = 0;
    int32_t thickScaleWidth = 0;          // the thick-scale option: 0 off, else its line width
    // The well draws the sand and shale track in place of the lithology column.
    bool SandShaleTrackOn() const;
    int32_t surveyStartDepth = 0;         // the well's survey start depth; 0 while unset
    bool gasSideCurveTracks = false;      // the scheme's curve switch 8 or 13: e-log tracks by the gas
    // What the printout sets for its run and the printed depth column reads.
    bool printWideDepthBoxes = false;     // the header dialog's print option for depths past 9999 ft
    std::array<gfx::Pen, 22> printPens{}; // the print pen set
    // Builds the print pen set from the colour table and the print width unit (0), or drops it
    // (1).
    void MakePrintPens(int release);
    int32_t printWidthUnit = 0;           // printer dots per inch / 10, from the printer probe
    // The widest device pixel the page may print on, in its own units: a 300-dpi printer's,
    // which rounds a white cell or a line out to its whole pixels.
    int32_t PrinterPixel() const { return std::max(1, printWidthUnit / 30); }
    int32_t printDotsPerInch = 0;         // the printer's resolution, from the printer probe
    // Each colour item's line width on paper, written by MakePrintPens.
    std::array<int32_t, kColourItemCount> printItemWidths{};
    static constexpr int kPrintRatePen = 9;
    bool printOneFootRatesOnOneInch = false; // "Ten Foot (1 in. /100 ft 1 Ft Rates)"
    bool printFullCompositionCells = false;
    static constexpr int kPrintGridPen = 10;
    static constexpr int kPrintHeavyGridPen = 11;
    static constexpr int kPrintWobPen = 17;
    static constexpr int kPrintThinBorderPen = 14;
    static constexpr int kPrintBorderPen = 15;
    static constexpr int kPrintCo2Pen = 18;
    gfx::Font printDepthFont;             // the depth numbers on paper
    int32_t printElogGridX = 0;           // profile 25's side track on paper
    int32_t printElogGridCellWidth = 0;
    // Companions of the depth column at the compressed scales. The event marks of one row: 1 when
    // drawn in the compact form, 0 when the boxed form found no event. The compact labels stand
    // on a white of their own, laid in a layer before the letters of every row, and end on the
    // grid's bottom.
    enum class MarkLayer { White, Letters };
    int DrawConnectionMarksCoarse(gfx::Canvas& dc, const RECORD* first, MarkLayer layer,
                                  int32_t h, int32_t u, int32_t y, int32_t gridBottom);
    // A compressed row whose event marks are written after the page's lines and curves.
    struct CoarseMarkRow {
        const RECORD* first;
        int32_t y;
    };
    // The rows' event marks over the lines and curves drawn through them, on screen and on
    // paper alike: every row's white first, then every row's letters.
    void DrawCoarseRowMarks(gfx::Canvas& dc, std::span<const CoarseMarkRow> rows, int32_t h,
                            int32_t u, int32_t gridBottom);
    // Slide bars of one row's records; 1.
    int DrawSlideBarsCoarse(gfx::Canvas& dc, const RECORD* first, int32_t rowCount, int32_t h,
                            int32_t u, int32_t y);
    // Markers of the index depths d with a < d < b (shows, the first 50 only; DST) or
    // a - 2 < d < b + 2 (reports), at scale mode 3 or 4.
    void DrawShowMarkersCoarse(gfx::Canvas& dc, int32_t a, int32_t b);
    void DrawDstMarkersCoarse(gfx::Canvas& dc, int32_t a, int32_t b);
    void DrawReportMarkersCoarse(gfx::Canvas& dc, int32_t a, int32_t b);

    // ---- Page loop: the options, buffers and services it reads besides the track painters.
    static constexpr int kSwitchGammaRay = 1;
    static constexpr int kSwitchMemoNotes = 20;
    static constexpr int kSwitchTemperature = 28;
    static constexpr int kTextWindowRecordCount = 100;
    // Layout options the rows read.
    bool descriptionLineInRows = false;   // the first description line is written in the rows
    bool wideGasTrack = false;            // profile 37: the gas track reaches the log's right end
    // Profile 25's e-log grid mode: a 20-unit side track right of the gas track, and one rate
    // scale code from its table for every row.
    bool gasElogGrid = false;
    std::vector<uint16_t> rateScaleCodes;
    int32_t rateScaleIndex = 0;
    int32_t elogGridCellCount = 20;
    int32_t elogGridCellWidth = 0;
    gfx::Bitmap elogGridRow;              // the side track's one-row grid
    // Right edge of the gas-as-percent description band, set by each paint.
    int32_t descriptionBandRightX = 0;
    // The offset well's records of one paint, from the record at the window top.
    std::vector<RECORD> offsetWellRecords;
    int32_t offsetRowCount = 0;
    // ---- Cuttings pictures. The well list holds the pictures of the folder between file start
    // + 50 ft and the current depth, sorted by depth; the page list (hits.pictures) those of
    // this well in the 1000 ft below the page top, with the y of their markers.
    using PictureEntry = paint::PageHits::Picture;
    std::string pictureFolder;            // ends in a separator; "" until a well names it
    std::vector<PictureEntry> wellPictures;
    bool picturesListed = false;
    bool picturesShown = false;           // the quick-view bar's pictures button
    // The custom-track picture column's band bottom (0: no band), and the picture that crossed
    // it, whose rest the column draws at the top of the next band.
    int32_t pictureBandLimitY = 0;
    struct PictureCrossing {
        int32_t index = -1;
        int32_t offset = 0;               // rows of the drawn picture above the band limit
    };
    PictureCrossing pictureCrossing;
    // Decoded pictures at their drawn size, so a repaint reads no picture file again.
    std::unique_ptr<image::PictureCache> pictureCache;
    // Computes the folder of the open well's cuttings pictures.
    void SetPictureFolder();
    // Rebuilds the well list and the page list; 0 when the picture folder does not exist.
    int ListPictures();
    // Sorts the well list by depth, the entries without one last.
    void SortPictures();
    // Fills the page list from the well list for the current page top.
    void SelectPagePictures();
    // Index in the well list of the picture within 1 ft of a row depth; -1 when none.
    int FindPictureAtDepth(int32_t depth, int32_t startIndex) const;
    // Draws picture `index` of the well list rising from its row at rowY; x and size 0 take the
    // layout's place; continuation draws the part below the band limit a crossing recorded.
    void DrawPicture(gfx::Canvas& dc, int32_t index, int32_t rowY, int32_t x, int32_t size,
                     int continuation);

    // ---- Lithology accessories: up to 100 bitmaps of the data folder's accessory folder, then
    // the four lithology pattern slots.
    static constexpr int kAccessorySlotCount = paint::PageHits::kAccessoryCells;
    static constexpr int kPatternSlotCount = 4;
    std::vector<gfx::Bitmap> accessoryBitmaps; // accessories, then the pattern slots
    std::vector<std::string> accessoryPaths;
    std::vector<std::string> accessoryNames; // the accessories' display names
    int32_t accessoryBitmapCount = 0;
    int32_t accessoryPick = -1;           // the palette item being placed; -1 none
    // Reads the lithology accessory bitmaps of the data folder's accessory folder; 0 when there
    // is no such folder.
    int ReadAccessoryBitmaps();
    // Draws the accessory palette over the log, one cell per loaded accessory bitmap; where the
    // cells stand, cell i for accessory bitmap i.
    std::vector<gfx::Rect> DrawAccessoryPalette(gfx::Canvas& dc);
    // Accessory bitmap `index` at half size with its top-left corner at (x, y).
    void DrawAccessoryBitmapHalf(gfx::Canvas& dc, int32_t index, int32_t x, int32_t y);
    // Draws lithology pattern bitmap 0 to 3 with its top-left corner at (x, y); 0 when its slot
    // is empty.
    int DrawLithologyBitmap(gfx::Canvas& dc, int32_t y, int32_t pattern, int32_t x);
    // What the page being drawn has drawn where so far, for the mouse; a page hands a copy back
    // in its result.
    paint::PageHits hits;
    bool accessoryDragCursor = false;     // the cursor shows a picked accessory
    gfx::Rect accessoryTargetRect;        // where an accessory is dropped to place it
    // The zoom view's miniature of the whole well.
    std::unique_ptr<gfx::Bitmap> zoomImage;
    bool zoomRender = false;              // the zoom image is being rendered
    float zoomPixelsPerFoot = 0;
    int32_t zoomBoxY = 0;
    gfx::Rect zoomBox;                    // where the zoom image is drawn; set when it is built

    // The zoom box of the screen's layout while the zoom view can show the whole well (a span of
    // no more than 30,000 ft); none for a longer well, which gets no miniature.
    std::optional<gfx::Rect> WholeWellZoomBox() const;
    // The miniature for the screen's request: a one-inch image of the well from 50 ft below the
    // file start, drawn into a fresh zoom image at the zoom box with the layers given. What
    // failed (no memory for the records or the image) comes back as a notice; a failed build
    // leaves the zoom busy, so pages do not ask again until the zoom command builds afresh.
    paint::PaintResult MakeZoomImage(const paint::PageRequest& screen,
                                     std::span<paint::LogLayer* const> layers);
    // Draws the miniature into the box, or into the given rectangle's rows; the notice of a
    // stretch that failed, none when it was drawn.
    std::optional<paint::PaintNotice> DrawZoomImage(gfx::Canvas& dc,
                                                            const gfx::Rect* rows);
    // The zoom box of the current layout: right of the custom tracks (or of the log), full height.
    gfx::Rect ZoomBoxRect() const;
    // Draws the zoom rows and curves into a fresh zoom image; false (with the notice) when the
    // records or the image could not be allocated.
    bool RenderZoomImage(int32_t rows, int32_t endLimit, int32_t skipped,
                         paint::PaintResult& result);
    // Reads the offset well's records from the one at the window top, when the offset rate is
    // on and the window top lies within the offset well's shifted span; else leaves none.
    void ReadOffsetWindow();
    void ReadOffsetWindow(int32_t top);

    // ---- Value plotting: the temperature curve and the drilling rate in feet per hour.
    static constexpr int kPrintTemperaturePen = 20;
    int32_t rateCurveEndX = 0;            // x of the rate curve's last point; live curves go on
    // x of a temperature on a temperature scale type, held within the temperature track.
    int32_t TemperatureToX(float temperature, int32_t scaleType) const;
    // Sets count + 1 records from first in equal steps from the record before to the target
    // (below 0 kept at 0), drawing each as one row from y down.
    void InterpolateTemperatureRows(gfx::Canvas& dc, RECORD* first, int32_t target, int32_t y,
                                    int32_t count);
    // x of a rate in ft/hr on a feet-per-hour scale type whose zero lies at originX; not held.
    int32_t FeetPerHourToX(float feetPerHour, int scaleType, int32_t unit, int32_t originX) const;
    // Fills the rate curve's points in ft/hr for count rows (or points, as the scale mode
    // says); returns the points written, 1 when the scale mode is unset.
    int32_t BuildFeetPerHourPoints(const RECORD* first, std::span<gfx::Point> points,
                                   int32_t unit, int32_t count, int32_t y, int32_t h);
    int32_t BuildFeetPerHourPointsPerRecord(const RECORD* first, std::span<gfx::Point> points,
                                            int32_t unit, int32_t count, int32_t y, int32_t h);
    // The labels of the record's feet-per-hour scale above y.
    void DrawFeetPerHourScaleLabels(gfx::Canvas& dc, const RECORD& record, int32_t y,
                                    int32_t cw);
    void DrawPrintedGammaHeading(gfx::Canvas& dc, const RateTrackSpan& track, int32_t y,
                                 std::string_view title);

    // ---- Coarse-row groups: one value for the records of a row of the compressed logs. Those
    // with a group size out store the row's record count (5; at mode 4, 2 or 3).
    // Mean rate in min/ft of the log's rows, following its five-foot option.
    float AverageRateOverGroup(const RECORD* first, int32_t& groupSize);
    // Porosity and cut letter of the row ('t', 'p', 'f', 'g' or 0); they return the group size.
    int32_t ShowCodeGroupMean(const RECORD* first, uint16_t& code) const;
    int32_t CutCodeGroupMean(const RECORD* first, uint16_t& code) const;
    int32_t FluorescenceGroupMean(const RECORD* first) const;
    uint16_t FluorescenceGroupKind(const RECORD* first) const;
    int32_t HdcaGroupMean(const RECORD* first, int32_t& mean) const;
    float Co2GroupMax(const RECORD* first, int32_t& groupSize) const;
    uint16_t FlareGroupMax(const RECORD* first, int32_t& groupSize, bool airPressure) const;
    float RealTimeGammaGroupMax(const RECORD* first, int32_t& groupSize) const;
    float TemperatureGroupMax(const RECORD* first, int32_t& groupSize) const;
    // Largest total gas and C1 to IC5; the eighth value stays 0. 1.
    int GasGroupMax(const RECORD* first, std::array<float, 8>& values) const;
    int32_t CoarseGroupSize(const RECORD* first) const;
    // The one-inch log's rate rows hold two five-foot points: the well's "5 Ft Rates On 1 Inch"
    // or the per-foot compressed rates of the layout (and of the zoom image).
    bool FiveFootRateRows() const;
    bool numericCutCodes = false;         // cut codes are numbers; cleared when a well opens

    // ---- The drilling-rate curve in minutes per foot.
    // Fills the curve points (and, when given room, the highlight points beside them); returns
    // the points written.
    int32_t ComputeRatePoints(const RECORD* first, std::span<gfx::Point> points,
                              std::span<gfx::Point> highlight, int32_t unit, int32_t count,
                              int32_t h, int32_t y0, int offsetWell);
    // An off-scale run from segment index on: the part inside is drawn, the excess wrapped back
    // from the origin edge and filled. Return the index of the run's last point; 0 on failure.
    int32_t DrawOffScaleRun(gfx::Canvas& dc, std::span<const gfx::Point> points, int32_t unit,
                            int32_t count, int32_t index, bool blocked);
    int32_t DrawOffScaleRunReversed(gfx::Canvas& dc, std::span<const gfx::Point> points,
                                    int32_t unit, int32_t count, int32_t index);
    // Shades what drilled faster than the highlight rate.
    void ShadeFastRatesBlocked(gfx::Canvas& dc, std::span<const gfx::Point> points,
                               std::span<const gfx::Point> highlight, int32_t count, int32_t h);
    void ShadeFastRatesPointToPoint(gfx::Canvas& dc, std::span<const gfx::Point> points,
                                    std::span<const gfx::Point> highlight, int32_t count,
                                    int32_t h, int unused);
    // The printed rate track's grid and its foot-by-foot curve on the coarse printed logs.
    void DrawPrintedRateGrid(gfx::Canvas& dc, const RECORD* first, int32_t count, int32_t h,
                             int32_t y0);
    int DrawRateCurveFootByFootPrint(gfx::Canvas& dc, const RECORD* first, int32_t count,
                                     int32_t h, int32_t y0);
    // The logarithmic printed grid: three decades of 0.1 to 100 min/ft (two of 3 to 300 from
    // the right under site profile 74) over count rows; 1.
    int DrawPrintedLogRateGrid(gfx::Canvas& dc, int32_t h, int32_t count, int32_t y0);
    // The per-foot points of the printed coarse logs: the foot above, then both feet of every
    // record, count points stepping a tenth (mode 3) or a fifth (mode 4) of the row; the
    // points written.
    int32_t ComputeFootRatePointsPrint(const RECORD* first, std::span<gfx::Point> points,
                                       std::span<gfx::Point> highlight, int32_t unit,
                                       int32_t count, int32_t h, int32_t y0);
    // The rate scale code the row follows: profile 25's table code in its e-log mode.
    uint16_t RowRateScaleCode(const RECORD& record) const;
    int32_t rateRightLimit = 0;           // a normal curve is off scale past this x
    int32_t rateLeftLimit = 0;            // a reversed curve is off scale before this x
    // Set by the mouse code while the offset curve is dragged: the curve it draws then leaves
    // the points drawn by the page where they are.
    gfx::Canvas* dragDc = nullptr;
    int32_t rtGammaScaleCode = 1;         // real-time gamma full scale, 1 to 9 (25 .. 1500 API)
    gfx::Font printAltLabelFont;

    // ---- The compressed scales 3 and 4, notes, lag marks, top labels and coarse descriptions.
    bool notesOn = true;                  // the record notes are drawn
    bool tvdDisplay = false;              // depths are shown as TVD
    bool topsShown = true;                // formation tops on screen
    bool printTopsShown = true;           // formation tops on paper
    bool printScaleOn = false;            // the print scale switch; labels step by the factor
    float printScaleFactor = 1;           // the printout's width scale, below 1 when narrowed
    int32_t printRowHeight = 0;           // set by the printout for its run
    gfx::Font printLabelFont;
    gfx::Font printLargeLabelFont;        // profile 78's labels on paper
    gfx::Font printDescriptionFont;
    // Paints the page at scale mode 3 or 4; 0 when the well has no record file or there is no
    // memory.
    int PaintCompressedLog(gfx::Canvas& dc, paint::PaintResult& result);
    // Lag marks, record notes and formation-top lines and labels of count + 1 rows from first.
    void DrawFormationTopsCoarse(gfx::Canvas& dc, const RECORD* first, int32_t count, int32_t h,
                                 int32_t y0);
    // The same texts on the five-inch log with the per-foot compressed rates option: each row's
    // lag mark, note and every top of the row, at the row's own y.
    void DrawFormationTopsSmallLabels(gfx::Canvas& dc, const RECORD* first, int32_t count,
                                      int32_t h, int32_t y0);
    // Site profiles 2, 52, 91 and 92: one note per row, every top of the row with its MD label.
    void DrawFormationTopsAlternate(gfx::Canvas& dc, const RECORD* first, int32_t lastRow,
                                    int32_t h, int32_t y0);
    // A note's text at (x, y) in its colour; framed by box on a box slot when the notes item
    // asks for frames.
    void DrawNoteText(gfx::Canvas& dc, std::string_view shown, int32_t x, int32_t y,
                      const gfx::Rect& box, bool boxSlot, bool red);
    // An entry of the note-box table for a note drawn on screen, while the table has room.
    void AddNoteBox(const RECORD& record, const std::string& text, const gfx::Rect& box,
                    const gfx::Rect& grab);
    bool printNoteFrames = false;         // the print option that frames every boxed note
    bool hideShaleBlocks = false;         // profiles 25, 47, 58: shale blocks of descriptions hidden
    float printShowScale = 1;             // the printed show cells' widening, with full cells
    // One description per ten feet down the description column, from the record before the rows.
    void DrawDescriptionColumnCoarse(gfx::Canvas& dc, std::span<const RECORD> records,
                                     int32_t count, int32_t topY, int32_t unused,
                                     int32_t bottomY);
    // The first description of the row's records from first (5; at mode 4, 2 or 3); 1 when found.
    int BuildDescriptionLine(std::span<const RECORD> records, std::string& text) const;
    // The first description of five records; with it 10 ft or more above currentDepth also the
    // description five records further on. 1 when found.
    int FirstDescriptionOfFive(std::span<const RECORD> records, std::string& text,
                               std::string& nextText, int32_t currentDepth) const;
    // The first four notes marked '>' or '<' of a coarse row's records with their slots; 1 when
    // the fourth was filled.
    int CollectGroupNotes(const RECORD* first, std::array<std::string, 4>& texts,
                          std::array<int32_t, 4>& noteSlots, int32_t groupSize) const;
    void DrawFluorescenceTrackCoarse(gfx::Canvas& dc, const RECORD* first, int32_t h,
                                     int32_t rows, int32_t y0, int a, int b);
    void DrawFlareAndAirPressureTrack(gfx::Canvas& dc, const RECORD* first, int32_t rows,
                                      int32_t h, int32_t y0);
    // The flare and air-pressure track of the five-inch log: on paper and in images beyond the
    // log's right edge with its own grid, on screen at the flare track.
    void DrawFlareAndAirPressureTrackFiveInch(gfx::Canvas& dc, const RECORD* first, int32_t rows,
                                              int32_t h, int32_t y0);

protected:
    // The layers of the page being drawn, or of the screen outside a page.
    std::span<paint::LogLayer* const> Layers() const;
    // Draws the layers of one slot.
    void DrawLayers(gfx::Canvas& dc, paint::LayerSlot slot, const paint::LayerRows& rows) const;
    // A layer of the page draws the cuttings pictures itself; one hides the layers of a slot.
    bool LayerDrawsPictures() const;
    bool LayersHide(paint::LayerSlot slot) const;
    // The text boxes the layers of one slot will write over the rows.
    std::vector<gfx::Rect> LayerTextBoxes(gfx::Canvas& dc, paint::LayerSlot slot,
                                          const paint::LayerRows& rows) const;

    const paint::WellView* view_ = nullptr;
    paint::ScreenSource* screenSource_ = nullptr;
    paint::PaintListener* listener_ = nullptr;
    const PageInputs* page_ = nullptr;
    mutable paint::PageRequest looseRequest_;
    mutable bool looseRequestHeld_ = false;

private:
    friend class LogRenderer;
    paint::DisplayOptions options_;
    void BuildLithologyFillColours();
    // False when the page stopped before its painters (no well file, no memory).
    bool PaintFiveInchPage(gfx::Canvas& dc, paint::PaintResult& result);
    int32_t FiveInchTopDepth(const paint::PageRequest& request, bool editorOpen) const;
    int32_t CoarseTopDepth(const paint::PageRequest& request) const;
    // How many extended records a page keeps beyond the well's depth, and what a failed read says.
    struct ExtBufferSize {
        int32_t extra = 0;                // records past (current depth - file start)
        int32_t derivedExtra = 0;         // the same for a derived TVD well
        int32_t spare = 0;                // zeroed records after them
        bool reportFailure = true;
    };
    void LoadExtRecordBuffer(const ExtBufferSize& size);
    // Keeps the bottom of the rows a page drew; a page without rows (a window still being sized)
    // leaves the last real one. True when it moved.
    bool KeepPageBottom(int32_t pageBottom);
    // The page image's compositions after their checks: grid, records, rows and painters; false
    // when they stopped before the painters.
    bool ComposeFiveInchImage(paint::PaintResult& result);
    bool ComposePageImageCoarse(paint::PaintResult& result);
    // The painters the window and the page image share, each under its own switches.
    bool DescriptionColumnShown() const;
    bool CoarseDescriptionColumnShown() const;
    void DrawShowTracks(gfx::Canvas& dc, const PageRows& page);
    void DrawPageFlareTrack(gfx::Canvas& dc, const PageRows& page);
    int32_t CoarseRatePoints(int32_t lastRow) const;
    void LoadPageBuffers(const ExtBufferSize& size);
    // Site profile 131 while drilling: rows below TD that carry the last scales; their count,
    // never more than the window holds.
    int32_t AddFutureRows(std::span<RECORD> window, int32_t top) const;
    // Records of the page's own record window and of its offset window: one for each row the
    // painters may draw, however tall the window, and the end marker; 210 at least.
    std::size_t PageWindowCount() const;
    void DrawPagePictures(gfx::Canvas& dc, const PageRows& page);
    // The overlay's editors, the zoom view and the accessory drop target over the page.
    void FinishPage(gfx::Canvas& dc, int32_t top, paint::PaintResult& result);
    // The compressed page's record window, rows and painters.
    struct CoarsePage;
    bool ReadCoarseWindow(CoarsePage& page);
    // The page's own window of budget + 10 zeroed records; false (reported) without memory.
    bool AllocateCoarseWindow(CoarsePage& page);
    // The open entry dialog's records behind the records before them, the rows starting where
    // the file's would.
    bool CopyEntryWindow(CoarsePage& page, int32_t topIndex);
    void ReadCoarseOffsetWindow(CoarsePage& page);
    void PaintCoarseRows(gfx::Canvas& dc, CoarsePage& page, RowForm form = RowForm::Screen);
    void PaintCoarseRowDescription(gfx::Canvas& dc, const CoarsePage& page, int32_t row,
                                   int32_t y);
    void PaintCoarseMudWeight(gfx::Canvas& dc, const CoarsePage& page, std::size_t row, int32_t y);
    void RunCoarsePainters(gfx::Canvas& dc, const CoarsePage& page, paint::PaintResult& result);
    // The tracks the screen and the log image draw alike over a compressed page's rows: the
    // rate, gamma, CO2, gas and temperature curves, the tops, descriptions, sand and shale,
    // shows, HD/CA and flare; any other track draws nothing here.
    void DrawCoarseTrackRun(gfx::Canvas& dc, const CoarsePage& page, CoarseTrack track);
    // The offset well's rate beside a compressed page, when it is shown.
    void DrawOffsetRateCoarse(gfx::Canvas& dc, const CoarsePage& page);
    void RunCoarseImagePainters(gfx::Canvas& dc, const CoarsePage& page);
    void RunLogImageCoarsePainters(gfx::Canvas& dc, const CoarsePage& page, int32_t from);
    void DrawLogImagePictures(gfx::Canvas& dc, const PageRows& page);
    // A top's line and label; the label clear of the run's notes, given as the boxes they cover.
    void DrawCoarseTopLabel(gfx::Canvas& dc, const TOPSEX& top, const RECORD& first, int32_t h,
                            int32_t y0, double q, std::span<const gfx::Rect> notes);
    // The record's note; answers the box it covers, empty when it has none.
    gfx::Rect DrawCoarseNote(gfx::Canvas& dc, const RECORD& record, int32_t y, int32_t h, double q);
    gfx::Rect DrawSmallLabelNote(gfx::Canvas& dc, const RECORD& record, int32_t count, int32_t y,
                                 int32_t h, double q);
    void DrawSmallTopLabel(gfx::Canvas& dc, const TOPSEX& top, int32_t y, int32_t h, int32_t y0,
                           std::span<const gfx::Rect> notes);
    // "< depth" at the row of the record's lag depth, when that lies below the log top.
    void DrawLagMark(gfx::Canvas& dc, const RECORD& record, int32_t y, int32_t h, int32_t y0);
    // True when the drop target was drawn: drilling, with accessories to place.
    bool DrawAccessoryDropTarget(gfx::Canvas& dc);
    // The well's alternate gas grid (made with a dual gas grid), which keeps the standard
    // component curves and labels under the raw-component profile.
    bool GasGridVariant() const;
    bool InPlaceEditorOpen() const;
    // A data-entry dialog lends the page its window of records, unsaved edits included.
    bool EntryWindowOpen() const;
    int32_t SideTrackRightX() const;
    void PaintSideTrackLine(gfx::Canvas& dc, int32_t depth, int32_t y);
    void PaintPercentDepthLine(gfx::Canvas& dc, int32_t depth, int32_t y);
    void PaintRowDescription(gfx::Canvas& dc, const RECORD& record, int32_t y, RowForm form);
    // The page painters in their one order, each for the window's page, the page image or both.
    void RunPagePainters(gfx::Canvas& dc, const PageRows& page, RowForm form, int32_t futureRows,
                         int32_t top);
    void PaintSurveyStation(gfx::Canvas& dc, const RECORD& record, const SurveyLayout& layout,
                            int32_t y, bool headerRow);
    // The printed compressed row's one survey line, from the first station of its records.
    void PaintCoarseSurveyStation(gfx::Canvas& dc, const RECORD* row, int32_t inRow,
                                  const SurveyLayout& layout, int32_t y);
    SurveyLayout SurveyPlacement(int32_t h, const DepthColumnGeometry& column) const;
    // A text colour on paper: as on screen in a colour print, else black.
    gfx::Color PrintTextColour(gfx::Color screen) const;
    // Where profile 16's depth line ends over the gas track.
    int32_t SimpleDepthLineEnd(const RECORD& record, int32_t u) const;
    // Copies a one-row grid bitmap down from y, one row height a step, at most maxRows rows and
    // not past stopY; returns the y where it stopped. A missing bitmap still spans the rows.
    static int32_t TileGridRows(gfx::Canvas& dc, const gfx::Bitmap& row, int32_t x, int32_t y,
                                int32_t h, int32_t maxRows, int32_t stopY);
    void PaintEventMarks(gfx::Canvas& dc, const RECORD& record, int32_t y, RowForm form);
    void PaintSlideMarks(gfx::Canvas& dc, const RECORD& record, const RECORD& previous,
                         int32_t y, int32_t rowIndex, RowForm form);
    // Colours of the depth column's and markers' texts.
    gfx::Color EventTextColour() const;
    gfx::Color SurveyTextColour() const;
    const gfx::Font& DepthFont() const;

    // With custom tracks on, the description column goes when both its switches are off or a
    // custom track carries the descriptions.
    bool DescriptionsDropped() const;
    void ApplyLayoutClass(int layoutClass, uint16_t profile, int32_t depthFontBase,
                          LayoutOutcome& outcome);
    // Sets the profile's display defaults; answers the gas system its layout asks for.
    int ApplyProfileDefaults(int layoutClass, uint16_t profile, int32_t depthFontBase,
                             int gasSystem);
    void ApplyClassCounts(int layoutClass, uint16_t profile);
    void ApplyCustomTrackSwitches(int layoutClass);
    void PlaceTracks(int layoutClass, uint16_t profile);
    void FinishLayout(uint16_t profile);
};
