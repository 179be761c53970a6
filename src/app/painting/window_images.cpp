// The window's off-screen images of its log: the page image the sideways scroll copies from and
// the zoom view's miniature, each drawn by the renderer from a request the window makes of its
// screen as it stands.
#include "app/LogWindow.h"
#include "app/painting/WindowLayers.h"

void LogWindow::ComposePageImage()
{
    if (!firstPaintPending && !Request().ForImage()) {
        const paint::PaintResult result = DrawPageImage(CurrentRequest(), paintLayers->All());
        // The image starts at a top of its own, which the window's page keeps from then on.
        windowTopDepth = result.topDepth;
        TellPaintNotices(result.notices);
    }
    renderPending = false;
}

int LogWindow::BuildZoomImage()
{
    const std::optional<gfx::Rect> box = WholeWellZoomBox();
    if (!box)
        return 0;
    DrawOnClient([&box](gfx::Canvas& dc) { dc.Rectangle(*box); });
    (void)MakeWholeWellZoomImage();
    return 0;
}

bool LogWindow::MakeWholeWellZoomImage()
{
    TellPaintNotices(MakeZoomImage(CurrentRequest(), paintLayers->All()).notices);
    return zoomImage != nullptr;
}

void LogWindow::DrawZoomOnClient(const std::function<void(gfx::Canvas&)>& over)
{
    std::optional<paint::PaintNotice> failed;
    DrawOnClient([&](gfx::Canvas& dc) {
        failed = DrawZoomImage(dc, nullptr);
        if (over)
            over(dc);
    });
    if (failed)
        NoticeRaised(*failed);
}
