#pragma once

namespace gfx {
class Canvas;
}
class LogWindow;
namespace paint {
class LogGeometry;
}

// Draws the drilling-mode status panel where the log heading would stand: the rate, the well and
// gamma files, the drilling or down-time box, the depth and lag lines, the remote-update note.
void DrawDrillingStatusPanel(LogWindow& w, const paint::LogGeometry& geometry, gfx::Canvas& dc);
