// One kind of one printed row of the lithology column: its fill (most kinds only in colour
// prints), the printed symbols of its cells sized from the printed cell and row, the modifier
// symbols and fracture marks, the boundary line towards the row above and the separator towards
// the next kind. Three black pens whose widths follow the printed cell draw it all.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <span>

#include "paint/LogRenderer.h"
#include "platform/gfx/Trunc.h"
#include "litho/LithologyColours.h"
#include "litho/LithologyKindFills.h"
#include "litho/PrintedLithologyPatterns.h"
#include "platform/gfx/Canvas.h"

namespace {

using namespace litho_pattern;
namespace kind = lithology_kind;

// Printers narrower than this row height draw with fixed pattern and boundary widths.
constexpr int32_t kNarrowPrintedRow = 30;
// A fixed length in device units that does not grow with the cell width.
constexpr int32_t kShortBoundaryLength = 6;

gfx::Pen PrintedBlackPen(int32_t width)
{
    return gfx::Pen{gfx::PenStyle::Solid, width, gfx::kBlack};
}

// Draws one kind of one printed row; an object serves a single Draw call. What must survive from
// kind to kind lives in the renderer: the next x, the cell index, the share drawn so far, and the
// kinds of this row and the one above. The kinds of a row must therefore be drawn one after
// another from left to right, each starting where the last one stopped. The constructor settles
// pattern, geometry and pens, Draw paints, and EndKind advances the row state.
class PrintedKindWalk {
public:
    PrintedKindWalk(LogRenderer& w, gfx::Canvas& dc, LithologyKind k, int32_t share,
                    int32_t modifier, int32_t rowHeight, int32_t y, int32_t fractured)
        : w_(w), dc_(dc), kind_(k), share_(share), modifier_(modifier), R_(rowHeight), y_(y),
          fractured_(fractured), odd_((w.Request().printRow & 1) != 0)
    {
        const bool custom = IsCustomLithology(k);
        pattern_ = custom ? PrintedCustomKindPattern(SettingsItem(w, k))
                          : PrintedKindPatternOf(k, w.View().SiteProfile());
        // The wash symbol of a custom lithology replaces the modifier that came with the record.
        if (custom && SettingsItem(w, k).washSymbol != 0)
            modifier_ = kWashModifier;
        const bool customTrack = w.customLithologyTrackX != 0;
        startX_ = customTrack ? w.customLithologyTrackX : w.printLithologyTrackX;
        I_ = customTrack ? w.customLithologyCellWidth : w.printLithCellWidth;
        m_ = y + R_ / 2;
        I3_ = I_ / 3;
        // Whole tens become cells and a negative share gives none. A share of 25 has two cells,
        // although its fill is two and a half cells wide.
        cells_ = std::max(0, share / 10);
        const auto widths = LithoPainter::PrintedLithologyPenWidths(I_, w.printRowHeight, R_);
        P_ = PrintedBlackPen(widths.pattern);
        B_ = PrintedBlackPen(widths.boundary);
        H_ = PrintedBlackPen(widths.heavy);
    }

    void Draw()
    {
        // A row share of zero means that a new row starts, so the position goes back to the left
        // edge. PaintRow clears the share before a row, and EndKind does so once the row is full.
        if (w_.lithRowShare == 0) {
            w_.lithPrintX = startX_;
            w_.lithCellIndex = 0;
        }
        const gfx::Pen entryPen = dc_.CurrentPen();
        const gfx::Brush entryBrush = dc_.CurrentBrush();
        dc_.SetPen(P_);
        if (pattern_.fill == PrintedFill::Blank)
            DrawBlank();
        else if (kind_ == kind::kCustom6 && w_.operatorPresetA)
            StepOver();
        else
            DrawKind();
        // The caller's pen and brush come back before the separator, for which EndKind selects and
        // returns a pen of its own.
        dc_.SetPen(entryPen);
        dc_.SetBrush(entryBrush);
        // Must come last: the separator is placed from the x that the drawing has advanced.
        EndKind();
    }

private:
    void DrawKind()
    {
        // The shared x moves on with each cell, so the kind's left edge is kept for the fill, the
        // top line and the dash.
        firstX_ = w_.lithPrintX;
        // The fill goes first, since it would cover symbols already drawn.
        DrawFill();
        // With penInHand the symbols use the pen the fill has left selected. If no fill was drawn,
        // that is still the pattern pen chosen in Draw.
        inHand_ = pattern_.penInHand ? dc_.CurrentPen() : P_;
        dc_.SetPen(inHand_);
        if (pattern_.topLine)
            Line(firstX_, y_, firstX_ + cells_ * I_, y_);
        DrawDash();
        // DrawCell reads the shared index and x, so both move on only after it.
        for (int32_t z = 0; z < cells_; ++z) {
            DrawCell(z);
            ++w_.lithCellIndex;
            w_.lithPrintX += I_;
        }
        drewSomething_ = true;
    }

    void DrawFill()
    {
        const bool drawn = pattern_.fill == PrintedFill::Always ||
                           (pattern_.fill == PrintedFill::InColour && w_.PrintInColour());
        if (!drawn)
            return;
        FillColours colours = ColoursOf(w_, pattern_.colours, kind_);
        // Volcanics have no colour of their own on paper: they print in the kind grey.
        if (kind_ == kind::kVolcanics)
            colours = {lithology_colour::ShaleGrey(w_), lithology_colour::ShaleGrey(w_)};
        // Coal is outlined with the pattern pen, the other fills with a one-unit pen in their own
        // outline colour.
        dc_.SetPen(pattern_.colours == Fill::Coal ? P_ : OutlinePen(colours.outline));
        dc_.SetBrush(gfx::Brush::Solid(colours.inside));
        // Multiplying before dividing keeps part cells: share 25 with a cell of 40 gives a width
        // of 100, where the cell count alone would give 80.
        dc_.Rectangle({firstX_, y_, firstX_ + share_ * I_ / 10, y_ + R_});
    }

    static gfx::Pen OutlinePen(gfx::Color colour)
    {
        return gfx::Pen{gfx::PenStyle::Solid, 1, colour};
    }

    // The shales' one line at mid height over the kind's cells: short of the right end on odd
    // rows, in from the left end on even rows.
    void DrawDash()
    {
        if (pattern_.dash == PrintedDash::None)
            return;
        const int32_t x0 = firstX_;
        const int32_t x1 = x0 + share_ * I_ / 10;
        // For share 30, a cell of 40 and a left edge of 200, the kind ends at 320 and the gap is
        // 30: odd rows draw 200 to 290, even rows 230 to 320. A one-cell kind leaves half a cell,
        // so that a visible dash remains.
        const int32_t d = share_ == 10 ? Trunc(0.5 * I_) : Trunc(0.75 * I_);
        dc_.SetPen(pattern_.dash == PrintedDash::Heavy ? H_ : P_);
        if (odd_)
            Line(x0, m_, x1 - d, m_);
        else
            Line(x0 + d, m_, x1, m_);
        dc_.SetPen(inHand_);
    }

    void DrawCell(int32_t z)
    {
        // Two positions are in play: c counts cells from the start of the row, z from the start of
        // this kind.
        const int32_t c = w_.lithCellIndex;
        const int32_t x = w_.lithPrintX;
        const bool single = share_ == 10;
        for (const PrintedSymbol& symbol : {pattern_.symbol, pattern_.secondSymbol}) {
            if (symbol.glyph == PrintedGlyph::None)
                continue;
            // The single flag lets a one-cell kind show its symbol even on rows whose cell
            // selection would pass it by.
            if (InCells(symbol.cells, c, z, odd_) || (symbol.single && single))
                DrawGlyph(symbol, z, x);
        }
        DrawModifier(c, x);
        DrawFracture(z, x);
        // Both row arrays hold kRowCells entries; a cell beyond them keeps its symbols but is
        // neither recorded nor given a boundary.
        if (c < 0 || c >= LithoPainter::kRowCells)
            return;
        const auto cell = static_cast<std::size_t>(c);
        w_.lithRowKinds[cell] = kind_;
        // The same cell of the row above decides the boundary: an equal kind continues without a
        // line, and so does one listed in noBoundaryBelow.
        const LithologyKind above = w_.lithPrevRowKinds[cell];
        if (above == kind_ || Contains(pattern_.noBoundaryBelow, above))
            return;
        DrawBoundary(x);
    }

    void DrawBoundary(int32_t x)
    {
        // A case that selects another pen puts the one in hand back, because the next cell's
        // symbols rely on it.
        switch (pattern_.boundary) {
        case PrintedBoundary::None: return;
        case PrintedBoundary::Boundary:
        case PrintedBoundary::ShortBoundary: {
            const int32_t length =
                pattern_.boundary == PrintedBoundary::ShortBoundary ? kShortBoundaryLength : I_;
            dc_.SetPen(B_);
            Line(x, y_, x + length, y_);
            dc_.SetPen(inHand_);
            return;
        }
        case PrintedBoundary::PatternLine:
            dc_.SetPen(P_);
            Line(x, y_, x + I_, y_);
            dc_.SetPen(inHand_);
            return;
        case PrintedBoundary::PatternDouble:
            dc_.SetPen(P_);
            DoubleLine(x);
            dc_.SetPen(inHand_);
            return;
        case PrintedBoundary::InHandDouble: return DoubleLine(x);
        }
    }

    void DoubleLine(int32_t x)
    {
        Line(x, y_, x + I_, y_);
        Line(x, y_ + 1, x + I_, y_ + 1);
    }

    // The cells are chosen by their place in the row, not in the kind, and differ between odd and
    // even rows, so the marks are staggered down the column. A kind that covers none of the chosen
    // cells gets no mark on that row: with M4, cells 5 and 6 are passed over on both.
    void DrawModifier(int32_t c, int32_t x)
    {
        if (modifier_ == 0)
            return;
        std::optional<gfx::Point> at;
        switch (pattern_.modifier) {
        case PrintedModifierCells::None: break;
        case PrintedModifierCells::M4:
            if (odd_ ? (c == 0 || c == 4 || c == 9) : (c == 2 || c == 7))
                at = gfx::Point{x - 3, y_ - 3};
            break;
        case PrintedModifierCells::Sandstone:
            if (odd_ ? (c == 1 || c == 5 || c == 9) : (c == 2 || c == 6))
                at = gfx::Point{x - 3, y_ - 3};
            break;
        case PrintedModifierCells::AnhydriteSilt:
            // The same cells as M4, but the mark stays at the cell's own corner instead of 3 units
            // up and left.
            if (odd_ ? (c == 0 || c == 4 || c == 9) : (c == 2 || c == 7))
                at = gfx::Point{odd_ ? x + 1 : x, y_};
            break;
        }
        if (!at)
            return;
        w_.DrawModifierSymbol(dc_, modifier_, at->x, at->y, false);
        dc_.SetPen(inHand_);
    }

    void DrawFracture(int32_t z, int32_t x)
    {
        if (!pattern_.fractureMarks || fractured_ == 0)
            return;
        // Counted within the kind: an odd row needs at least four cells for a mark, an even row
        // two. A kind of share 20 is thus marked on even rows only.
        if (odd_ ? z == 3 : (z == 1 || z == 7)) {
            w_.DrawFractureMarkPrinted(dc_, I_, x, y_, fractured_);
            dc_.SetPen(inHand_);
        }
    }

    // Draws one symbol relative to the cell's top left corner. A branch that selects another pen
    // must return to inHand_, since later symbols and cells draw with it.
    void DrawGlyph(const PrintedSymbol& symbol, int32_t z, int32_t x)
    {
        const int32_t I = I_;
        const int32_t R = R_;
        const int32_t y = y_;
        const int32_t m = m_;
        // The meaning of symbol.argument depends on the glyph: a shape variant for Ooid, a symbol
        // or bitmap selector for Accessory and PatternBitmap, a WashLimit for Wash.
        switch (symbol.glyph) {
        case PrintedGlyph::None: return;
        case PrintedGlyph::Diagonal: return Line(x, y + R, x + I, y);
        case PrintedGlyph::LongDiagonal: return Line(x, y + R, x + I + 1, y - 1);
        case PrintedGlyph::MidBar: return Line(x + I / 2, y, x + I / 2, y + R);
        case PrintedGlyph::Edge: return Line(x, y, x, y + R);
        case PrintedGlyph::Peak: return Polyline({{x, y + R}, {x + I / 2, y}, {x + I, y + R}});
        case PrintedGlyph::Vee: return Polyline({{x, y}, {x + I / 2, y + R}, {x + I, y}});
        case PrintedGlyph::Tick: return Polyline({{x + 1, m}, {x + I / 2, y + R}, {x + I, y}});
        case PrintedGlyph::Cross: {
            // Transparent, so that the letter's background does not blank out the fill behind it.
            const gfx::BkMode before = dc_.SetBkMode(gfx::BkMode::Transparent);
            dc_.TextOut(x + 1, y - 2, "x");
            dc_.SetBkMode(before);
            return;
        }
        case PrintedGlyph::SandDot: {
            const int32_t cx = x + I / 2;
            // A cell of 40 has a third of 13, which gives a radius of 6.
            const int32_t r = Trunc(0.5 * I3_);
            return dc_.Ellipse({cx - r, m - r, cx + r, m + r});
        }
        case PrintedGlyph::CementDot: {
            const int32_t cx = x + I / 2;
            const int32_t k = I3_ / 2;
            return dc_.Ellipse({cx - k, m - k, cx + k, m + k});
        }
        case PrintedGlyph::Ooid: {
            const bool shortened = symbol.argument == 1 && !odd_;
            const int32_t right = x + Trunc((shortened ? 0.75 : 0.65) * I);
            return dc_.Ellipse({x, y + Trunc(0.3 * R), right, y + Trunc(0.75 * R)});
        }
        case PrintedGlyph::Zigzag:
            // These offsets are fixed device units and do not scale with the cell.
            return Polyline({{x + 5, y + 15}, {x + 10, y + 12}, {x + 15, y + 15},
                             {x + 20, y + 12}, {x + 27, y + 13}});
        case PrintedGlyph::Fossil: return DrawFossil(x);
        case PrintedGlyph::Pebble: return DrawPebble(x);
        case PrintedGlyph::GraniteMark:
            Line(x + 10, y + 10, x + 15, y + 15);
            return Line(x, y + 15, x + 15, y);
        case PrintedGlyph::SquareOrDot:
            if (odd_)
                return dc_.Rectangle({x + 10, y + 10, x + 15, y + 15});
            return dc_.Ellipse({x + 10, y + 10, x + 15, y + 15});
        case PrintedGlyph::FractureMark:
            w_.DrawFractureMarkPrinted(dc_, I, x, y, fractured_);
            dc_.SetPen(inHand_);
            return;
        case PrintedGlyph::Accessory:
            return w_.DrawAccessorySymbol(dc_, symbol.argument, x, y, I);
        case PrintedGlyph::PatternBitmap:
            (void)w_.DrawLithologyBitmap(dc_, y, symbol.argument, x);
            return;
        case PrintedGlyph::Wash: return DrawWash(static_cast<WashLimit>(symbol.argument), z, x);
        case PrintedGlyph::BentoniteWave: return DrawBentoniteWave(x);
        case PrintedGlyph::CoalLines:
            // One vertical line per unit of width turns the cell solid with the pen in hand,
            // without needing a brush.
            for (int32_t i = 0; i < I; ++i)
                Line(x + i, y, x + i, y + R);
            return;
        case PrintedGlyph::PlusSign: {
            // The printed lithology cell, also inside a custom track of another cell width.
            const int32_t cell = w_.printLithCellWidth;
            Line(x, m, x + cell, m);
            const int32_t mid = x + Trunc(0.5 * cell);
            return Line(mid, y, mid, y + R);
        }
        case PrintedGlyph::HeavyLine:
            dc_.SetPen(H_);
            // The line runs half a cell past its own: 60 units for a cell of 40.
            Line(x, m, x + Trunc(1.5 * I), m);
            dc_.SetPen(inHand_);
            return;
        }
    }

    void DrawFossil(int32_t x)
    {
        // Fractions of the cell width, used for both directions, so the shape keeps its
        // proportions at any row height. Values above 1 reach into the next cell. The last point
        // lies almost on the first and closes the outline.
        static constexpr std::array<std::array<double, 2>, 11> kOutline{{{0.55, 0.67},
                                                                        {1.11, 0.67},
                                                                        {1, 0.945},
                                                                        {0.725, 1.11},
                                                                        {0.33, 1.11},
                                                                        {0.17, 1},
                                                                        {0, 0.66},
                                                                        {0.112, 0.445},
                                                                        {0.39, 0.225},
                                                                        {0.66, 0.225},
                                                                        {0.55, 0.66}}};
        std::array<gfx::Point, kOutline.size()> points{};
        for (std::size_t i = 0; i < kOutline.size(); ++i)
            points[i] = {Trunc(x + kOutline[i][0] * I_), Trunc(y_ + kOutline[i][1] * I_)};
        // The fossil has its own pen, so the one in hand must be selected again afterwards.
        dc_.SetPen(w_.printShowPen);
        dc_.Polyline(points);
        dc_.SetPen(inHand_);
    }

    void DrawPebble(int32_t x)
    {
        const int32_t I = I_;
        const int32_t y = y_;
        // The rounded outline ends 0.3 of a cell inside the next one.
        dc_.RoundRect({Trunc(x + 0.3 * I), Trunc(y + 0.3 * I), Trunc(x + 1.3 * I),
                       Trunc(y + 1.3 * I)},
                      Trunc(0.7 * I), Trunc(0.7 * I));
        const int32_t cx = Trunc(x + 0.5 * I);
        // The inner ellipse is wider on odd rows: with a cell of 40 at x 100 it spans 113 to 126,
        // on even rows 114 to 125.
        const double f = odd_ ? 0.5 : 0.4;
        const int32_t half = Trunc(0.5 * I3_);
        dc_.Ellipse({Trunc(cx - f * I3_), m_ - half, Trunc(cx + f * I3_), m_ + half});
        dc_.Ellipse({cx + I3_, m_ + I3_, cx + 2 * I3_, m_ + 2 * I3_});
    }

    // The wave takes its phase from the cell's parity and reaches into the next cell while that
    // stays left of the FLU column.
    void DrawBentoniteWave(int32_t x)
    {
        const int32_t I = I_;
        const int32_t y = y_;
        // The tail ends at x + 1.5 cells, so this keeps that end left of the FLU column. With the
        // column at 500 and a cell of 40, a cell at 400 reaches on to 460, while one at 440 stops
        // at its right edge.
        const bool reachesOn = x < w_.printFluTrackX - 1.5 * I;
        const int32_t low = Trunc(y + 0.6 * I);
        const int32_t high = Trunc(y + 0.4 * I);
        const int32_t half = Trunc(x + 0.5 * I);
        const int32_t beyond = Trunc(x + 1.5 * I);
        // Neighbouring cells join into one wave. With cells of 40, an even cell at 200 falls from
        // 220 to 240 and stays low to 260; the odd cell at 240 is low to 260, rises to 280 and
        // stays high to 300, where the next even cell begins.
        if (w_.lithCellIndex % 2 == 1) {
            if (reachesOn)
                return Polyline({{x, low}, {half, low}, {x + I, high}, {beyond, high}});
            return Polyline({{x, low}, {half, low}, {x + I, high}});
        }
        dc_.MoveTo(half, high);
        dc_.LineTo(x + I, low);
        if (reachesOn)
            dc_.LineTo(beyond, low);
    }

    void DrawWash(WashLimit limit, int32_t z, int32_t x)
    {
        // Odd rows use the kind's odd cells and even rows its even ones, so the symbols alternate
        // from row to row.
        if (z % 2 != (odd_ ? 1 : 0))
            return;
        const int32_t I = I_;
        const int32_t y = y_;
        const int32_t base = Trunc(y + 0.5 * I);
        Polyline({{Trunc(x + 0.25 * I), base},
                  {Trunc(x + 0.5 * I), y},
                  {Trunc(x + 0.75 * I), base},
                  {Trunc(x + 0.25 * I), base}});
        bool block = false;
        // The block reaches 0.3 of a cell into the next one, so odd rows leave it out of the
        // kind's last cell. Even rows test only the block's left edge against the FLU column, and
        // only where the pattern asks for that limit.
        if (odd_)
            block = z < cells_ - 1;
        else if (limit == kWashLeftOfFluorescence)
            block = x < w_.printFluTrackX - 0.8 * I;
        else
            block = true;
        if (block)
            dc_.Rectangle({Trunc(x + 0.8 * I), base, Trunc(x + 1.3 * I), y + I});
    }

    // A blank draws its double boundary line once per printed row, but always steps over its
    // cells so that the kinds after it stand in their own cells.
    void DrawBlank()
    {
        // The renderer remembers the last printed row in which a blank was drawn; a second blank
        // in that row moves the position but draws and records nothing.
        const bool repeated = w_.lithPrintBlankRow == w_.Request().printRow;
        for (int32_t z = 0; z < cells_; ++z) {
            const int32_t c = w_.lithCellIndex;
            if (!repeated && c >= 0 && c < LithoPainter::kRowCells) {
                const auto cell = static_cast<std::size_t>(c);
                w_.lithRowKinds[cell] = kind_;
                if (w_.lithPrevRowKinds[cell] != kind_)
                    DoubleLine(w_.lithPrintX);
            }
            // The index stops at the last cell, so a long blank cannot push it past the row
            // arrays.
            w_.lithCellIndex = std::min(c + 1, LithoPainter::kRowCells - 1);
            w_.lithPrintX += I_;
        }
        if (repeated)
            return;
        // Set after the loop, so that all cells of this first blank are still drawn.
        w_.lithPrintBlankRow = w_.Request().printRow;
        drewSomething_ = true;
    }

    // Moves past the kind's cells without drawing or recording them. drewSomething_ stays false,
    // so no separator follows.
    void StepOver()
    {
        w_.lithCellIndex += cells_;
        w_.lithPrintX += cells_ * I_;
    }

    void EndKind()
    {
        // Relies on lithNextKind, which the row painter sets before it draws a kind. The separator
        // is disarmed for this kind alone and armed again below.
        if (Contains(pattern_.noSeparatorBefore, w_.lithNextKind))
            w_.lithPrintSeparatorArmed = false;
        w_.lithRowShare += share_;
        // With shares of 60 and 40, the first leaves the row open and gets a separator 2 units
        // left of the next kind; the second fills the row, so it gets none.
        if (w_.lithRowShare < kFullShare) {
            if (w_.lithPrintSeparatorArmed && drewSomething_) {
                const gfx::Pen before = dc_.SetPen(B_);
                Line(w_.lithPrintX - 2, y_, w_.lithPrintX - 2, y_ + R_);
                dc_.SetPen(before);
            }
        } else {
            // A full row resets the position and becomes the row above for the next one, so the
            // next kind starts again at the left edge.
            w_.lithRowShare = 0;
            w_.lithPrintX = startX_;
            w_.lithCellIndex = 0;
            w_.lithPrevRowKinds = w_.lithRowKinds;
        }
        w_.lithPrintSeparatorArmed = true;
    }

    void Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
    {
        dc_.MoveTo(x0, y0);
        dc_.LineTo(x1, y1);
    }

    void Polyline(std::initializer_list<gfx::Point> points)
    {
        dc_.Polyline(std::span(points.begin(), points.size()));
    }

    LogRenderer& w_;
    gfx::Canvas& dc_;
    LithologyKind kind_;
    int32_t share_;
    int32_t modifier_;
    // The row height handed in by the caller; only the heavy pen follows it, while the narrow test
    // uses the renderer's printRowHeight.
    int32_t R_;
    int32_t y_;
    int32_t fractured_;
    bool odd_;
    PrintedKindPattern pattern_;
    int32_t startX_ = 0;
    int32_t I_ = 0;
    int32_t I3_ = 0;
    int32_t m_ = 0;
    int32_t cells_ = 0;
    int32_t firstX_ = 0;
    gfx::Pen P_;
    gfx::Pen B_;
    gfx::Pen H_;
    // The pen that cell symbols expect to find selected; set in DrawKind before the first line is
    // drawn.
    gfx::Pen inHand_;
    // Stays false for a kind that was stepped over or a repeated blank, which suppresses its
    // separator.
    bool drewSomething_ = false;
};

} // namespace

// Below a print row height of 30 the pattern and boundary pens are fixed at 3 and 4, while the
// heavy pen still follows the row. Otherwise a cell of 42 and a row of 52 give 6, 8 and 10, with
// fractions dropped.
LithoPainter::PrintedLithologyPens LithoPainter::PrintedLithologyPenWidths(
    int32_t cell, int32_t printRowHeight, int32_t rowHeight)
{
    const bool narrow = printRowHeight < kNarrowPrintedRow;
    return {narrow ? 3 : Trunc(0.15 * cell), narrow ? 4 : Trunc(0.2 * cell),
            Trunc(0.2 * rowHeight)};
}

void LithoPainter::DrawLithologyKindPrinted(gfx::Canvas& dc, LithologyKind kind, int32_t share,
                                            int32_t modifier, int32_t size, int32_t y,
                                            int32_t fractured)
{
    // The size argument is the row height here. The walk lasts for this call only; the position
    // within the row carries over in the renderer.
    PrintedKindWalk(renderer(), dc, kind, share, modifier, size, y, fractured).Draw();
}
