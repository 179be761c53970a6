// Showing the view image: the scrolled copy onto the window, the fixed left margin strip, and
// the clean copy put back under the memos.
#include <QWidget>

#include <algorithm>

#include "horizontal/HorzDlg.h"
#include "horizontal/input/HorzNoteEdit.h"
#include "platform/gfx/BitmapColumns.h"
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
    if (windowSurface.IsNull() || windowSurface.Width() != width ||
        windowSurface.Height() != height)
        windowSurface = gfx::Bitmap(width, height);
    // A scroll or a wider window shows another part of the view: it is drawn first.
    if (windowRangeDrawn_)
        (void)DrawWindowRange();
    if (workingImage.IsNull()) {
        ui::MessageBox("Image Failed, Close Drevano\n and then Start Drevano again", "");
        return false;
    }
    // Every scroll copies the window's worth of columns: row by row, as a plain copy does.
    gfx::CopyColumns(windowSurface, windowX, workingImage, horizontalOffset - imageLeft,
                     workingImage.Width());
    gfx::Canvas surface(windowSurface);
    // A narrower image than the last one leaves nothing of the last one beside it.
    const int32_t imageRight = windowX + imageLeft + workingImage.Width() - horizontalOffset;
    if (imageRight < width)
        surface.FillRect({imageRight, 0, width, height}, gfx::Brush::Solid(gfx::kWhite));
    if (workingImage.Height() < height)
        surface.FillRect({0, workingImage.Height(), width, height}, gfx::Brush::Solid(gfx::kWhite));
    if (leftStripPending) {
        const bool ownStrip = !marginImage.IsNull();
        const gfx::Bitmap& strip = ownStrip ? marginImage : workingImage;
        (void)surface.BitBlt(0, 0, leftMargin, strip.Height(), strip, ownStrip ? 0 : -imageLeft,
                             0, gfx::BlitOp::SrcCopy);
        leftStripPending = false;
    }
    return true;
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
