// The printed gas track's grid of a row or of a run of rows: paper has no grid bitmaps, so the
// printed gas painters draw the lines under their curves.
#include "paint/tracks/PrintedGasGrid.h"

#include "paint/LogRenderer.h"
#include "platform/gfx/Trunc.h"

namespace {

constexpr uint16_t kWideGasGridProfile = 16;
constexpr uint16_t kDoubledGasLinesProfile = 4;
constexpr uint16_t kDoubledTrackEdgesProfile = 64;
constexpr int32_t kElogSideGridLines = 21;
constexpr int32_t kWideGasGridLines = 41;

// Composition cells shrink to nine tenths under these profiles, unless the full composition cell
// option is on.
bool CompositionCellsNarrowed(uint16_t profile)
{
    return profile == 2 || profile == 91 || profile == 92;
}

// Leaves its pen selected; DrawPrintedGasTrackGrid puts the caller's pen back at the end.
void PrintedGasVertical(gfx::Canvas& dc, const gfx::Pen& pen, int32_t x, int32_t top,
                        int32_t height)
{
    dc.SetPen(pen);
    dc.MoveTo(x, top);
    dc.LineTo(x, top + height);
}

// Holds the arguments of one grid call by reference and lives no longer than that call. p_ and w_
// are the same painter, w_ being its const view. The one record given chooses the scale for the
// whole run, not row by row.
class PrintedGasGrid {
public:
    PrintedGasGrid(LogPainter& p, gfx::Canvas& dc, const RECORD& record, int32_t h,
                   bool composition, PrintedGasGridForm form)
        : p_(p), w_(p), dc_(dc), record_(record), h_(h), composition_(composition), form_(form)
    {
    }

    // Lays down the electric-log or logarithmic grid if one applies, then the top lines, the
    // linear verticals and last the side grid. The bounds it returns are the ones the curve
    // painters clamp to, so a change of grid width here also moves where curves are cut off.
    PrintedGasBounds Draw(int32_t y, int32_t gridRows)
    {
        const bool gasTrackOn = p_.SwitchOn(LogPainter::kSwitchGas);
        const bool emptyTrack = !gasTrackOn && p_.gasCellCount == 0;
        const bool run = form_ == PrintedGasGridForm::Run;
        const bool elogCurves = w_.View().ElogCurves() != nullptr && p_.gasSideCurveTracks;
        const bool percentMode = w_.View().Settings().chromatographPercent == 1;
        bool linearSkipped = false;
        // The two special grids exclude each other, and this one wins when both would apply. In
        // the Row form an empty track gets neither, except that side curve tracks with
        // electric-log curves still bring this one.
        if (elogCurves || (p_.gasElogGrid && (run || !emptyTrack))) {
            p_.DrawPrintedElogGrid(dc_, h_, y, gridRows);
            // The special grid replaces the linear verticals of the gas track. Composition cells
            // stand beside the description column instead, so they keep their own linear lines.
            linearSkipped = !composition_;
        } else if (gasTrackOn && (run || !emptyTrack) &&
                   (p_.Options().gasLogScale || percentMode)) {
            p_.DrawPrintedGasLogGrid(dc_, h_, y, gridRows);
            linearSkipped = !composition_;
        }

        PrintedGasBounds b = Bounds();
        // Curves must end where the special grid ends, not at the edge worked out from the linear
        // cells.
        if (linearSkipped)
            b.right = p_.printGasGridRight;
        // A run needs one line more than its rows to close the bottom: 3 rows give lines at y, y +
        // h, y + 2h and y + 3h. A single row draws only its top.
        const int32_t topLines = run ? gridRows + 1 : 1;
        for (int32_t row = 0; row < topLines; ++row)
            DrawTopLines(b, y + row * h_, emptyTrack);

        const bool deeper = record_.depth > w_.View().StartDepth();
        const int32_t height = h_ * gridRows;
        // The cell count test also protects DrawVerticals, which takes a remainder by
        // gasCellCount. A record at or above the start depth gets top lines but no linear
        // verticals.
        if (!linearSkipped && deeper && p_.gasCellCount > 0)
            DrawVerticals(b, y, height);
        if (p_.gasElogGrid && (deeper || !run))
            DrawElogSideGrid(y, height);
        return b;
    }

private:
    // Gives the cell width, the curve limits and the span in which labels may stand. The label
    // span is that of the gas track even for composition, and stops two row heights short of its
    // right edge.
    PrintedGasBounds Bounds() const
    {
        PrintedGasBounds b;
        b.labelLeft = p_.printGasTrackX;
        b.labelRight = p_.printGasTrackRight - 2 * h_;
        if (composition_) {
            b.cell = p_.printGasUnitWidth;
            // A unit width of 20 becomes a cell of 18. This has to come before left and right are
            // set, since both are built from the cell.
            if (CompositionCellsNarrowed(w_.View().SiteProfile()) && !p_.printFullCompositionCells)
                b.cell = Trunc(b.cell * 0.9);
            b.left = p_.printDescriptionX + b.cell;
            b.right = b.left + b.cell * p_.compositionCellCount;
            return b;
        }
        b.cell = p_.printGasUnitWidth;
        b.left = p_.printGasTrackX + 1;
        // The extra cells widen the area that curves may use, just as Lines counts them for the
        // grid.
        b.right = b.left + b.cell * (p_.gasCellCount + p_.gasExtraCellCount);
        return b;
    }

    // One line more than the cells, so that the last cell is closed on its right.
    int32_t Lines() const
    {
        return composition_ ? p_.compositionCellCount + 1
                            : p_.gasCellCount + p_.gasExtraCellCount + 1;
    }

    // Profile 16's piecewise scales 9 and 10 widen the linear grid to 41 lines.
    bool WideGrid() const
    {
        const uint16_t code = record_.gasScaleCode;
        return w_.View().SiteProfile() == kWideGasGridProfile && !p_.Options().gasLogScale &&
               (code == 9 || code == 10);
    }

    void DrawTopLines(const PrintedGasBounds& b, int32_t y, bool emptyTrack)
    {
        int32_t end = b.right;
        // The wide grid's lines end relative to the track's right edge, by row height: a height of
        // 40 goes 30 pixels past it, a height of 20 stops 6 pixels short.
        if (WideGrid() && !emptyTrack)
            end = p_.printGasTrackRight + (h_ > 30 ? Trunc(0.75 * h_) : -Trunc(0.3 * h_));
        dc_.SetPen(p_.printPens[LogPainter::kPrintGridPen]);
        dc_.MoveTo(b.left + 1, y);
        dc_.LineTo(end, y);
        // The side grid stands apart from the gas track, so it needs a horizontal line of its own
        // at the same y.
        if (!p_.gasElogGrid)
            return;
        dc_.MoveTo(p_.printElogGridX, y);
        dc_.LineTo(p_.printElogGridX + p_.elogGridCellCount * p_.printElogGridCellWidth, y);
    }

    void DrawVerticals(const PrintedGasBounds& b, int32_t y, int32_t height)
    {
        const gfx::Pen& grid = p_.printPens[LogPainter::kPrintGridPen];
        const gfx::Pen& heavy = p_.printPens[LogPainter::kPrintHeavyGridPen];
        const gfx::Pen& border = p_.printPens[LogPainter::kPrintBorderPen];
        // Lines stand nine tenths of a cell apart, with every tenth heavy. Cells of 10 pixels give
        // steps of 9, so the 41 lines span 360 pixels.
        if (WideGrid()) {
            int32_t x = b.left;
            int32_t last = x;
            for (int32_t i = 0; i < kWideGasGridLines; ++i) {
                PrintedGasVertical(dc_, i % 10 == 0 ? heavy : grid, x, y, height);
                last = x;
                // x is a whole number, so the fraction of a step is lost at each line and not
                // carried on; the grid's width depends on this.
                x = Trunc(x + 0.9 * b.cell);
            }
            // x has already moved on past the grid, so the border is placed from the last line
            // drawn.
            PrintedGasVertical(dc_, border, last + 1, y, height);
            return;
        }
        const int32_t lines = Lines();
        const uint16_t profile = w_.View().SiteProfile();
        int32_t x = b.left;
        int32_t last = x;
        for (int32_t i = 0; i < lines; ++i) {
            // The closing line stays light because the border goes right beside it. Ten cells give
            // 11 lines, heavy at 0 and 5.
            const bool heavyLine = i % 5 == 0 && i != lines - 1;
            PrintedGasVertical(dc_, heavyLine ? heavy : grid, x, y, height);
            const bool doubled = profile == kDoubledGasLinesProfile ||
                                 (profile == kDoubledTrackEdgesProfile && i % p_.gasCellCount == 0);
            if (doubled)
                PrintedGasVertical(dc_, heavyLine ? heavy : grid, x + 1, y, height);
            last = x;
            x += b.cell;
        }
        PrintedGasVertical(dc_, border, last + 1, y, height);
    }

    // Twenty-one lines bound 20 cells, with every fifth heavy except the last. The count is fixed
    // here, while the top lines take their length from elogGridCellCount.
    void DrawElogSideGrid(int32_t y, int32_t height)
    {
        const gfx::Pen& grid = p_.printPens[LogPainter::kPrintGridPen];
        const gfx::Pen& heavy = p_.printPens[LogPainter::kPrintHeavyGridPen];
        int32_t x = p_.printElogGridX;
        for (int32_t i = 0; i < kElogSideGridLines; ++i, x += p_.printElogGridCellWidth) {
            const bool heavyLine = i % 5 == 0 && i != kElogSideGridLines - 1;
            PrintedGasVertical(dc_, heavyLine ? heavy : grid, x, y, height);
        }
    }

    LogPainter& p_;
    const LogPainter& w_;
    gfx::Canvas& dc_;
    const RECORD& record_;
    int32_t h_;
    bool composition_;
    PrintedGasGridForm form_;
};

} // namespace

// Call this before drawing curves, since it paints the lines they lie on and returns the limits
// they need. The caller's pen is selected again on return.
PrintedGasBounds DrawPrintedGasTrackGrid(LogPainter& painter, gfx::Canvas& dc,
                                         const RECORD& record, int32_t h, int32_t y,
                                         int32_t gridRows, bool composition,
                                         PrintedGasGridForm form)
{
    const gfx::Pen before = dc.CurrentPen();
    const PrintedGasBounds bounds =
        PrintedGasGrid(painter, dc, record, h, composition, form).Draw(y, gridRows);
    dc.SetPen(before);
    return bounds;
}
