#pragma once

#include "acquisition/LiveLog.h"

class LogWindow;
namespace paint {
class LogGeometry;
}

// Draws the stroke counter's part of the drilling status strip (its panel, its lag line, the
// bottoms-up count's line), from the counter's state.
void DrawStrokeStatus(LogWindow& w, const paint::LogGeometry& geometry, StatusPart part);
