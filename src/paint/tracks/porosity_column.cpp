// The porosity (POR) column: a tick or one to three black cells against the lithology column.
#include "paint/LogRenderer.h"
#include "paint/tracks/ShowRows.h"

namespace {

// Profile 16 draws the column left-aligned in its own track.
constexpr uint16_t kLeftAlignedProfile = 16;

// For these profiles porosityCode is a number that sets a bar's length; for the others it is a
// letter code that stands for a count of cells.
bool NumericPorosityProfile(uint16_t profile) { return profile == 8 || profile == 31; }

} // namespace

void LogPainter::DrawPorosityTrack(gfx::Canvas& dc, const RECORD* first, int32_t h,
                                   int32_t lastRow, int32_t y0)
{
    DrawPorosityColumn(dc, first, h, lastRow, y0);
}

// Bars either grow right from the column's own left edge or grow left from the lithology track, by
// profile. The numeric profiles are handed to DrawPorosityTrackNumeric before any pen or brush
// changes.
void LogPainter::DrawPorosityColumn(gfx::Canvas& dc, const RECORD* first, int32_t h,
                                    int32_t lastRow, int32_t y0)
{
    // The screen position decides this for printing too, so a zero porTrackX also leaves the
    // column off paper.
    if (porTrackX == 0)
        return;
    if (NumericPorosityProfile(View().SiteProfile())) {
        DrawPorosityTrackNumeric(dc, first, h, lastRow, y0);
        return;
    }
    const bool leftAligned = View().SiteProfile() == kLeftAlignedProfile;
    const bool coarse = Request().scaleMode == 3 || Request().scaleMode == 4;
    int32_t x = leftAligned ? porTrackX : lithologyTrackX;
    // On screen, cells set against the lithology track are two pixels narrower; on paper both
    // alignments take the full print cell width.
    int32_t c = leftAligned ? showCellWidth : showCellWidth - 2;

    dc.Save();
    dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 1, gfx::kBlack});
    if (Printing()) {
        dc.SetPen(printPens[kPrintThinBorderPen]);
        x = leftAligned ? printPorTrackX : printLithologyTrackX;
        c = printShowCellWidth;
        // Only the left-aligned layout has a track of its own, so only it needs a frame here.
        // lastRow is inclusive, hence lastRow + 1 rows of height.
        if (leftAligned) {
            const int32_t bottom = y0 + (lastRow + 1) * h;
            for (int32_t j = 0; j < porColumnCount; ++j) {
                dc.MoveTo(x + j * c, y0);
                dc.LineTo(x + j * c, bottom);
            }
            // The closing line sits one pixel inside the last cell: three cells of 10 pixels put
            // it at x + 29.
            const int32_t end = x + porColumnCount * c - 1;
            dc.MoveTo(end, y0);
            dc.LineTo(end, bottom);
            dc.MoveTo(x, y0);
            dc.LineTo(end, y0);
        }
    }
    dc.SetBrush(gfx::Brush::Solid(gfx::kBlack));
    const RECORD* record = first;
    for (int32_t row = 0, y = y0; row <= lastRow; ++row, y += h) {
        // Tested before the row's code or group is read, so a row past the end stops the loop
        // without touching the records after it.
        if (ShowRowOffScreen(*this, y) || ShowRowPastLog(*this, record->depth, coarse ? 10 : 0))
            break;
        uint16_t code = record->porosityCode;
        int32_t groupSize = 1;
        // A coarse row stands for several records, and the result says how many of them the row
        // uses up.
        if (coarse)
            groupSize = ShowCodeGroupMean(record, code);
        // The advance comes before the branches that skip to the next row; otherwise a tick or an
        // empty row would leave the records out of step with y.
        record += groupSize;
        // A tick is a diagonal across one cell, from the lower left to the upper right, in place
        // of a filled bar.
        if (code == 't') {
            dc.MoveTo(leftAligned ? x : x - c, y + h);
            dc.LineTo(leftAligned ? x + c : x, y);
            continue;
        }
        const int32_t width = ShowLetterCells(code, false) * c;
        if (width == 0)
            continue;
        // The edge at x stays fixed and the width grows away from it: three cells of 8 pixels fill
        // 24 pixels to the right, or to the left against the lithology track.
        dc.Rectangle(leftAligned ? gfx::Rect{x, y, x + width, y + h}
                                 : gfx::Rect{x - width, y, x, y + h});
    }
    dc.Restore();
}

// Reached from DrawPorosityColumn once porTrackX is known to be nonzero; porTrackOn can still turn
// the numeric form off.
void LogPainter::DrawPorosityTrackNumeric(gfx::Canvas& dc, const RECORD* first, int32_t h,
                                          int32_t lastRow, int32_t y0)
{
    if (!porTrackOn)
        return;
    const bool coarse = Request().scaleMode == 3 || Request().scaleMode == 4;
    int32_t x = porTrackX + 1;
    // Bar lengths follow this height, while the rows keep stepping by h, so the print scale
    // stretches bars sideways only.
    double rowHeightForUnit = h;

    dc.Save();
    if (Printing()) {
        if (printFullCompositionCells)
            rowHeightForUnit *= printShowScale;
        x = printPorTrackX;
        const int32_t bottom = y0 + (lastRow + 1) * h;
        dc.SetPen(printPens[kPrintGridPen]);
        dc.MoveTo(x - 1, y0);
        dc.LineTo(x - 1, bottom);
        const int32_t topDepth = first->depth;
        // The top line is heavy when the first depth is 2 past a multiple of 20: 1002 gives a
        // heavy line, 1004 a light one.
        dc.SetPen(printPens[(topDepth - 2) % 20 == 0 ? kPrintHeavyGridPen : kPrintGridPen]);
        dc.MoveTo(x, y0);
        dc.LineTo(printLithologyTrackX, y0);
    }
    // A value of 10 is one and a half row heights long. With a height of 20 the unit is 3 pixels,
    // so a value of 4 draws 12 pixels.
    const double unit = 1.5 * rowHeightForUnit * 0.1;
    dc.SetPen(gfx::Pen{gfx::PenStyle::Solid, 4, gfx::kBlack});
    const RECORD* record = first;
    for (int32_t row = 0, y = y0; row <= lastRow; ++row, y += h) {
        if (ShowRowOffScreen(*this, y) || ShowRowPastLog(*this, record->depth, coarse ? 10 : 0))
            break;
        int32_t value = record->porosityCode;
        int32_t groupSize = 1;
        // Unlike ShowCodeGroupMean, this result is one less than the number of records to step
        // over, hence the added 1.
        if (coarse)
            groupSize = ShowValueGroupMean(record, value, 0) + 1;
        record += groupSize;
        if (value == 0)
            continue;
        // The value 1 is drawn as a diagonal as wide as a bar of value 10, not as a bar one unit
        // long.
        if (value == 1) {
            dc.MoveTo(x, y + h);
            dc.LineTo(x + static_cast<int32_t>(1.5 * rowHeightForUnit), y);
            continue;
        }
        dc.SetBrush(gfx::Brush::Solid(gfx::kBlack));
        dc.Rectangle(gfx::Rect{x, y, x + static_cast<int32_t>(value * unit), y + h});
        dc.SetBrush(gfx::Brush::Solid(gfx::kWhite));
    }
    dc.Restore();
}
