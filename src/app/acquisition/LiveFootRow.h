#pragma once

#include <cstdint>

class LogWindow;
namespace paint {
class LogGeometry;
}

// Draws the row of a completed even foot at once over the log, from drilling's state; false when
// nothing was drawn (the window is minimised or busy, or a row near the window's foot scrolled
// the log and its next paint draws the row).
bool DrawLiveFootRow(LogWindow& w, const paint::LogGeometry& geometry, int32_t depth);
