#pragma once

class LogWindow;

// The bands, lines and curves dragged on the log keep the mouse while they run, so that moves
// and the release outside the view still arrive; without a shown view nothing is grabbed.
void CaptureMouse(LogWindow& w);
void ReleaseMouse(LogWindow& w);
