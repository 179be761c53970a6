// Saving the pixels under an item about to be dragged over the log, and putting them back.
#include "app/LogWindow.h"
#include "platform/ui/MessageHost.h"

int LogWindow::CaptureScreenRect(const gfx::Bitmap& screen, gfx::Bitmap& bitmap,
                                 const gfx::Rect& rect)
{
    gfx::Canvas memory(bitmap);
    memory.BitBlt(0, 0, bitmap.Width(), bitmap.Height(), screen, rect.left, rect.top,
                  gfx::BlitOp::SrcCopy);
    return 1;
}

int LogWindow::RestoreScreenRect(gfx::Canvas& dc, const gfx::Bitmap& bitmap, const gfx::Rect& rect)
{
    // Nothing captured is nothing to put back, not a failed copy.
    if (bitmap.IsNull())
        return 1;
    if (dc.BitBlt(rect.left, rect.top, bitmap.Width(), bitmap.Height(), bitmap, 0, 0,
                  gfx::BlitOp::SrcCopy))
        return 1;
    ui::MessageBox("Copy Image Failed", "");
    // The screen under the item is now unknown, so the whole page is drawn again.
    renderPending = true;
    InvalidateWindow(true);
    return 0;
}
