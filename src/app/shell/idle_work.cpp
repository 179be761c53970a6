// Idle work: the off-screen page image for sideways scrolling.
#include "app/LogWindow.h"

bool LogWindow::IdleAction(long)
{
    if (drillingMode || !renderPending || !horizontalScrollBar || closing || Request().ForImage())
        return false;
    ComposePageImage();
    renderPending = false;
    return true;
}
