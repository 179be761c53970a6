/*
 * Gives dialogs their parent widget, null without a surface.
 */
#include "app/dialogs/DialogParent.h"

#include "app/LogWindow.h"
#include "app/view/WindowSurface.h"

QWidget* DialogParent(LogWindow& window)
{
    return window.surface ? &window.surface->Widget() : nullptr;
}
