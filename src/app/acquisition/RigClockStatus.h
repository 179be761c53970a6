#pragma once

#include "acquisition/LiveLog.h"

class LogWindow;
namespace paint {
class LogGeometry;
}

// Draws the rig clock's part of the drilling status strip, from the clock's state.
void DrawRigClockStatus(LogWindow& w, const paint::LogGeometry& geometry, StatusPart part);
