#pragma once

class LogWindow;
namespace paint {
class LogGeometry;
}

// The depth line of the drilling status strip: the log's depth and the feed's, the rate, and
// "Unmanned Mode" while a link corrects the depth.
void DrawDepthLine(LogWindow& w, const paint::LogGeometry& geometry);
// The lag line beside it: the lag depth and the lag time, past the depth line at its widest.
void DrawLagLine(LogWindow& w, const paint::LogGeometry& geometry);
