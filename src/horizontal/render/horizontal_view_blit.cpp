// Showing the view image: the working image's columns and the fixed left margin strip as the
// paint draws them on the window, the surface drags draw on, and the clean copy put back under
// the memos.
#include <QWidget>

#include <algorithm>

#include "horizontal/HorzDlg.h"
#include "horizontal/input/HorzNoteEdit.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/MessageHost.h"

int HorzDlg::BlitView(int32_t windowX)
{
    if (!BlitToSurface(windowX))
        return 0;
    Window()->update();
    SetFocus();
    return 1;
}

bool HorzDlg::BlitToSurface(int32_t windowX)
{
    const int32_t width = std::max(client.right - client.left, 1);
    const int32_t height = std::max(client.bottom - client.top, 1);
    if (surfaceWidth_ != width || surfaceHeight_ != height) {
        surfaceWidth_ = width;
        surfaceHeight_ = height;
        windowSurface = gfx::Bitmap();
        surfaceComposed_ = false;
    }
    // A scroll or a wider window shows another part of the view: it is drawn first.
    if (windowRangeDrawn_)
        (void)DrawWindowRange();
    if (workingImage.IsNull()) {
        ui::MessageBox("Image Failed, Close Drevano\n and then Start Drevano again", "");
        return false;
    }
    // Nothing is copied: the paint shows the image's columns and the strip where they now stand.
    // Left of windowX the window keeps what it showed unless the strip is put there.
    const bool stripKept = surfaceComposed_ && shownStrip_ && shownX_ == windowX;
    const bool keepsLeft = windowX > 0 && !leftStripPending && !stripKept;
    if (surfaceComposed_ && keepsLeft && (shownStrip_ || shownX_ < windowX))
        HoldShownOnSurface();
    shownX_ = windowX;
    shownOffset_ = horizontalOffset;
    shownStrip_ = leftStripPending || stripKept;
    leftStripPending = false;
    surfaceComposed_ = true;
    return true;
}

void HorzDlg::PaintShown(gfx::Canvas& dc, bool withSurface) const
{
    // Before the first blit and after the release there is nothing to show.
    if (surfaceWidth_ <= 0 || (workingImage.IsNull() && windowSurface.IsNull()))
        return;
    const int32_t width = surfaceWidth_;
    const int32_t height = surfaceHeight_;
    if (!surfaceComposed_) {
        if (withSurface)
            PaintSurfacePart(dc, {0, 0, width, height});
        return;
    }
    if (withSurface && !shownStrip_ && shownX_ > 0)
        PaintSurfacePart(dc, {0, 0, shownX_, height});
    if (workingImage.IsNull())
        return;
    // Columns left of either the window or the image are left out.
    const int32_t before = std::max({0, -shownX_, imageLeft - shownOffset_});
    const int32_t from = shownOffset_ - imageLeft + before;
    const int32_t columns = std::min(workingImage.Width() - from, width - shownX_ - before);
    const int32_t rows = std::min(workingImage.Height(), height);
    if (columns > 0 && rows > 0)
        (void)dc.BitBlt(shownX_ + before, 0, columns, rows, workingImage, from, 0,
                        gfx::BlitOp::SrcCopy);
    // A narrower image than the last one leaves nothing of the last one beside it.
    const int32_t imageRight = shownX_ + imageLeft + workingImage.Width() - shownOffset_;
    if (imageRight < width)
        dc.FillRect({imageRight, 0, width, height}, gfx::Brush::Solid(gfx::kWhite));
    if (workingImage.Height() < height)
        dc.FillRect({0, workingImage.Height(), width, height}, gfx::Brush::Solid(gfx::kWhite));
    if (shownStrip_) {
        const bool ownStrip = !marginImage.IsNull();
        const gfx::Bitmap& strip = ownStrip ? marginImage : workingImage;
        (void)dc.BitBlt(0, 0, leftMargin, strip.Height(), strip, ownStrip ? 0 : -imageLeft, 0,
                        gfx::BlitOp::SrcCopy);
    }
}

void HorzDlg::PaintSurfacePart(gfx::Canvas& dc, const gfx::Rect& part) const
{
    if (windowSurface.IsNull())
        dc.FillRect(part, gfx::Brush::Solid(gfx::kWhite));
    else
        (void)dc.BitBlt(part.left, part.top, part.Width(), part.Height(), windowSurface, part.left,
                        part.top, gfx::BlitOp::SrcCopy);
}

void HorzDlg::HoldShownOnSurface()
{
    if (windowSurface.IsNull()) {
        if (surfaceWidth_ <= 0)
            return;
        windowSurface = gfx::Bitmap(surfaceWidth_, surfaceHeight_);
    }
    if (!surfaceComposed_)
        return;
    {
        gfx::Canvas dc(windowSurface);
        PaintShown(dc, false);
    }
    surfaceComposed_ = false;
}

gfx::Bitmap HorzDlg::ShownWindow() const
{
    if (surfaceWidth_ <= 0)
        return gfx::Bitmap();
    gfx::Bitmap shown(surfaceWidth_, surfaceHeight_);
    {
        gfx::Canvas dc(shown);
        PaintShown(dc, true);
    }
    return shown;
}

void HorzDlg::RestoreCleanImage()
{
    // While the copy is still owed, nothing was drawn over the render: the working image is clean.
    if (!cleanCopyOwed) {
        if (cleanImage.IsNull())
            return;
        CloseImageDc();
        gfx::Canvas working(workingImage);
        (void)working.BitBlt(0, 0, cleanImage.Width(), cleanImage.Height(), cleanImage, 0, 0,
                             gfx::BlitOp::SrcCopy);
    }
    DrawMemos();
    CloseImageDc();
}

void HorzDlg::RefreshMemos()
{
    RestoreCleanImage();
    leftStripPending = false;
    if (MemoEditor())
        MemoEditor()->Show(false);
    (void)BlitView(leftMargin);
}
