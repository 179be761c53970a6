// The drilling status strip above the log: its lines, its drilling box and the panel they draw into.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/gfx/TextLayout.h"

namespace gfx {
class Canvas;
struct Font;
}
class LogWindow;
namespace paint {
class LogGeometry;
}

// Draws on the drilling status panel. While the panel paints, the drawing goes into the
// panel's own canvas; otherwise onto the window, where it stands until the log is next painted.
void DrawOnPanel(LogWindow& w, const std::function<void(gfx::Canvas&)>& draw);

// The status panel's font: the window's large bold font.
const gfx::Font& StatusFont(const LogWindow& w);

// Writes one line of the drilling status panel at (x, y), the text's bottom-left corner (its
// top-left corner with VAlign::Top): the status font, the panel's text colour on white.
void DrawStatusText(LogWindow& w, int32_t x, int32_t y, std::string_view text,
                    gfx::VAlign align = gfx::VAlign::Bottom);

// Where the depth line ends at its widest, drawn in the status font of dc: the lag line beside
// it starts beyond that.
int32_t DepthLineRight(const LogWindow& w, const paint::LogGeometry& geometry, const gfx::Canvas& dc);

// The green box of a rig on bottom, 18 character widths wide around centre, from 4 to 6
// character widths down, with "DRILLING" in its middle.
void DrawDrillingBox(gfx::Canvas& dc, const LogWindow& w, const paint::LogGeometry& geometry, int32_t centre);
