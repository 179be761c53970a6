#pragma once

#include <cstdint>
#include <string_view>

namespace gfx {
class Canvas;
}

// Writes text downwards one character under the other, each centred on x, from y in steps of
// step pixels; the canvas's alignment and background mode are left as they were.
void DrawVerticalText(gfx::Canvas& dc, std::string_view text, int32_t x, int32_t y, int32_t step);
