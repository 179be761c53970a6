// The background grid of the five-inch page: one-row bitmaps tiled down the tracks, then the
// lines that close the tracks where the tiling stopped.
#include "paint/LogRenderer.h"
#include "paint/grid/HorizontalLine.h"
#include "wellfile/settings/ProfileSet.h"

namespace {

// Profiles whose page image leaves the gas-as-percent description band without its grid; profile
// 136 keeps it only in the alternative gas layout.
constexpr ProfileSet kImageWithoutBandGrid{{4}, {11}, {17}, {20}, {64}, {78}, {88}};

// The gas track's own grid row, or none. The image also lays it under profile 25's side track,
// and takes the row with the side columns when e-log tracks stand beside the gas or the side
// track is on.
const gfx::Bitmap* GasGridRow(const LogPainter& p, LogPainter::RowForm form)
{
    if (!p.SwitchOn(LogPainter::kSwitchGas))
        return nullptr;
    const bool ownRow =
        p.Options().gasLogScale || (p.Options().gasLinearScales && !p.alternativeGasLayout);
    if (form == LogPainter::RowForm::Image && p.gasElogGrid)
        return &p.grids.logGas02To2000;
    if (!ownRow)
        return nullptr;
    if (form == LogPainter::RowForm::Image && p.gasSideCurveTracks)
        return &p.grids.logGas02To2000;
    return p.Options().gasLogScale ? &p.grids.logGas1To10000 : &p.grids.logGas02To2000;
}

bool DescriptionBandGridShown(const LogPainter& p, uint16_t profile, LogPainter::RowForm form)
{
    if (!p.gasAsPercent)
        return false;
    if (form == LogPainter::RowForm::Screen)
        return true;
    if (profile == 136)
        return p.alternativeGasLayout;
    return !kImageWithoutBandGrid.Contains(profile);
}

} // namespace

int32_t LogPainter::SideTrackRightX() const
{
    return gasTrackRight + elogGridCellCount * elogGridCellWidth + 8;
}

int32_t LogPainter::TileBackgroundGrid(gfx::Canvas& dc, int32_t stopY, RowForm form)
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

    const gfx::Bitmap* gasGrid = GasGridRow(*this, form);
    if (gasGrid && !gasGrid->IsNull()) {
        lastStop = TileGridRows(dc, *gasGrid, gasTrackX, y0, h, n, pageBottom);
        gasLineEndX = gasTrackX + gasGrid->Width();
    }
    if (options_.rateLogScale)
        lastStop = TileGridRows(dc, grids.logRate01To100, rateTrackX, y0, h, n, pageBottom);
    if (DescriptionBandGridShown(*this, View().SiteProfile(), form))
        lastStop = TileGridRows(dc, grids.gasBlock, descriptionTrackX + u, y0, h, n, kNoStop);
    if (gasElogGrid)
        lastStop = TileGridRows(dc, elogGridRow, gasTrackRight + u, y0, h, n, kNoStop);

    const gfx::Pen before = dc.SetPen(gfx::Pen{});
    HorizontalLine(dc, rateTrackX, depthTrackX, lastStop);
    // The image closes the lithology track up to the FLU column, over any HD/CA column between.
    const int32_t lithologyEnd =
        form == RowForm::Image ? fluTrackX : lithologyTrackX + 10 * lithCellWidth;
    HorizontalLine(dc, lithologyTrackX, lithologyEnd, lastStop);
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

bool LogPainter::KeepPageBottom(int32_t pageBottom)
{
    if (pageBottom <= logTopY)
        return false;
    // A layout that moved the rows (the custom tracks shown or hidden) leaves a scroll bar made
    // for the old page.
    const bool moved = visibleBottomY != 0 && pageBottom != visibleBottomY;
    visibleBottomY = pageBottom;
    return moved;
}
