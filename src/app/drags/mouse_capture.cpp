/*
 * Grabs the mouse for the log's widget during a drag and releases it, leaving a grab held by
 * another widget alone when releasing.
 */
#include "app/drags/MouseCapture.h"

#include <QWidget>

#include "app/LogWindow.h"
#include "common/WindowSurface.h"

void CaptureMouse(LogWindow& w)
{
    if (!w.surface)
        return;
    QWidget& view = w.surface->Widget();
    if (view.isVisible() && QWidget::mouseGrabber() != &view)
        view.grabMouse();
}

void ReleaseMouse(LogWindow& w)
{
    if (!w.surface)
        return;
    QWidget& view = w.surface->Widget();
    if (QWidget::mouseGrabber() == &view)
        view.releaseMouse();
}
