// The cut (CUT) column, and the custom tracks' porosity letters in the cut show colour.
#include <algorithm>

#include "paint/LogRenderer.h"
#include "paint/tracks/ShowRows.h"

void LogPainter::DrawCutTrack(gfx::Canvas& dc, const RECORD* first, int32_t h, int32_t lastRow,
                              int32_t y0, int customX, int customCell)
{
    // A customX of 0 means the regular column, so a custom track cannot start at position 0. The
    // regular column is skipped when it has no place in the layout.
    const bool custom = customX != 0;
    if (!custom && cutTrackX == 0)
        return;
    const bool coarse = Request().scaleMode == 3 || Request().scaleMode == 4;
    int32_t x = custom ? customX : cutTrackX;
    int32_t c = custom ? customCell : showCellWidth;

    dc.Save();
    if (Printing()) {
        x = printCutTrackX;
        c = printShowCellWidth;
        if (!custom) {
            // lastRow is an index that is itself drawn, hence the + 1: rows 0 to 9 of height 8
            // need 80 pixels of grid.
            const int32_t bottom = y0 + (lastRow + 1) * h;
            // One line more than there are columns, since both outer edges are drawn, and those
            // two use the heavy pen.
            for (int32_t j = 0; j <= cutColumnCount; ++j) {
                const bool edge = j == 0 || j == cutColumnCount;
                dc.SetPen(printPens[edge ? kPrintHeavyGridPen : kPrintGridPen]);
                dc.MoveTo(x + j * c, y0);
                dc.LineTo(x + j * c, bottom);
            }
            if (!numericCutCodes) {
                dc.SetPen(printPens[kPrintThinBorderPen]);
                dc.MoveTo(x + 2, y0);
                dc.LineTo(x + cutColumnCount * c - 2, y0);
            }
        }
    }
    // Pixels per percent across the whole column. Four cells of 10 give 0.4, so a code of 50 makes
    // a bar 20 wide. Dividing by 100.0 keeps the fraction.
    const double percentUnit = cutColumnCount * c / 100.0;
    const RECORD* record = first;
    for (int32_t row = 0, y = y0; row <= lastRow; ++row, y += h) {
        if (ShowRowOffScreen(*this, y) || ShowRowPastLog(*this, record->depth, coarse ? 10 : 0))
            break;
        uint16_t code = record->cutCode;
        // The colour is taken from the first record of the row, even when the code below becomes
        // the mean of a group.
        const gfx::Color colour = ShowColourOf(*this, record->cutColour);
        int32_t groupSize = 1;
        if (coarse)
            groupSize = CutCodeGroupMean(record, code);
        // Must come before the trace case, whose continue would otherwise leave the next row on
        // the same record.
        record += groupSize;
        dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1, colour});
        dc.SetBrush(gfx::Brush::Solid(colour));
        // A trace is a diagonal across one cell and not a bar. With numeric codes the same value
        // is the number 116, which falls outside 1 to 100 and draws nothing.
        if (code == 't' && !numericCutCodes) {
            dc.MoveTo(x, y + c);
            dc.LineTo(x + c, y);
            continue;
        }
        int32_t width = 0;
        if (!numericCutCodes)
            width = ShowLetterCells(code, true) * c;
        else if (code >= 1 && code <= 100)
            width = static_cast<int32_t>(code * percentUnit);
        // A rectangle of no width would still leave its outline on the column's edge.
        if (width > 0)
            dc.Rectangle(gfx::Rect{x, y, x + width, y + h});
    }
    dc.Restore();
}

void LogPainter::DrawShowColourTrack(gfx::Canvas& dc, const RECORD* first, int32_t h,
                                     int32_t lastRow, int32_t y0, int x, int cell)
{
    const bool coarse = Request().scaleMode == 3 || Request().scaleMode == 4;
    dc.Save();
    // The fill stays black for all rows; only the outline pen and the trace line take the row's
    // show colour. The bar's length comes from the porosity letter.
    dc.SetBrush(gfx::Brush::Solid(gfx::kBlack));
    const RECORD* record = first;
    for (int32_t row = 0, y = y0; row <= lastRow; ++row, y += h) {
        if (ShowRowOffScreen(*this, y) || ShowRowPastLog(*this, record->depth, coarse ? 10 : 0))
            break;
        uint16_t code = record->porosityCode;
        dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1, ShowColourOf(*this, record->cutColour)});
        int32_t groupSize = 1;
        if (coarse)
            groupSize = ShowCodeGroupMean(record, code);
        // Advanced before the trace case for the same reason as in DrawCutTrack: continue skips
        // the rest of the body.
        record += groupSize;
        if (code == 't') {
            dc.MoveTo(x, y + cell);
            dc.LineTo(x + cell, y);
            continue;
        }
        const int32_t width = ShowLetterCells(code, true) * cell;
        if (width > 0)
            dc.Rectangle(gfx::Rect{x, y, x + width, y + h});
    }
    dc.Restore();
}
