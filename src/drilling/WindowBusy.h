#pragma once

#include "app/LogWindow.h"

// An editor, a dialog, a drag or a selection holds the window: drilling commands beep and live
// rows wait for the next paint.
inline bool WindowBusy(const LogWindow& w)
{
    return w.EditorHoldsWindow(true) || w.PictureHandOffHeldBack() || w.dragGasMode ||
           w.noteDragActive || w.memoDragActive || w.busyEditing;
}
