// The window's part of the view as the view scrolls: a short scroll moves the columns the working
// image holds along and draws only the strip it exposes; anything else draws the part afresh.
#include <algorithm>

#include "horizontal/HorzDlg.h"
#include "platform/gfx/BitmapColumns.h"

bool HorzDlg::DrawWindowRange()
{
    // From the offset as wide as the window: a blit at window x 0 shows that much of it.
    const ViewColumns drawn =
        WindowColumns(horizontalOffset, client.right - client.left, imageWidth);
    if (windowRangeDrawn_ && !workingImage.IsNull() && imageLeft == drawn.first &&
        workingImage.Width() == drawn.width && workingImage.Height() == imageHeight)
        return true;
    if (windowRangeDrawn_ && MoveWindowRange(drawn))
        return true;
    windowRangeDrawn_ = DrawViewRange(workingImage, drawn.first, drawn.width);
    heldColumns_ = windowRangeDrawn_ ? HeldColumns(drawn, imageWidth) : ViewColumns{0, 0};
    return windowRangeDrawn_;
}

bool HorzDlg::DrawMarginStrip()
{
    if (!windowRangeDrawn_ || imageLeft != 0 || workingImage.Width() < leftMargin)
        return DrawViewRangeAround(marginImage, 0, leftMargin) >= 0;
    // The window's part holds the view's pixels from its first column on, memos and all, as a
    // pass of its own over the strip would draw them.
    if (!AllocateRangeImage(marginImage, leftMargin))
        return false;
    gfx::CopyColumns(marginImage, 0, workingImage, 0, leftMargin);
    return true;
}

void HorzDlg::ForgetWindowColumns()
{
    heldColumns_ = {0, 0};
}

bool HorzDlg::MoveWindowRange(const ViewColumns& to)
{
    if (workingImage.IsNull() || workingImage.Width() != to.width ||
        workingImage.Height() != imageHeight)
        return false;
    const int32_t keptFirst = std::max(to.first, heldColumns_.first);
    const int32_t keptEnd = std::min(to.End(), heldColumns_.End());
    // With little in common the part is drawn afresh for less.
    if (keptEnd - keptFirst < to.width / 4)
        return false;
    CloseImageDc();
    // Memos drawn over the working image are drawn again over the moved clean copy.
    const bool memosOver = !cleanCopyOwed && !cleanImage.IsNull();
    gfx::Bitmap& layers = memosOver ? cleanImage : workingImage;
    gfx::ShiftColumns(layers, imageLeft - to.first);
    imageLeft = to.first;
    heldColumns_ = {0, 0};
    // Exposed columns the window does not show (spare ones the last range cut) stay undrawn.
    const ViewColumns needed = HeldColumns(to, imageWidth);
    const bool drawLeft = keptFirst > needed.first;
    const bool drawRight = keptEnd < needed.End();
    if ((drawLeft && !DrawExposedColumns(layers, {to.first, keptFirst - to.first})) ||
        (drawRight && !DrawExposedColumns(layers, {keptEnd, to.End() - keptEnd})))
        return false;
    const int32_t heldFirst = drawLeft ? needed.first : keptFirst;
    const int32_t heldEnd = drawRight ? needed.End() : keptEnd;
    if (memosOver)
        gfx::CopyColumns(workingImage, 0, cleanImage, 0, to.width);
    cleanCopyOwed = !memosOver;
    heldColumns_ = {heldFirst, heldEnd - heldFirst};
    if (settings.drawMemos != 0)
        DrawMemos();
    CloseImageDc();
    return true;
}

bool HorzDlg::DrawExposedColumns(gfx::Bitmap& layers, const ViewColumns& exposed)
{
    if (exposed.width <= 0)
        return true;
    // The exposed columns are drawn straight into layers, with spare columns over the kept ones
    // beside them to take the outlines the drawing's edge cuts; those are put back after. The
    // image's own edge on the other side is cut as any drawn range's is.
    const bool keptLeft = exposed.first > imageLeft;
    const int32_t first = std::max(keptLeft ? exposed.first - kSpareColumns : exposed.first, imageLeft);
    const int32_t end =
        std::min(keptLeft ? exposed.End() : exposed.End() + kSpareColumns, imageLeft + layers.Width());
    const int32_t spareFirst = keptLeft ? first : exposed.End();
    const int32_t spareWidth = keptLeft ? exposed.first - first : end - exposed.End();
    if (stripImage.IsNull() || stripImage.Width() != kSpareColumns ||
        stripImage.Height() != layers.Height())
        stripImage = gfx::Bitmap(kSpareColumns, layers.Height());
    gfx::CopyColumns(stripImage, 0, layers, spareFirst - imageLeft, spareWidth);
    gfx::Bitmap columns = gfx::ColumnsOf(layers, first - imageLeft, end - first);
    if (columns.IsNull() || !DrawLayersRange(columns, first, end - first))
        return false;
    gfx::CopyColumns(layers, spareFirst - imageLeft, stripImage, 0, spareWidth);
    return true;
}
