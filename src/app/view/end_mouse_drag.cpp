// Ending the box and memo drags, and the screen the mouse work reads its colours from.
#include <QImage>
#include <QWidget>

#include "app/LogWindow.h"
#include "app/view/ClientScreen.h"
#include "common/WindowSurface.h"
#include "entry/memos/MemoEdit.h"

void LogWindow::EndMouseDrag()
{
    MouseDrags& d = drags;
    accessoryDragActive = false;
    d.accessoryIndex = -1;
    d.accessoryImage = {};
    // The report boxes are laid out again by the next paint; until then none can be taken.
    d.reportIndex = -1;
    pageHits.mudReportCount = 0;
    pageHits.mechanicalReportCount = 0;
    noteDragActive = false;
    reportDragActive = false;
    memoDragActive = false;
    memoBoxDragActive = false;
    d.boxIndex = -1;
    d.memoIndex = -1;
    d.memoAbsoluteIndex = -1;
    d.grabOffsetY = 0;
    d.boxImage = {};
    d.underDragged = {};
    d.descriptionMemo = false;
    memoEditor.reset();
    rubberBandActive = false;
    d.bandFirstMove = false;
    d.band = {};
    memoEditBoxOpen = false;
}

gfx::Bitmap LogWindow::ScreenImage()
{
    if (!surface)
        return {};
    QWidget& view = surface->Widget();
    const gfx::Bitmap& drawn = ClientScreen::Of(view).Image();
    if (!drawn.IsNull())
        return drawn.Clone();
    return gfx::Bitmap(view.grab().toImage());
}
