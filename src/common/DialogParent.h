#pragma once

#include "common/WindowSurface.h"

class QWidget;

// The widget the window's dialogs are placed over: that of the surface the window shows in; none
// when the window object runs alone.
inline QWidget* DialogParent(WindowSurface* surface)
{
    return surface ? &surface->Widget() : nullptr;
}
