#pragma once

#include <span>

#include "platform/gfx/Geometry.h"
#include "platform/ui/MessageHost.h"

namespace ui {

// The message boxes of the screen. The program installs them at its start (SetMessageHost); a
// test installs them to see the real box.
MessageHost& ScreenMessages();

// Where a box of the given size goes, in screen pixels, when a dialog asks it: clear of the
// dialog, below it, else above, right or left of it, whichever side the screen has room on.
// A dialog with no room around it keeps its buttons (keepClear) in view: the box stands at the
// screen's bottom, top, left or right edge, the first that covers none of them.
gfx::Rect MessageBoxBeside(const gfx::Rect& dialog, gfx::Size box, const gfx::Rect& screen,
                           std::span<const gfx::Rect> keepClear = {});

} // namespace ui
