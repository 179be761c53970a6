/*
 * Moves the keyboard focus to the frame's surface widget, provided the surface exists and is
 * visible.
 */
#include "wits/readouts/LogFocus.h"

#include <QWidget>

#include "acquisition/AcquisitionFrame.h"
#include "common/WindowSurface.h"

void GiveFocusToLog(const AcquisitionFrame& frame)
{
    WindowSurface* surface = frame.Surface();
    if (surface && surface->Widget().isVisible())
        surface->Widget().setFocus();
}
