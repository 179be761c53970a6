#pragma once

#include "acquisition/LiveLog.h"

class LogWindow;

// Draws the rig clock's part of the drilling status strip, from the clock's state.
void DrawRigClockStatus(LogWindow& w, StatusPart part);
