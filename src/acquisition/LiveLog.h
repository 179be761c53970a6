#pragma once

#include <cstdint>
#include <string>

// The parts of the drilling status strip above the log that change as the data comes in.
enum class StatusPart {
    DepthLine,                            // the log's and the feed's depth, the rate
    LagLine,                              // the lag depth and the lag time
};

// What the window shows of the data as it comes in: a completed foot at once over the log, a
// lagged row that changed, and the status strip's readouts.
class LiveLog {
public:
    // Draws the completed foot of the depth over the log; false when nothing was drawn there
    // (the window is minimised or busy, or it scrolled and its next paint draws the foot).
    virtual bool ShowDrilledFoot(int32_t depth) = 0;
    // The opened well's first paint has not run yet: the log's in-memory curve data is not whole.
    virtual bool BeforeFirstPaint() const = 0;
    // The date (or noon) memo the rig clock puts on the log at the depth, in the log's memo
    // column.
    virtual void AddClockMemo(const std::string& text, int32_t depth) = 0;
    // A new day's gas chart file at the path, begun empty so the chart of the day opens.
    virtual void BeginChartDay(const std::string& path) = 0;
    // Draws the part of the status strip again, from acquisition's state.
    virtual void ShowStatus(StatusPart part) = 0;

protected:
    ~LiveLog() = default;
};
