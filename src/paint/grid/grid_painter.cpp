/*
 * Creates the white row bitmaps and draws single grid lines into them. A width or height of zero
 * or less yields an empty bitmap; a painter given a null bitmap holds no canvas and its line calls
 * return without drawing.
 */
#include "paint/grid/GridDrawing.h"

gfx::Bitmap MakeGridBitmap(int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0)
        return {};
    return gfx::Bitmap(width, height, gfx::kWhite);
}

GridPainter::GridPainter(gfx::Bitmap& bitmap, int32_t rowHeight)
    : rowHeight_(rowHeight)
{
    if (!bitmap.IsNull())
        canvas_.emplace(bitmap);
}

void GridPainter::Vertical(const gfx::Pen& pen, int32_t x)
{
    if (!canvas_)
        return;
    canvas_->SetPen(pen);
    canvas_->MoveTo(x, 0);
    canvas_->LineTo(x, rowHeight_);
}

void GridPainter::TopLine(const gfx::Pen& pen, int32_t fromX, int32_t toX)
{
    if (!canvas_)
        return;
    canvas_->SetPen(pen);
    canvas_->MoveTo(fromX, 0);
    canvas_->LineTo(toX, 0);
}
