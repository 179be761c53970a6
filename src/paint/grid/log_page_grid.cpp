// The background grid of the five-inch page: one-row bitmaps tiled down the tracks, then the
// lines that close the tracks where the tiling stopped.
#include "app/LogWindow.h"
#include "paint/grid/HorizontalLine.h"

int32_t LogPainter::SideTrackRightX() const
{
    return gasTrackRight + elogGridCellCount * elogGridCellWidth + 8;
}

int32_t LogPainter::TileBackgroundGrid(gfx::Canvas& dc, int32_t stopY)
{
    const int32_t y0 = logTopY;
    const int32_t n = visibleRows;
    const int32_t h = rowHeight;
    const int32_t u = charWidth;
    gasLineEndX = gasTrackRight;
    descriptionBandRightX = descriptionTrackX + 20 * gasCellWidth + u;
    // Rows that need no stop of their own run their N rows whatever the page bottom.
    constexpr int32_t kNoStop = 1 << 30;
    const int32_t pageBottom = TileGridRows(dc, grids.logRow, 0, y0, h, n, stopY);
    int32_t lastStop = pageBottom;

    const bool gasOn = SwitchOn(kSwitchGas);
    const gfx::Bitmap* gasGrid = nullptr;
    if (gasOn && gasLogScale)
        gasGrid = &grids.logGas1To10000;
    else if (gasOn && gasLinearScales && !alternativeGasLayout)
        gasGrid = &grids.logGas02To2000;
    if (gasGrid && !gasGrid->IsNull()) {
        lastStop = TileGridRows(dc, *gasGrid, gasTrackX, y0, h, n, pageBottom);
        gasLineEndX = gasTrackX + gasGrid->Width();
    }
    if (rateLogScale)
        lastStop = TileGridRows(dc, grids.logRate01To100, rateTrackX, y0, h, n, pageBottom);
    if (gasAsPercent)
        lastStop = TileGridRows(dc, grids.gasBlock, descriptionTrackX + u, y0, h, n, kNoStop);
    if (gasElogGrid)
        lastStop = TileGridRows(dc, elogGridRow, gasTrackRight + u, y0, h, n, kNoStop);

    const gfx::Pen before = dc.SetPen(gfx::Pen{});
    HorizontalLine(dc, rateTrackX, depthTrackX, lastStop);
    HorizontalLine(dc, lithologyTrackX, lithologyTrackX + 10 * lithCellWidth, lastStop);
    if (cutColumnCount > 0)
        HorizontalLine(dc, cutTrackX, cutTrackX + cutColumnCount * showCellWidth, lastStop);
    HorizontalLine(dc, gasTrackX, wideGasTrack ? logWidth + u : gasLineEndX, lastStop);
    if (gasElogGrid)
        HorizontalLine(dc, gasTrackRight + u, SideTrackRightX(), lastStop);
    if (gasAsPercent) {
        HorizontalLine(dc, descriptionTrackX + u, descriptionBandRightX, lastStop);
        for (const int32_t x : {gasTrackX + u - 1, descriptionTrackX + u - 1}) {
            dc.MoveTo(x, y0);
            dc.LineTo(x, y0 + n * h);
        }
    }
    dc.SetPen(before);
    return pageBottom;
}

void LogPainter::KeepPageBottom(int32_t pageBottom)
{
    if (pageBottom <= logTopY)
        return;
    // A layout that moved the rows (the custom tracks shown or hidden) leaves a scroll bar made
    // for the old page: the shell makes it again after the paint.
    if (visibleBottomY != 0 && pageBottom != visibleBottomY)
        afterPaint.fitScrollBar = true;
    visibleBottomY = pageBottom;
}
