// curves/custom: the custom tracks, their layout file, state, views, curve values and drawing.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "wellfile/companions/CUSTCHARTCFGEX.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/Pen.h"
#include "wellfile/companions/LAGTABLE.h"
#include "wellfile/records/XRFRECORD.h"

class LogWindow;
namespace paint {
class LogGeometry;
}
struct FITRECORD;
struct RECORD;
struct extRecord;
namespace gfx {
class Canvas;
}

// The drawing state of the custom tracks of a main window, on screen or for a printer: the
// well's layout file laid out in the pixels of that target, with its pens and fonts.
class CUSTOMDATA {
public:
    // printing: 1 for the state a printout draws with, 0 for the screen's; geometry: the page
    // the tracks are laid out on and drawn into.
    CUSTOMDATA(LogWindow& window, const paint::LogGeometry& geometry, int printing);

    // ---- The layout file (<well folder><well>.grdx), the single source of the layout.
    // Fills the block from the file, as far as it goes; 0, the block all zero, when it cannot
    // be read. A layout whose mud-log switches are all off gets the standard ones and is
    // written back.
    int ReadLayout(CUSTCHARTCFGEX& block);
    // Replaces the file with the block, then copies it to the live-update and second copy
    // folders while drilling; 0 when it could not be written (reported; the old file stays).
    int WriteLayout(const CUSTCHARTCFGEX& block);
    // Builds the one-track drilling layout into the block, makes it the screen copy with its
    // pens, and writes it.
    void MakeDefaultLayout(CUSTCHARTCFGEX& block);
    // Switches on in the block the standard mud-log tracks a layout keeps beside its custom
    // tracks: those of the default layout, and of a layout written before its switches existed.
    static void KeepStandardMudlogTracks(CUSTCHARTCFGEX& block);
    std::string LayoutPath() const;

    // Reloads what the custom tracks draw from (XRF data, the track layout, the lag settings).
    void Refresh();
    // Lays the file's tracks out side by side in screen pixels (with their heading rectangles
    // and pens) or, for a printer state, in printer pixels.
    void LayOutTracks();
    // Tracks a draw call draws: the track count, at most 10 while drilling (except on a live
    // well), at least 1.
    int32_t DrawnTrackCount() const;
    // Reads the XRF records of the well's span into xrfBuffer; the number loaded, 0 when the
    // well has no XRF data to draw.
    int32_t LoadXrf();
    // Takes the lag calculator's table (hole, string and pumps) for the tracks drawn from it.
    void TakeLagData(const LAGTABLE& lag);
    // The downhole motor's revolutions per minute from its revolutions per gallon (0: 0.33),
    // the pumps' strokes per minute and barrels per stroke (0: the mean output of the pumps on
    // the hole in the lag table, each at its efficiency).
    float MotorRpm(float revsPerGallon, int32_t strokesPerMinute, float barrelsPerStroke);
    // ---- Drawing. records: the depth record that starts the band, in a window that holds two
    // records before it and the band's records after it; extRecords: the extended records from
    // the band's first foot to the end of the buffer they are read from; rows: the band's feet (twice its record rows); rowHeight: one
    // record row's pixels; bottomDepth: the last depth drawn.
    // Draws every custom track over the page (mode 0) or over the newly arrived row (mode 2): the
    // grids and columns, then the curves, fills and scale labels, then the headings. 1 when the
    // curves were drawn; 0 for a minimised window or a well of 50 ft or less.
    int Draw(gfx::Canvas& dc, const RECORD* records, std::span<const extRecord> extRecords, int32_t y,
             int32_t rows, int32_t rowHeight, int32_t bottomDepth, int mode);
    // Draws the custom tracks over one newly arrived row (mode 2, two feet) from a record window
    // of its own around the row before and the row, so that no painter reads a record the
    // caller does not hold. extRecords: the extended records from the band's first foot on.
    int DrawNewRow(gfx::Canvas& dc, const RECORD& before, const RECORD& row,
                   std::span<const extRecord> extRecords, int32_t y, int32_t rowHeight,
                   int32_t bottomDepth);
    // The grids and special columns of every drawn track, then the survey and mud-weight pass. 1.
    int DrawTracks(gfx::Canvas& dc, const RECORD* records, int32_t y, int32_t rows,
                   int32_t rowHeight, int32_t bottomDepth);
    // The painters of one track (index into drawTrack); each returns 1.
    int DrawLinearGrid(gfx::Canvas& dc, const RECORD* records, int32_t y, int32_t rows,
                       int32_t rowHeight, int32_t bottomDepth, int track);
    int DrawLogGrid(gfx::Canvas& dc, const RECORD* records, int32_t y, int32_t rows,
                    int32_t rowHeight, int32_t bottomDepth, int track);
    int DrawRatioGrid(gfx::Canvas& dc, const RECORD* records, int32_t y, int32_t rows,
                      int32_t rowHeight, int32_t bottomDepth, int track);
    int DrawResistivityGrid(gfx::Canvas& dc, const RECORD* records, int32_t y, int32_t rows,
                            int32_t rowHeight, int32_t bottomDepth, int track);
    int DrawLithologyTrack(gfx::Canvas& dc, const RECORD* records, int32_t y, int32_t rows,
                           int32_t rowHeight, int32_t bottomDepth, int track);
    int DrawTextColumn(gfx::Canvas& dc, const RECORD* records, int32_t y, int32_t rows,
                       int32_t rowHeight, int32_t bottomDepth, int track);
    int DrawPictureTrack(gfx::Canvas& dc, const RECORD* records, int32_t y, int32_t rows,
                         int32_t rowHeight, int32_t bottomDepth, int track);
    int DrawSurveyColumn(gfx::Canvas& dc, const RECORD* records, int32_t y, int32_t rows,
                         int32_t rowHeight, int32_t bottomDepth, int track);
    int DrawShowColumn(gfx::Canvas& dc, const RECORD* records, int32_t y, int32_t rows,
                       int32_t rowHeight, int32_t bottomDepth, int track);
    // The curves of every drawn track over their grids, their fills and the scale labels.
    void DrawCurves(gfx::Canvas& dc, const RECORD* records, std::span<const extRecord> extRecords,
                    int32_t y, int32_t rows, int32_t rowHeight, int32_t bottomDepth);
    // One line of scale labels of every labelled curve from y down; the y below the last. 1.
    int DrawScaleLabels(gfx::Canvas& dc, const RECORD* record, int32_t y, int32_t bandEnd,
                        int32_t rowHeight);
    // Shading between two edges of count points wherever the left one lies left of the right:
    // masked (ratio crossovers) or merged over the inverse of what lies beneath (porosity).
    void FillBetween(gfx::Canvas& dc, std::span<const gfx::Point> leftEdge,
                     std::span<const gfx::Point> rightEdge, int32_t count, int32_t y,
                     int32_t xLeft, gfx::Color colour);
    void FillBetweenPorosity(gfx::Canvas& dc, std::span<const gfx::Point> leftEdge,
                             std::span<const gfx::Point> rightEdge, int32_t count, int32_t y,
                             int32_t xLeft, gfx::Color colour);
    // The band of one stacked curve between its cumulative edge and the one before it.
    void FillStackedBand(gfx::Canvas& dc, std::span<const gfx::Point> newEdge,
                         std::span<const gfx::Point> previousEdge, int32_t count, int32_t xLeft,
                         gfx::Color colour);
    // The track titles over the log on screen (not when printing), with rowHeight the row's
    // pixels.
    void DrawHeadings(gfx::Canvas& dc, int32_t rowHeight);
    // The printed heading block above a page band that starts at y: the titles, the heavy
    // separators, the Pixler legend box and the curve captions. records: the band's record
    // window, whose total-gas scales the captions take (never past its end).
    void DrawPrintHeadings(gfx::Canvas& dc, std::span<const RECORD> records, int32_t y);
    // One caption per curve (its label and scale ends), from y down, tracks side by side; when
    // printing never below yLimit less 30 units. unit: the print unit.
    void DrawPrintCaptions(gfx::Canvas& dc, std::span<const RECORD> records, int32_t y,
                           int32_t yLimit, int32_t unit);
    // The colour legend of a stacked track (index into drawTrack): printed at y, or on the screen
    // and in the horizontal view beside the track's right-edge coordinate.
    void DrawStackedLegend(gfx::Canvas& dc, int track, int32_t y);

    // ---- The horizontal view: the tracks as bands stacked upward from baseY under the lateral,
    // depth along x. records: the view's depth records (2 ft apart) from its first one;
    // extRecords: the extended records of its feet, one a foot from the foot after the first
    // record; n: the feet drawn; s: pixels per foot; x0 and rightX: the view's left and right x.
    // Walks never go past the records given. 1.
    int DrawHorizontal(gfx::Canvas& dc, std::span<const RECORD> records,
                       std::span<const extRecord> extRecords, int32_t n, int32_t s, int32_t x0,
                       int32_t baseY, int32_t rightX);
    // Shading between two edges of the horizontal view wherever the first lies above the second:
    // one polygon per run, masked, kept right of x0.
    void FillBetweenHorizontal(gfx::Canvas& dc, std::span<const gfx::Point> upperEdge,
                               std::span<const gfx::Point> lowerEdge, int32_t count, int32_t x0,
                               gfx::Color colour);

    // One custom track as the screen shows it, taken from the screen copy by every layout.
    struct TrackEntry {
        int32_t left = 0;                 // stored x extent on screen
        int32_t right = 0;
        int32_t type = 0;                 // 29: the ratios come from the mass-spectrometer file
        std::array<int32_t, 6> curveIds{}; // catalogue positions; 0 empty
        std::array<std::array<char, 20>, 6> labels{};
    };
    static constexpr int kTrackEntries = 15;
    std::array<TrackEntry, kTrackEntries> tracks{};
    bool layoutBeingEdited = false;       // a track's layout dialog is open
    // Opens the setup dialog on the custom track under the point (window pixels); after DONE
    // writes the layout and lays the log out again.
    void EditTrackAtPoint(const gfx::Point& point);
    // Moves track `track` one place left (direction 1) or right (2) among the drawn tracks,
    // the first and the last going round; writes the layout, lays it out again, repaints.
    void MoveTrack(int32_t track, int direction);
    // The values of curve `slot` of track `track` for n feet, one per foot, as the custom curve
    // catalogue gives them for the curve's id. records: the depth record of feet 0 and 1, the
    // next ones following (with the record after the last pair, depth 0 at the file's end);
    // extRecords, fitRecords, xrfRecords: the per-foot records of foot 0 on (null when there are
    // none). values needs room for n + 1: a depth-record source writes whole pairs. A point a
    // source skips keeps what the list held. 0 when nothing was evaluated (a 1-inch or 2-inch
    // printout of fewer than two feet, or no depth record), else 1.
    int ComputeCurvePoints(float* values, int32_t track, int32_t slot, const RECORD* records,
                           const extRecord* extRecords, const FITRECORD* fitRecords,
                           const XRFRECORD* xrfRecords, int32_t n);

    // The XRF records the tracks draw from, record i of depth file start + i, with a record of
    // depth 0 after the last one loaded.
    std::vector<XRFRECORD> xrfBuffer;
    int32_t xrfCount = 0;                 // records loaded
    int32_t xrfLastDepth = 0;             // depth of the last record loaded
    int32_t fitLastDepth = 0;             // depth of the last mass-spectrometer record drawn

    // The Pixler class of each point of the colour-band curves (selectors 1 to 4), which the
    // curve values fill for the painter that made the lists; an empty list takes nothing.
    std::array<std::span<int32_t>, 4> pixlerClasses{};

    uint8_t printing = 0;                 // 0 the screen's state, 1 a printer's
    int drawMode = 0;                     // of the last Draw: 0 the page, 2 a new row
    // The grid pens, made afresh by every Draw for its target.
    gfx::Pen thinPen = gfx::Pen::Null();
    gfx::Pen mediumPen = gfx::Pen::Null();
    gfx::Pen heavyPen = gfx::Pen::Null();
    // Set while the horizontal view draws through the fills: polygons keep right of its margin
    // and a stacked band leaves out its last point.
    bool horizontalView = false;
    bool stackedLegend = false;           // the headings show a stacked track's legend
    // The last accepted mud weights out and in, carried from pair to pair and from curve to
    // curve by the curve values; the painter sets them at the start of every band.
    float mudWtOut = 0;
    float mudWtIn = 0;
    gfx::Font screenFont;
    gfx::Font printFont;
    int32_t drawCount = 0;                // tracks the current draw call draws
    int32_t trackCount = 0;               // tracks of the layout, set by the layout
    // Fill colours of the Pixler classes 0 to 4 of the colour-band curves.
    std::array<gfx::Color, 5> bandColor{};

    using TrackArray = std::array<CUSTOMTRACKENTRY, CUSTCHARTCFGEX::kTracks>;
    TrackArray screenTrack{};             // laid out in screen pixels; mouse hits test it
    TrackArray printTrack{};              // laid out in printer pixels
    TrackArray drawTrack{};               // what each draw call works on
    // One pen per track and curve; a null pen until a layout makes it.
    using PenTable = std::array<std::array<gfx::Pen, CUSTOMTRACKENTRY::kCurves>,
                                CUSTCHARTCFGEX::kTracks>;
    PenTable drawPen{};
    PenTable screenPen{};
    PenTable printPen{};
    PenTable horzPen{};
    LAGTABLE lagTable{};                  // copy of the well's lag table

    // The foot of the log on the window: where the page's own rows end, so that the custom
    // tracks end with them whatever set the number of rows.
    int32_t ScreenFoot() const;

private:
    // The screen copy as the value pop-up and the gas-ratio plot read it.
    void FillTrackEntries();
    // The y where the painters' band ends: the log's foot on the screen page, one row in a
    // new-row draw (never past the foot), else the band's feet down from y.
    int32_t BandEnd(const RECORD* records, int32_t y, int32_t rows, int32_t rowHeight) const;
    // True for the page drawn on the screen itself (not a printout, image or new row).
    bool ScreenPage() const;
    // The two edges of a track from y to the band end.
    void DrawBorders(gfx::Canvas& dc, const CUSTOMTRACKENTRY& track, int32_t y,
                     int32_t bandEnd) const;
    // One line of a survey track at x: the heading, or the record's station (the first station
    // of the row's records on the compressed logs).
    void DrawSurveyLine(gfx::Canvas& dc, const RECORD* record, int32_t lineHeight, int32_t y,
                        int32_t x, bool heading) const;
    // After the tracks: the survey lines and mud-weight bars of the tracks that ask for them.
    void DrawSurveyAndMudWeightPass(gfx::Canvas& dc, const RECORD* records, int32_t y,
                                    int32_t rows, int32_t rowHeight, int32_t bottomDepth);
    // The vertical lines of a log scale's decades over width from x: nine lines a decade with
    // its closing line in closingPen; the x after the last decade.
    int32_t DrawDecades(gfx::Canvas& dc, int32_t x, int32_t decades, double span, int32_t width,
                        int32_t y, int32_t bandEnd, const gfx::Pen& closingPen) const;
    // A working list of the curves that could not be had: reported once per state object.
    void ReportWorkingListFailure();
    bool workingListReported_ = false;
    // Horizontal row lines from xLeft over width, one per row from y, heavy and medium at
    // positive multiples of the intervals (0: never); stops after a record of depth 0, the
    // current depth or bottomDepth, and below the band end (printing: at a record of depth 0).
    void DrawRowLines(gfx::Canvas& dc, const RECORD* records, int32_t y, int32_t rows,
                      int32_t rowHeight, int32_t bottomDepth, int32_t xLeft, int32_t width,
                      int32_t bandEnd, int32_t heavyInterval, int32_t mediumInterval);

    // Makes the thin, medium and heavy grid pens of the target.
    void MakeGridPens(int32_t rowHeight);

    // ---- The horizontal view's parts, with the caller's parameters of one image.
    struct HorizontalView {
        std::span<const RECORD> records;
        std::span<const extRecord> extRecords;
        int32_t n = 0;
        int32_t s = 1;
        int32_t x0 = 0;
        int32_t baseY = 0;
        int32_t rightX = 0;
        int32_t firstDepth = 0;           // depth of the first foot
        bool titles = false;              // band titles and stacked legends are drawn
        int32_t laidOut = 0;              // tracks laid out as bands
        int32_t bands = 0;                // bands drawn, at most 6
    };
    void DrawHorizontalBands(gfx::Canvas& dc, const HorizontalView& view);
    void DrawHorizontalCurves(gfx::Canvas& dc, const HorizontalView& view);
    void DrawHorizontalCaptions(gfx::Canvas& dc, const HorizontalView& view, int32_t x);
    void DrawHorizontalLogGrid(gfx::Canvas& dc, const HorizontalView& view, int track);
    void DrawHorizontalRatioGrid(gfx::Canvas& dc, const HorizontalView& view, int track);
    void DrawHorizontalResistivityGrid(gfx::Canvas& dc, const HorizontalView& view, int track);
    void DrawHorizontalLinearGrid(gfx::Canvas& dc, const HorizontalView& view, int track);
    void DrawHorizontalSurveys(gfx::Canvas& dc, const HorizontalView& view, int track);
    void DrawHorizontalPictures(gfx::Canvas& dc, const HorizontalView& view, int track);
    void DrawHorizontalDescriptions(gfx::Canvas& dc, const HorizontalView& view, int track);
    void DrawHorizontalMemos(gfx::Canvas& dc, const HorizontalView& view, int track);
    void DrawHorizontalMudWeight(gfx::Canvas& dc, const HorizontalView& view);

    LogWindow& owner_;
    const paint::LogGeometry& geometry_;
};
