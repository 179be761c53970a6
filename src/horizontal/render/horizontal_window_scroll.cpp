// The window's part of the view as the view scrolls: the working image has room beside the
// window's columns, a scroll draws only the columns it exposes, and when the window leaves the
// image the image slides along its buffer, the columns it holds staying where they are; anything
// else draws the window's columns afresh.
#include <QImage>

#include <algorithm>

#include "horizontal/HorzDlg.h"
#include "platform/gfx/BitmapColumns.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/MessageHost.h"

namespace {

// Two page steps: a page step draws the next page ahead with its own.
constexpr int32_t kLeastRun = 1000;

// A bitmap of columns `to` over a new buffer of columns, that takes the columns `kept` of
// source, which holds columns from `from` on.
gfx::Bitmap KeepColumns(gfx::SlidingColumns& columns, const gfx::Bitmap& source, int32_t from,
                        const ViewColumns& to, const ViewColumns& kept, int32_t viewWidth)
{
    gfx::Bitmap target =
        columns.Make(to.width, source.Height(), SlidingReach(to, viewWidth), to.first);
    gfx::CopyColumns(target, kept.first - to.first, source, kept.first - from, kept.width);
    return target;
}

// Makes white the columns of image (the view from imageLeft) a range draws and keeps; its spare
// columns only take what reaches across its edges, and are put back or never shown.
void WhitenColumns(gfx::Bitmap& image, int32_t imageLeft, const ViewColumns& kept)
{
    gfx::ColumnsOf(image, kept.first - imageLeft, kept.width).Fill(gfx::kWhite);
}

} // namespace

bool HorzDlg::DrawWindowRange()
{
    // From the offset as wide as the window: a blit at window x 0 shows that much of it.
    const ViewColumns window =
        WindowColumns(horizontalOffset, client.right - client.left, imageWidth);
    if (windowRangeDrawn_ && MoveWindowRange(window))
        return true;
    windowRangeDrawn_ = DrawWindowAfresh(window);
    return windowRangeDrawn_;
}

bool HorzDlg::DrawWindowAfresh(const ViewColumns& window)
{
    CloseImageDc();
    heldColumns_ = {0, 0};
    const ViewColumns image = ImageColumnsAround(window, imageWidth, 0);
    imageLeft = image.first;
    cleanCopyOwed = false;
    // The buffer of the last image of this size is drawn on again; only the columns drawn are
    // ever shown, so a new one is left as it comes.
    const int32_t reach = SlidingReach(image, imageWidth);
    if (!workingColumns.Fits(image.width, imageHeight, reach)) {
        workingImage = gfx::Bitmap();
        cleanImage = gfx::Bitmap();
    }
    workingImage = workingColumns.Take(image.width, imageHeight, reach, image.first);
    if (workingImage.IsNull()) {
        ui::MessageBox("Image Memory allocation failed", "");
        SetFocus();
        return false;
    }
    gfx::Bitmap columns = gfx::ColumnsOf(workingImage, window.first - imageLeft, window.width);
    if (columns.IsNull())
        return false;
    WhitenColumns(workingImage, imageLeft, HeldColumns(window, imageWidth));
    DrawLayersOver(columns, window.first);
    // The working image is clean until the memos: the first one drawn takes the copy.
    cleanCopyOwed = true;
    if (settings.drawMemos != 0)
        DrawMemos();
    CloseImageDc();
    heldColumns_ = HeldColumns(window, imageWidth);
    return true;
}

bool HorzDlg::DrawMarginStrip()
{
    if (!windowRangeDrawn_ || heldColumns_.first != 0 || heldColumns_.End() < leftMargin)
        return DrawViewRangeAround(marginImage, 0, leftMargin) >= 0;
    // The window's part holds the view's pixels from its first column on, memos and all, as a
    // pass of its own over the strip would draw them.
    if (!AllocateRangeImage(marginImage, leftMargin, false))
        return false;
    gfx::CopyColumns(marginImage, 0, workingImage, 0, leftMargin);
    return true;
}

void HorzDlg::ForgetWindowColumns()
{
    heldColumns_ = {0, 0};
}

bool HorzDlg::MoveWindowRange(const ViewColumns& window)
{
    if (workingImage.IsNull() || workingImage.Height() != imageHeight ||
        !workingColumns.Holds(workingImage, imageLeft))
        return false;
    // The image moves only when the window leaves it, with the room the way the window went; a
    // window of another width takes an image of its own width around it.
    ViewColumns image{imageLeft, workingImage.Width()};
    const int towards = window.first < image.first ? -1 : (window.End() > image.End() ? 1 : 0);
    if (towards != 0 || image.width != ImageColumnsAround(window, imageWidth, 0).width)
        image = ImageColumnsAround(window, imageWidth, towards);
    const ViewColumns whole = HeldColumns(window, imageWidth);
    ViewColumns held = SharedColumns(heldColumns_, image);
    // With little in common the window's columns are drawn afresh for less.
    if (SharedColumns(held, whole).width < whole.width / 4)
        return false;
    CloseImageDc();
    // Memos drawn over the working image are drawn again over the columns drawn into the clean
    // copy beside it.
    const bool memosOver = !cleanCopyOwed && !cleanImage.IsNull();
    if (memosOver && !cleanColumns.Holds(cleanImage, imageLeft))
        return false;
    if (image.width != workingImage.Width()) {
        workingImage =
            KeepColumns(workingColumns, workingImage, imageLeft, image, held, imageWidth);
        cleanImage = memosOver ? KeepColumns(cleanColumns, cleanImage, imageLeft, image, held,
                                             imageWidth)
                               : gfx::Bitmap();
        if (workingImage.IsNull() || (memosOver && cleanImage.IsNull()))
            return false;
    } else if (image.first != imageLeft) {
        // The images slide along their buffers: the columns held stay where they are, and the
        // columns that come in are drawn below.
        workingImage = workingColumns.At(image.first);
        if (memosOver)
            cleanImage = cleanColumns.At(image.first);
    }
    imageLeft = image.first;
    heldColumns_ = {0, 0};
    gfx::Bitmap& layers = memosOver ? cleanImage : workingImage;
    // Where the image has room, a run is drawn at least kLeastRun wide: fewer and wider runs
    // draw fewer spare columns.
    const ViewColumns holdable = HeldColumns(image, imageWidth);
    const int32_t leftFirst = std::min(whole.first, std::max(held.first - kLeastRun, holdable.first));
    const int32_t rightEnd = std::max(whole.End(), std::min(held.End() + kLeastRun, holdable.End()));
    const ViewColumns exposed[] = {{leftFirst, whole.first < held.first ? held.first - leftFirst : 0},
                                   {held.End(), whole.End() > held.End() ? rightEnd - held.End() : 0}};
    bool drawn = false;
    for (const ViewColumns& run : exposed) {
        if (run.width <= 0)
            continue;
        if (!DrawExposedColumns(layers, run, held) || (memosOver && !DrawMemosOver(run, held)))
            return false;
        const int32_t first = std::min(held.first, run.first);
        held = {first, std::max(held.End(), run.End()) - first};
        drawn = true;
    }
    heldColumns_ = held;
    if (drawn && !memosOver && settings.drawMemos != 0) {
        DrawMemos();
        CloseImageDc();
    }
    return true;
}

bool HorzDlg::DrawExposedColumns(gfx::Bitmap& layers, const ViewColumns& exposed,
                                 const ViewColumns& held)
{
    return DrawOverColumns(layers, exposed, held,
                           [this, &layers, &exposed](gfx::Bitmap& columns, const ViewColumns& over) {
                               WhitenColumns(layers, imageLeft, exposed);
                               DrawLayersOver(columns, over.first);
                               return true;
                           });
}

bool HorzDlg::DrawMemosOver(const ViewColumns& run, const ViewColumns& held)
{
    gfx::CopyColumns(workingImage, run.first - imageLeft, cleanImage, run.first - imageLeft,
                     run.width);
    if (settings.drawMemos == 0)
        return true;
    // Drawn over the whole image within a clip, the memos' text is cut nowhere but where the
    // image's own edges cut it, and their frames are drawn as whole frames would be.
    return DrawOverColumns(workingImage, run, held, [this](gfx::Bitmap&, const ViewColumns& over) {
        gfx::Canvas& dc = ImageDc();
        dc.SetClipRect({over.first, 0, over.End(), workingImage.Height()});
        DrawMemos();
        CloseImageDc();
        return true;
    });
}

bool HorzDlg::DrawOverColumns(gfx::Bitmap& image, const ViewColumns& run, const ViewColumns& held,
                              const std::function<bool(gfx::Bitmap&, const ViewColumns&)>& draw)
{
    // The run is drawn with spare columns either side (within the image) to take what reaches
    // across its edges; those of the held columns are set aside and put back after.
    const ViewColumns over = SharedColumns({run.first - kSpareColumns, run.width + 2 * kSpareColumns},
                                           {imageLeft, image.Width()});
    const ViewColumns keptLeft = SharedColumns({over.first, run.first - over.first}, held);
    const ViewColumns keptRight = SharedColumns({run.End(), over.End() - run.End()}, held);
    if (stripImage.IsNull() || stripImage.Width() != 2 * kSpareColumns ||
        stripImage.Height() != image.Height())
        stripImage = gfx::Bitmap(2 * kSpareColumns, image.Height());
    gfx::CopyColumns(stripImage, 0, image, keptLeft.first - imageLeft, keptLeft.width);
    gfx::CopyColumns(stripImage, kSpareColumns, image, keptRight.first - imageLeft, keptRight.width);
    gfx::Bitmap columns = gfx::ColumnsOf(image, over.first - imageLeft, over.width);
    const bool drawn = !columns.IsNull() && draw(columns, over);
    gfx::CopyColumns(image, keptLeft.first - imageLeft, stripImage, 0, keptLeft.width);
    gfx::CopyColumns(image, keptRight.first - imageLeft, stripImage, kSpareColumns, keptRight.width);
    return drawn;
}
