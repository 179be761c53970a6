#pragma once

#include "app/LogWindow.h"

// An editor, a dialog, a drag or a selection holds the window: drilling commands beep and live
// rows wait for the next paint. The window's edit state answers; parts that are handed it ask it
// there.
inline bool WindowBusy(const LogWindow& w)
{
    return w.windowServices.WindowBusy();
}
