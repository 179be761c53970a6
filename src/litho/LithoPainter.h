#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "wellfile/records/LithologyText.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/Pen.h"
#include "wellfile/records/RECORD.h"
#include "wellfile/settings/ELOGLITHSETUP.h"

namespace gfx {
class Canvas;
}
class LogRenderer;
struct CURVERECORD;

// Lithology and legend painting: the window's part that reads lithology texts and draws the
// lithology column row by row.
class LithoPainter {
public:
    // The painter object this facet is a part of, beside the log painter.
    LogRenderer& renderer();
    const LogRenderer& renderer() const;

    // ---- The lithology column, one row at a time.
    // Draws the record's lithology as one row of the column: at scale modes 1 and 2 one record,
    // at modes 3 and 4 the coarse row that starts at it (the record before it must be readable).
    // size is the row height, or in the stacked layout the x of the pile whose top is y.
    // Returns 1 when the row went to the coarse painter or was drawn in entered order or as its
    // first item only, else 0. queryShale draws nothing and answers the shale value of the text
    // instead: the share in the single form, the number as written in the item form, -1 when the
    // text names no shale.
    int32_t PaintLithologyRow(gfx::Canvas& dc, const RECORD& record, int32_t size, int32_t y,
                              bool stacked, bool queryShale);
    // Draws the coarse row of the records from first on (5 at scale mode 3, 2 or 3 at mode 4)
    // from their averaged composition; the record before first is the one above the row.
    void PaintLithologyRowCoarse(gfx::Canvas& dc, const RECORD& first, int32_t size, int32_t y,
                                 bool stacked);
    // Rounds shares[first] to tens, then every later share that is not a multiple of ten, and
    // puts what the shares miss of (or exceed) 100 on the smallest (largest) later share. 1.
    static int RoundLithologyPercents(std::span<int32_t, lithology_kind::kCount> shares,
                                      LithologyKind first);

    // One kind of one row, left to right across the column (or down a stacked pile): on screen
    // and in screen images, and on paper.
    void DrawLithologyKind(gfx::Canvas& dc, LithologyKind kind, int32_t share, int32_t modifier,
                           int32_t size, int32_t y, int32_t fractured, bool stacked);
    void DrawLithologyKindPrinted(gfx::Canvas& dc, LithologyKind kind, int32_t share,
                                  int32_t modifier, int32_t size, int32_t y, int32_t fractured);
    // The widths of the printed kind painter's black pens for a printed cell I and row R.
    struct PrintedLithologyPens {
        int32_t pattern = 0;
        int32_t boundary = 0;
        int32_t heavy = 0;
    };
    static PrintedLithologyPens PrintedLithologyPenWidths(int32_t cell, int32_t printRowHeight,
                                                         int32_t rowHeight);

    // ---- Marks inside the cells, over the rock patterns, with the caller's pen and brush unless
    // they bring their own.
    // Accessory symbol 1 to 15 in a cell of width w at (x, y); other numbers draw nothing.
    void DrawAccessorySymbol(gfx::Canvas& dc, int32_t symbol, int32_t x, int32_t y, int32_t w);
    // The symbol of modifier 1 to 9, or 46 for the wash symbol; other values draw nothing.
    void DrawModifierSymbol(gfx::Canvas& dc, int32_t modifier, int32_t x, int32_t y, bool stacked);
    // The red diamond of a fractured rock, for mark 1 only; on paper s is the cell size.
    void DrawFractureMark(gfx::Canvas& dc, int32_t x, int32_t y, int32_t mark, bool stacked);
    void DrawFractureMarkPrinted(gfx::Canvas& dc, int32_t s, int32_t x, int32_t y, int32_t mark);

    // ---- The heading strip above the log tracks and its legends.
    // Draws the heading: its box, the file and interval lines, the track titles, the legends,
    // the image block while a log image is composed and the remote-monitor line. In drilling
    // mode the screen shows the status panel in its place.
    void PaintLogHeading(gfx::Canvas& dc);
    // The title of the rate track for the scale mode and the rate options, in its stored case.
    std::string RateTrackTitle() const;
    // The key of the gas curves (and CO2 and temperature when their tracks are on); 1.
    int PaintCurveLegend(gfx::Canvas& dc);
    // The key of the lithology column: swatches of the rocks, the custom lithologies and the
    // accessories. The dc holds the objects it had before the heading; 1.
    int PaintLithologyLegend(gfx::Canvas& dc);
    // The small black symbol of legend code `code` at (x, y) with size unit s; codes without a
    // symbol draw nothing. While printing it draws the printed header's keys instead. 1.
    int DrawLegendSymbol(gfx::Canvas& dc, uint32_t code, int32_t x, int32_t y, int32_t s);
    // The printed header's key of type 1 to 37 with symbol unit w, one print row unit high; the
    // coloured shales and custom lithologies (27 to 35) follow the pattern flags of colour items
    // 44 to 52. Types without a key draw nothing. 1.
    int DrawLegendSymbolPrinted(gfx::Canvas& dc, uint32_t type, int32_t x, int32_t y, int32_t w);
    // The second header style's key of the same types: type 1 rises over the print width unit,
    // only site profile 2 slashes its anhydrite, and types from 26 on draw nothing. 1.
    int DrawLegendSymbolAlt(gfx::Canvas& dc, uint32_t type, int32_t x, int32_t y, int32_t w);
    gfx::Rect headingRect;                // the heading box as last painted

    // ---- E-log lithology.
    // The lithology text (one item of 100 %) that the gamma, porosity and PE values of the curve
    // record of the record's depth read as under the windows of elogLithologySetup; "100bl" when
    // no window takes them. The record is not read and not changed.
    std::string InterpretElogLithology(const RECORD& record, const CURVERECORD& curve);
    // The windows the interpretation reads: all zero until a well is opened, then the well's
    // stored block, replaced by the setup dialog's SAVE.
    ELOGLITHSETUP elogLithologySetup{};
    // Raised by a custom lithology track drawn from the e-log curves around its rows.
    bool elogLithologyOn = false;

    // ---- Row state, kept from row to row while a page is painted from the top.
    static constexpr int kRowCells = 10;
    int32_t lithRowShare = 0;             // shares drawn so far in the row; the row closes at 100
    std::array<LithologyKind, kRowCells> lithRowKinds{};     // the kind drawn in each cell
    std::array<LithologyKind, kRowCells> lithPrevRowKinds{}; // the same for the row above
    LithologyKind lithNextKind = 0;       // the kind drawn after the current one in the row
    int32_t lithX = 0;                    // x of the next cell of the row
    int32_t lithCellIndex = 0;            // index of the next cell of the row
    gfx::Pen lithPen{gfx::PenStyle::Solid, 1, gfx::kBlack}; // every pattern line
    // The row counter value a blank was last drawn for: a row drawn again draws its blank once.
    std::optional<int32_t> lithBlankCounter;

    // The printed kind painter's own row state, so that a printout leaves lithX alone.
    int32_t lithPrintX = 0;               // x of the next printed cell
    bool lithPrintSeparatorArmed = true;  // the next printed kind gets its separator line
    std::optional<int32_t> lithPrintBlankRow; // the printed row a blank was last drawn for

    // Set by the custom-track painter around the rows of a custom lithology track.
    int32_t customLithologyTrackX = 0;    // the track's left x; 0 outside such a track
    int32_t customLithologyCellWidth = 0; // its block width
    int32_t customLithologyFirstItemOnly = 0; // 1: each text's first item only, drawn as 100 %
};
