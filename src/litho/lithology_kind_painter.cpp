// One kind of one row of the lithology column on screen: its fill, the symbols of its cells, the
// modifier symbols and fracture marks, the boundary line towards the row above and the separator
// towards the next kind. Every kind is drawn from its pattern entry by the one walk below.
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <span>

#include "litho/LithologyColours.h"
#include "litho/LithologyKindFills.h"
#include "litho/LithologyPatterns.h"
#include "paint/LogRenderer.h"
#include "platform/gfx/Canvas.h"

namespace {

using namespace litho_pattern;
namespace kind = lithology_kind;
using namespace lithology_colour;

// Shares are percentages: 10 makes one cell, and a row is complete once its shares reach 100.
constexpr int32_t kFullRow = 100;
constexpr int32_t kWideCustomTracks = 600;

// What a call draws: everything, the zoom image's fills and lines only, or nothing at all (a
// blank already drawn for this row counter value, the sixth custom lithology under preset A).
enum class Drawing { Full, FillsAndLines, Nothing };

// Where a modifier set puts its symbol in cell c; nothing when c is not one of its cells.
std::optional<gfx::Point> ModifierPoint(ModifierCells set, int32_t c, bool odd, int32_t x,
                                        int32_t y)
{
    // Even rows use cells 2 and 7, odd rows 0, 4 and 8, so the symbols of neighbouring rows do not
    // line up.
    const bool m1Cells = odd ? (c == 0 || c == 4 || c == 8) : (c == 2 || c == 7);
    switch (set) {
    case ModifierCells::None: return std::nullopt;
    case ModifierCells::M1:
        return m1Cells ? std::optional(gfx::Point{odd ? x + 1 : x, y}) : std::nullopt;
    case ModifierCells::M1Plus:
        // Same cells as M1, but moved one pixel right on both row parities instead of on odd rows
        // only.
        return m1Cells ? std::optional(gfx::Point{x + 1, y}) : std::nullopt;
    case ModifierCells::M2:
        if (odd ? (c == 1 || c == 5 || c == 9) : (c == 3 || c == 7))
            return gfx::Point{x, y};
        return std::nullopt;
    case ModifierCells::M3:
        // The cells of M2 with the parities swapped: what M2 uses on odd rows, M3 uses on even
        // ones.
        if (odd ? (c == 3 || c == 7) : (c == 1 || c == 5 || c == 9))
            return gfx::Point{odd ? x + 1 : x, y};
        return std::nullopt;
    case ModifierCells::M4:
    case ModifierCells::M4c:
        // M4 and M4c share their cells and the 3 px shift to the left; only M4 is also raised by 3
        // px.
        if (odd ? (c == 0 || c == 4 || c == 9) : (c == 2 || c == 7))
            return gfx::Point{x - 3, set == ModifierCells::M4 ? y - 3 : y};
        return std::nullopt;
    }
    return std::nullopt;
}

// Draws one kind and is then thrown away. What must last from kind to kind lives in the renderer:
// the x position, the cell index, the share used so far and the kinds of this row and the one
// above. The kinds of a row must therefore be drawn in order, and their shares must reach 100 for
// EndKind to close the row.
class KindWalk {
public:
    // The size argument has two meanings: in the column it is the row height, in a pile it is the
    // x where the pile stands, and the height then comes from the renderer.
    KindWalk(LogRenderer& w, gfx::Canvas& dc, LithologyKind k, int32_t share, int32_t modifier,
             int32_t size, int32_t y, int32_t fractured, bool stacked)
        : w_(w), dc_(dc), kind_(k), share_(share), modifier_(modifier), y_(y),
          fractured_(fractured), stacked_(stacked), odd_((w.rowsDrawn & 1) != 0),
          rowHeight_(stacked ? w.rowHeight : size), pileX_(size)
    {
        const bool custom = IsCustomLithology(k);
        pattern_ = custom ? CustomKindPattern(SettingsItem(w, k))
                          : KindPatternOf(k, w.View().SiteProfile());
        // A wash symbol in the settings of a custom kind replaces the modifier that the caller
        // passed.
        if (custom && SettingsItem(w, k).washSymbol != 0)
            modifier_ = kWashModifier;
        // Only whole tens make cells: a share of 35 gives 3, a share under 10 gives none, and a
        // negative one is held at 0.
        cells_ = std::max(0, share / 10);
        cellSize_ = CellSize();
    }

    // The order matters: the fill goes first so that lines and symbols stay on top of it, and
    // EndKind comes last because it moves the renderer on to the next kind or row.
    void Draw()
    {
        const int32_t startX = w_.customLithologyTrackX > 0 ? w_.customLithologyTrackX
                                                            : w_.lithologyTrackX;
        if (stacked_)
            w_.lithX = pileX_;
        else
            w_.lithX = std::max(w_.lithX, startX);
        // A used share of zero means a new row, so position and cell index start again. This also
        // corrects the x left by EndKind, which does not consider a custom lithology track.
        if (w_.lithRowShare == 0) {
            w_.lithX = stacked_ ? pileX_ : startX;
            w_.lithCellIndex = 0;
        }
        // Call this once per kind: it marks a blank as drawn for this row, and a second call would
        // then answer Nothing.
        drawing_ = ChooseDrawing();
        // Kept because the renderer's index moves on during the walk, while the dashes need to
        // know where the kind began.
        firstCell_ = w_.lithCellIndex;

        // Only the pen and brush change; putting back just those keeps the row cheap.
        const gfx::Pen entryPen = dc_.CurrentPen();
        const gfx::Brush entryBrush = dc_.CurrentBrush();
        // SetRop2 returns the mode it replaces, so setting Copy and then setting the old mode back
        // reads the mode without changing it.
        const gfx::Rop2 rop = dc_.SetRop2(gfx::Rop2::Copy);
        dc_.SetRop2(rop);
        plainCopy_ = rop == gfx::Rop2::Copy;
        if (drawing_ != Drawing::Nothing)
            DrawFill();
        if (drawing_ == Drawing::Full)
            DrawTopLine();
        // The fill and the top line may have left another pen selected; the symbols and boundary
        // lines start from the lithology pen.
        dc_.SetPen(w_.lithPen);
        const int32_t walked = WalkedCells();
        int32_t y = y_;
        // The walk runs even when nothing is drawn, because it moves the position on and records
        // the kinds that the row below compares with.
        for (int32_t z = 0; z < walked; ++z) {
            DrawCell(z, y);
            ++w_.lithCellIndex;
            // A pile grows downwards at a fixed x, the column grows to the right at a fixed y.
            if (stacked_)
                y += pattern_.step == Step::HalfStep ? cellSize_ / 2 : cellSize_;
            else
                w_.lithX += cellSize_;
        }
        // After the walk lithX is just past the last cell, so this carries the top line one cell
        // into the next kind.
        if (drawing_ == Drawing::Full && pattern_.topLine == TopLine::WithNextCell && !stacked_)
            Line(w_.lithX, y_, w_.lithX + cellSize_, y_);
        // Restored before EndKind, so the separator is drawn with the caller's pen and not the
        // lithology pen.
        dc_.SetPen(entryPen);
        dc_.SetBrush(entryBrush);
        EndKind();
    }

private:
    int32_t CellSize() const
    {
        const bool customTrack = w_.customLithologyTrackX > 0;
        if (!stacked_)
            return customTrack ? w_.customLithologyCellWidth : w_.lithCellWidth;
        if (w_.customLithologyFirstItemOnly != 0)
            return w_.customLithologyCellWidth;
        if (!w_.Options().customTracksOn)
            return w_.charWidth;
        // With a character width of 8, a custom track 600 wide gives cells of 9 px and a wider one
        // gives 10.
        return w_.charWidth + (w_.View().CustomTracks().width > kWideCustomTracks ? 2 : 1);
    }

    int32_t WidthFactor() const { return w_.Request().pileWidthFactor; }

    // Keeps symbols and fill of a pile equally tall in most steps. A share of 40 with 8 px cells
    // fills 16 px: half steps walk 4 cells of 4 px, the halved walk 2 cells of 8 px. A full step
    // walks all 4 cells at full height. Halving rounds down, so a single cell would vanish without
    // the exception for Step::Halving.
    int32_t WalkedCells() const
    {
        if (!stacked_ || pattern_.step == Step::HalfStep || pattern_.step == Step::FullStep)
            return cells_;
        if (pattern_.step == Step::Halving && cells_ == 1)
            return 1;
        return cells_ / 2;
    }

    Drawing ChooseDrawing()
    {
        if (kind_ == kind::kCustom6 && w_.operatorPresetA)
            return Drawing::Nothing;
        if (pattern_.fill == Fill::Blank) {
            // The zoom image returns before the counter is touched, so it does not use up the
            // row's one blank.
            if (w_.zoomRender)
                return Drawing::FillsAndLines;
            // A second blank under the same row counter draws nothing, but it still takes up its
            // cells and its share.
            if (w_.lithBlankCounter == w_.rowsDrawn)
                return Drawing::Nothing;
            w_.lithBlankCounter = w_.rowsDrawn;
            return Drawing::FillsAndLines;
        }
        return w_.zoomRender ? Drawing::FillsAndLines : Drawing::Full;
    }

    void DrawFill()
    {
        const int32_t x = w_.lithX;
        // The width follows the exact share and not the whole cells: 35 percent at 8 px gives 28
        // px, although only 3 cells, or 24 px, are walked.
        const int32_t shareWidth = share_ * cellSize_ / 10;
        if (pattern_.fill == Fill::None)
            return;
        if (pattern_.fill == Fill::Blank) {
            if (w_.zoomRender)
                return;
            // The blank has no outline and takes whatever brush the caller has selected.
            dc_.SetPen(gfx::Pen::Null());
            if (stacked_)
                dc_.Rectangle({x, y_, x + cellSize_ * WidthFactor(), y_ + shareWidth / 2});
            else
                dc_.Rectangle({x + 1, y_, x + shareWidth, y_ + rowHeight_ + 1});
            return;
        }
        const FillColours colours = ColoursOf(w_, pattern_.fill, kind_);
        dc_.SetPen(pattern_.fill == Fill::Coal ? w_.lithPen
                                               : gfx::Pen{gfx::PenStyle::Solid, 1, colours.outline});
        dc_.SetBrush(gfx::Brush::Solid(colours.inside));
        // Piles return here, ahead of the monochrome test, so their fills are drawn in black and
        // white too.
        if (stacked_) {
            const int32_t taller = pattern_.tallerStackedFill ? 1 : 0;
            dc_.Rectangle({x, y_, x + cellSize_ * WidthFactor(), y_ + shareWidth / 2 + taller});
            return;
        }
        const bool keptInBlackAndWhite = pattern_.fill == Fill::Anhydrite ||
                                         pattern_.fill == Fill::Salt ||
                                         pattern_.fill == Fill::Coal;
        // In black and white the column leaves out the fill except for anhydrite, salt and coal.
        // The pen and brush set above are put back by Draw.
        if (w_.Request().monochrome && !keptInBlackAndWhite)
            return;
        // Coal covers whole cells from the very edge; the other fills start one pixel in and run
        // to the exact share.
        if (pattern_.fill == Fill::Coal)
            dc_.Rectangle({x, y_, x + cells_ * cellSize_, y_ + rowHeight_});
        else
            dc_.Rectangle({x + 1, y_, x + shareWidth, y_ + rowHeight_});
    }

    void DrawTopLine()
    {
        if (stacked_ || pattern_.topLine == TopLine::None)
            return;
        dc_.SetPen(w_.lithPen);
        // WithNextCell stops at the last whole cell here, because Draw adds the cell after it once
        // the walk is done.
        const int32_t length = pattern_.topLine == TopLine::WithNextCell ? cells_ * cellSize_
                                                                         : share_ * cellSize_ / 10;
        Line(w_.lithX, y_, w_.lithX + length, y_);
    }

    // Symbols, modifier and fracture mark belong to the full drawing only, while the boundary
    // lines are drawn in the zoom image as well.
    void DrawCell(int32_t z, int32_t y)
    {
        const int32_t c = w_.lithCellIndex;
        const int32_t x = w_.lithX;
        if (drawing_ == Drawing::Full) {
            // A kind of exactly one cell may miss the cells of its pattern; symbols flagged single
            // are then drawn anyway, so that the kind can still be recognised.
            const bool single = share_ == 10;
            for (const Symbol& symbol : {pattern_.symbol, pattern_.secondSymbol}) {
                if (symbol.glyph == Glyph::None)
                    continue;
                if (InCells(symbol.cells, c, z, odd_) || (symbol.single && single))
                    DrawGlyph(symbol, c, z, x, y);
            }
            // DrawTopLine skips piles, so there each cell brings its own line.
            if (stacked_ && pattern_.topLine == TopLine::WithNextCell)
                Line(x, y, x + cellSize_, y);
            DrawModifier(c, x, y);
            DrawFracture(z, x, y);
        }
        // Guards the arrays of row kinds below; a cell beyond them has its symbols but is neither
        // recorded nor compared.
        if (c < 0 || c >= LithoPainter::kRowCells)
            return;
        const std::size_t cell = static_cast<std::size_t>(c);
        // Recorded before the early return, so that kinds drawn as nothing or without boundary
        // lines still count as the row above for the next one.
        w_.lithRowKinds[cell] = kind_;
        if (drawing_ == Drawing::Nothing || stacked_ || !pattern_.boundaryLines)
            return;
        const LithologyKind above = w_.lithPrevRowKinds[cell];
        // No line between equal kinds, nor under the kinds that the pattern excludes.
        if (above == kind_ || Contains(pattern_.noBoundaryBelow, above))
            return;
        const int32_t length = pattern_.boundaryLength > 0 ? pattern_.boundaryLength : cellSize_;
        Line(x, y, x + length, y);
        // The second line, one pixel lower, makes the boundary two pixels thick.
        Line(x, y + 1, x + length, y + 1);
    }

    void DrawModifier(int32_t c, int32_t x, int32_t y)
    {
        if (modifier_ == 0)
            return;
        if (const std::optional<gfx::Point> at = ModifierPoint(pattern_.modifier, c, odd_, x, y))
            w_.DrawModifierSymbol(dc_, modifier_, at->x, at->y, stacked_);
    }

    void DrawFracture(int32_t z, int32_t x, int32_t y)
    {
        if (!pattern_.fractureMarks || fractured_ == 0)
            return;
        // Counted in the kind's own cells: an odd row needs at least 4 cells for its mark, an even
        // row 2 for the first and 8 for the second. DrawFractureMark then applies its own shift
        // and right-hand limit.
        if (odd_ ? z == 3 : (z == 1 || z == 7))
            w_.DrawFractureMark(dc_, x + pattern_.markOffset, y, fractured_, stacked_);
    }

    void DrawGlyph(const Symbol& symbol, int32_t c, int32_t z, int32_t x, int32_t y)
    {
        const int32_t I = cellSize_;
        const int32_t R = rowHeight_;
        switch (symbol.glyph) {
        case Glyph::None: return;
        case Glyph::Diagonal: return Line(x, y + R, x + I, y);
        case Glyph::Check:
            return Polyline({{x + 1, y + 3}, {x + 3, y + R}, {x + I, y}});
        case Glyph::Cross: {
            // The transparent mode keeps the letter's background from covering the fill.
            const gfx::BkMode before = dc_.SetBkMode(gfx::BkMode::Transparent);
            dc_.TextOut(x + 1, y - 3, "x");
            dc_.SetBkMode(before);
            return;
        }
        case Glyph::LongDiagonal: return Line(x, y + R, x + I + 1, y - 1);
        case Glyph::Peak: return Polyline({{x, y + R}, {x + I / 2, y}, {x + I, y + R}});
        case Glyph::Vee: return Polyline({{x, y}, {x + I / 2, y + R}, {x + I, y}});
        case Glyph::Bar: return Line(x + 3, y, x + 3, y + R);
        case Glyph::MidBar: return Line(x + I / 2, y, x + I / 2, y + R);
        case Glyph::Edge: return Line(x, y, x, y + R);
        case Glyph::SandDot: return dc_.Ellipse({x + 3, y + 2, x + 6, y + 5});
        case Glyph::SmallDot: return dc_.Ellipse({x + 3, y, x + 6, y + 3});
        case Glyph::CementDot: return dc_.Ellipse({x + 2, y + 1, x + 6, y + 5});
        case Glyph::Ooid: return dc_.Ellipse({x, y + 2, x + 5, y + 6});
        case Glyph::Zigzag:
            return Polyline({{x + 1, y + 4}, {x + 2, y + 3}, {x + 3, y + 4}, {x + 4, y + 3},
                              {x + 5, y + 4}});
        case Glyph::Shell:
            return Polyline({{x + 4, y + 4}, {x + 7, y + 4}, {x + 6, y + 5}, {x + 4, y + 6},
                              {x + 2, y + 6}, {x + 1, y + 5}, {x, y + 4}, {x + 1, y + 1},
                              {x + 4, y + 1}, {x + 5, y + 3}, {x + 2, y + 4}});
        case Glyph::Fossil:
            return Polyline({{x + 3, y + 4}, {x + 6, y + 4}, {x + 5, y + 6}, {x + 3, y + 7},
                              {x + 2, y + 7}, {x + 1, y + 6}, {x, y + 4}, {x + 1, y + 2},
                              {x + 2, y + 2}, {x + 3, y + 1}, {x + 5, y}, {x + 3, y + 4}});
        case Glyph::Pebble:
            dc_.Ellipse({x, y + 1, x + 8, y + 8});
            dc_.Ellipse({x + 2, y + 3, x + 5, y + 6});
            return dc_.SetPixel(x + 5, y + 5, gfx::kBlack);
        case Glyph::GraniteMark:
            Line(x + 2, y + R - 2, x + I - 2, y + 1);
            return Line(x + I / 2, y + R / 2, x + I - 2, y + R - 2);
        case Glyph::Accessory: return w_.DrawAccessorySymbol(dc_, symbol.argument, x, y, I);
        case Glyph::FractureMark: return w_.DrawFractureMark(dc_, x, y, fractured_, stacked_);
        case Glyph::PatternBitmap:
            (void)w_.DrawLithologyBitmap(dc_, y, symbol.argument, x + 1);
            return;
        case Glyph::ShaleDashes:
        case Glyph::BentoniteDashes: return DrawDashes(symbol, c, x, y);
        case Glyph::Wash: return DrawWash(static_cast<WashLimit>(symbol.argument), z, x, y);
        case Glyph::HeavyDash: {
            // A 3 px pen does not qualify for the strip in Line, so this dash is drawn as a real
            // line.
            const gfx::Pen before = dc_.SetPen({gfx::PenStyle::Solid, 3, gfx::kBlack});
            Line(x, y, x + 8, y);
            dc_.SetPen(before);
            return;
        }
        case Glyph::PlusSigns: return DrawPlusSign(z, x, y);
        }
    }

    // One line per row at mid height: from the left edge to the middle of the kind's last cell
    // on odd rows, from the middle of its first cell on even rows.
    void DrawDashes(const Symbol& symbol, int32_t c, int32_t x, int32_t y)
    {
        const bool bentonite = symbol.glyph == Glyph::BentoniteDashes;
        const int32_t I = cellSize_;
        const int32_t m = y + rowHeight_ / 2;
        const int32_t f = firstCell_;
        // One past the kind's last cell. For 3 cells from index 2, f is 2 and g is 5: an odd
        // column row draws cells 2 and 3 whole and the left half of 4, an even one the right half
        // of 2 and then 3 and 4 whole.
        const int32_t g = f + cells_;
        // Widths of 0 and 1 keep the current pen; either way the closing SetPen puts back the pen
        // found here.
        const gfx::Pen before =
            symbol.argument > 1 ? dc_.SetPen({gfx::PenStyle::Solid, symbol.argument, gfx::kBlack})
                                : dc_.CurrentPen();
        const auto wholeCell = [&] {
            if (bentonite)
                Polyline({{x, y + 3}, {x + 3, y + 3}, {x + I, y + 4}});
            else
                Line(x, m, x + I, m);
        };
        if (odd_) {
            if ((!stacked_ || bentonite) && c >= f && c < g - 1)
                wholeCell();
            else if (c >= g - 2)
                Line(x, m, x + I / 2, m);
        } else if (c == f) {
            Line(x + I / 2, m, x + I, m);
        } else if (c > f) {
            wholeCell();
        }
        dc_.SetPen(before);
    }

    void DrawWash(WashLimit limit, int32_t z, int32_t x, int32_t y)
    {
        // The triangle takes every second cell of the kind, beginning with the first on even rows
        // and the second on odd rows.
        if (z % 2 != (odd_ ? 1 : 0))
            return;
        Polyline({{x + 2, y + 5}, {x + 3, y + 2}, {x + 5, y + 5}, {x + 2, y + 5}});
        const int32_t R = rowHeight_;
        // The block lies to the right of the triangle: with R = 10 it covers x + 8 to x + 13,
        // which is past an 8 px cell. The tests below therefore hold it back near the end of the
        // kind, the fluorescence track or the column.
        bool block = false;
        if (odd_)
            block = z < cells_ - 1;
        else if (limit == kWashAlways)
            block = true;
        else if (limit == kWashLeftOfFluorescence)
            block = x < w_.fluTrackX - 0.8 * R;
        else
            block = x < w_.lithologyTrackX + 9 * cellSize_;
        if (block)
            dc_.Rectangle({x + static_cast<int32_t>(0.8 * R), y + R / 2,
                           x + static_cast<int32_t>(1.3 * R), y + R});
    }

    // A plus sign in every third cell of the kind, shifted half a cell on odd rows.
    void DrawPlusSign(int32_t z, int32_t x, int32_t y)
    {
        if (z % 3 != 0)
            return;
        const int32_t I = cellSize_;
        const int32_t m = y + rowHeight_ / 2;
        // Even rows put the sign in the cell itself. Odd rows, with x = 100 and I = 8, get shifted
        // = 104, a level stroke from 112 to 120 and the upright at 116.
        if (!odd_) {
            Line(x, m, x + I, m);
            Line(x + I / 2, y, x + I / 2, y + rowHeight_);
            return;
        }
        const int32_t shifted = x + I / 2;
        // The level stroke ends two cells right of shifted, so this limit keeps it within ten
        // cells of the column's left edge.
        if (shifted >= w_.lithologyTrackX + 8 * I)
            return;
        Line(shifted + I, m, shifted + 2 * I, m);
        const int32_t vertical = shifted + static_cast<int32_t>(1.5 * I);
        Line(vertical, y, vertical, y + rowHeight_);
    }

    void EndKind()
    {
        // Depends on the row painter having set lithNextKind before this kind is drawn.
        const bool separatorArmed = !Contains(pattern_.noSeparatorBefore, w_.lithNextKind);
        w_.lithRowShare += share_;
        if (w_.lithRowShare < kFullRow) {
            if (separatorArmed && !stacked_ && drawing_ != Drawing::Nothing) {
                // Two upright lines, one on each side of the border, make the separator two pixels
                // thick. The kind that completes the row gets none.
                Line(w_.lithX - 1, y_, w_.lithX - 1, y_ + rowHeight_);
                Line(w_.lithX, y_, w_.lithX, y_ + rowHeight_);
            }
            return;
        }
        w_.lithRowShare = 0;
        w_.lithX = w_.lithologyTrackX;
        w_.lithCellIndex = 0;
        // The finished row becomes the row above for the next boundary test; copied any earlier,
        // the kinds still to come would be compared with their own row.
        w_.lithPrevRowKinds = w_.lithRowKinds;
    }

    void Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
    {
        // Level and upright lines of a plain one-pixel pen are the same pixels as a filled
        // strip, which costs far less than walking them pixel by pixel.
        const gfx::Pen& pen = dc_.CurrentPen();
        const bool thin = pen.style == gfx::PenStyle::Solid && pen.width <= 1;
        // A dashed or wide pen, a slanted line, a raster mode other than Copy or a line without
        // length takes the ordinary path, as the strip would not match it.
        if (plainCopy_ && thin && (y0 == y1 || x0 == x1) && (x0 != x1 || y0 != y1)) {
            // LineTo leaves out its end pixel, and the strip does the same in both directions:
            // from 2 to 6 it covers 2 to 5, from 6 to 2 it covers 3 to 6.
            const gfx::Rect strip = y0 == y1 ? gfx::Rect{std::min(x0, x1 + 1), y0, std::max(x0 + 1, x1), y0 + 1}
                                             : gfx::Rect{x0, std::min(y0, y1 + 1), x0 + 1, std::max(y0 + 1, y1)};
            if (!strip.IsEmpty())
                dc_.FillRect(strip, gfx::Brush::Solid(pen.color));
            // Leaves the current position where LineTo would have left it.
            dc_.MoveTo(x1, y1);
            return;
        }
        dc_.MoveTo(x0, y0);
        dc_.LineTo(x1, y1);
    }

    void Polyline(std::initializer_list<gfx::Point> points)
    {
        // The span only borrows the points, which live until the call that listed them ends.
        dc_.Polyline(std::span(points.begin(), points.size()));
    }

    LogRenderer& w_;
    gfx::Canvas& dc_;
    LithologyKind kind_;
    int32_t share_;
    int32_t modifier_;
    // Top of the row or pile; it stays fixed while Draw moves a copy down the pile.
    int32_t y_;
    int32_t fractured_;
    bool stacked_;
    bool odd_;
    int32_t rowHeight_;
    int32_t pileX_;
    KindPattern pattern_;
    int32_t cells_ = 0;
    int32_t cellSize_ = 0;
    int32_t firstCell_ = 0;
    Drawing drawing_ = Drawing::Full;
    bool plainCopy_ = false;
};

} // namespace

void LithoPainter::DrawLithologyKind(gfx::Canvas& dc, LithologyKind kind, int32_t share,
                                     int32_t modifier, int32_t size, int32_t y,
                                     int32_t fractured, bool stacked)
{
    // Built anew for each kind, so nothing but the renderer's own fields carries over to the next
    // call.
    KindWalk(renderer(), dc, kind, share, modifier, size, y, fractured, stacked).Draw();
}
