#pragma once

#include <cstdint>
#include <string>

class LogWindow;
namespace gfx {
class Canvas;
}

// What the move and release handlers of the drags on the log share.
namespace drag_support {

// Records are two feet apart: a depth taken down to its even foot.
constexpr int32_t EvenRoundedDown(int32_t depth) { return depth - depth % 2; }

// The time of day as the journal lines write it.
std::string TimeOfDay(LogWindow& w);
// A line of the activity journal; drillingOnly lines are written only in drilling mode.
void Journal(LogWindow& w, const std::string& line, bool drillingOnly);

// Sets the canvas up as the drag surface: exclusive-or with the drag's pen and a hollow brush.
void UseDragSurface(LogWindow& w, gfx::Canvas& dc);
// Ends a drawing drag: the mouse is let go and the drag surface deleted.
void EndDrawingDrag(LogWindow& w);

} // namespace drag_support
