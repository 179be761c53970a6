// The log image at the five-inch scales: the page image's grid, rows and painters run over the
// whole interval, then the cuttings pictures of the rows drawn.
#include <algorithm>

#include "paint/LogRenderer.h"
#include "paint/image/LogImageGeometry.h"

int32_t LogPainter::ComposeLogImage(gfx::Canvas& dc, const LogImageRows& run)
{
    const int32_t h = rowHeight;
    // The background runs 4 rows past the interval, so a well that ends early still shows its
    // grid under the last row.
    const int32_t savedRows = visibleRows;
    visibleRows = run.rows + 4;
    const int32_t bottom = TileBackgroundGrid(dc, logTopY + visibleRows * h, RowForm::Image);
    visibleBottomY = bottom;
    ReadOffsetWindow();
    const int32_t endLimit = run.to - run.to % 2;
    const PageRows page =
        PaintFiveInchRows(dc, run.records, run.rows, endLimit, bottom, RowForm::Image);
    RunPagePainters(dc, page, RowForm::Image, 0, Request().topDepth);
    if (picturesListed && picturesShown && !LayerDrawsPictures())
        DrawLogImagePictures(dc, page);
    offsetWellRecords.clear();
    offsetRowCount = 0;
    visibleRows = savedRows;
    return page.lastDrawnDepth;
}

void LogPainter::PaintHeadingAboveRows(gfx::Canvas& dc)
{
    LithoPainter& heading = renderer();
    if (!Request().ForImage()) {
        heading.PaintLogHeading(dc);
        return;
    }
    const int32_t rowsTop = logTopY;
    logTopY = rowsTop - kLogImageHeadingRows * rowHeight;
    heading.PaintLogHeading(dc);
    logTopY = rowsTop;
}

void LogPainter::DrawLogImagePictures(gfx::Canvas& dc, const PageRows& page)
{
    // Only the rows drawn get pictures: the records read beyond them have no rows in the image.
    int32_t searchFrom = 0;
    int32_t y = logTopY;
    for (int32_t row = 0; row <= page.lastRowIndex; ++row, y += rowHeight) {
        const int found = FindPictureAtDepth(page.first[row].depth, searchFrom);
        if (found < 0)
            continue;
        searchFrom = found;
        DrawPicture(dc, found, y, 0, 0, 0);
    }
}
