#pragma once

#include "acquisition/LiveLog.h"

class LogWindow;

// Draws the stroke counter's part of the drilling status strip (its panel, its lag line, the
// bottoms-up count's line), from the counter's state.
void DrawStrokeStatus(LogWindow& w, StatusPart part);
