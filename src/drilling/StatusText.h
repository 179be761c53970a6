#pragma once

#include <cstdint>
#include <string_view>

class LogWindow;

// Writes one line of the drilling status panel at (x, y), the text's bottom-left corner: the
// panel's text colour on white, which it keeps until the log is next painted.
void DrawStatusText(LogWindow& w, int32_t x, int32_t y, std::string_view text);
