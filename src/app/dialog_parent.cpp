/*
 * Gives dialogs the window's surface widget, or null without a surface.
 */
#include "app/DialogParent.h"

#include "app/LogWindow.h"
#include "app/WindowSurface.h"

QWidget* DialogParent(LogWindow& window)
{
    return window.surface ? &window.surface->Widget() : nullptr;
}
