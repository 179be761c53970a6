#pragma once

#include <cstdint>
#include <string_view>

namespace gfx {
class Canvas;
}

// Writes the text as a column of single characters centred on x, one every step pixels down
// from y, on a transparent background; the canvas gets its text alignment and background mode
// back. Track titles, depth labels and the printed header's scale label stand this way.
void DrawVerticalText(gfx::Canvas& dc, std::string_view text, int32_t x, int32_t y, int32_t step);
