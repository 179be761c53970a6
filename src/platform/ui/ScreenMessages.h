#pragma once

#include <cstdint>
#include <span>

#include "platform/gfx/Geometry.h"
#include "platform/ui/MessageHost.h"

namespace ui {

// The message boxes of the screen. The program installs them at its start (SetMessageHost); a
// test installs them to see the real box.
MessageHost& ScreenMessages();

// What a window manager's frame adds around a window's own area: the title bar above it and
// the borders; none without a window manager.
struct FrameMargins {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

// Where a box whose own area is of the given size goes, in screen pixels, when a dialog asks it:
// its frame clear of the dialog's frame, below it, else above, right or left of it, whichever
// side the screen has room on. A dialog with no room around it keeps its buttons (keepClear) in
// view: the box stands at the screen's bottom, top, left or right edge, the first where its frame
// covers none of them. The answer is the box's own area, inside its frame.
gfx::Rect MessageBoxBeside(const gfx::Rect& dialog, gfx::Size box, const FrameMargins& frame,
                           const gfx::Rect& screen, std::span<const gfx::Rect> keepClear = {});

} // namespace ui
