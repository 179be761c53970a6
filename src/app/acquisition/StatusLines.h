#pragma once

class LogWindow;

// The depth line of the drilling status strip: the log's depth and the feed's, the rate, and
// "Unmanned Mode" while a link corrects the depth.
void DrawDepthLine(LogWindow& w);
// The lag line beside it: the lag depth and the lag time, past the depth line at its widest.
void DrawLagLine(LogWindow& w);
