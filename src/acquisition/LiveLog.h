#pragma once

#include <cstdint>
#include <string>

// The parts of the drilling status strip above the log that change as the data comes in.
enum class StatusPart {
    DepthLine,                            // the log's and the feed's depth, the rate
    LagLine,                              // the lag depth and the lag time
    RateLine,                             // the rig clock's running rate on bottom
    DrillingBox,                          // the box of a rig on bottom
    DownTime,                             // the box of a rig off bottom, with its down time
    CirculatingTime,                      // under the box: the time circulated off bottom
    BypassNote,                           // under the box: the lag bypass is active
    CirculationStopped,                   // the area under the box, emptied as circulation ends
    CirculationCleared,                   // the area under the box, cleared off bottom
    StrokePanel,                          // the stroke counter's lines per pump and totals
    StrokeLagLine,                        // the stroke counter's lag depth, strokes and barrels
    StrokePanelCleared,                   // the stroke counter's area emptied
    BottomsUpLine,                        // the bottoms-up count under the stroke panel
    BottomsUpCleared,                     // the bottoms-up count's line emptied
};

struct RECORD;

// What the window shows of the data as it comes in: a completed foot at once over the log, a
// lagged row that changed, and the status strip's readouts.
class LiveLog {
public:
    // Draws the completed foot of the depth over the log; false when nothing was drawn there
    // (the window is minimised or busy, or it scrolled and its next paint draws the foot).
    virtual bool ShowDrilledFoot(int32_t depth) = 0;
    // The gas monitor stored the lagged gas of the lag depth's foot in the record: an open
    // entry's copy of that depth takes it, and the row is drawn at once; before is the record
    // one row above it.
    virtual void ShowLaggedGasFoot(int32_t lagDepth, const RECORD& before,
                                   const RECORD& record) = 0;
    // Draws the gas row of a stored lagged foot at once when it lies on the page and nothing
    // else holds the window; before: the record of the row above (blank at the file's start).
    virtual void ShowLaggedRow(const RECORD& before, const RECORD& record) = 0;
    // The opened well's first paint has not run yet: the log's in-memory curve data is not whole.
    virtual bool BeforeFirstPaint() const = 0;
    // The date (or noon) memo the rig clock puts on the log at the depth, in the log's memo
    // column.
    virtual void AddClockMemo(const std::string& text, int32_t depth) = 0;
    // A new day's gas chart file at the path, begun empty so the chart of the day opens.
    virtual void BeginChartDay(const std::string& path) = 0;
    // Draws the part of the status strip again, from acquisition's state.
    virtual void ShowStatus(StatusPart part) = 0;
    // A paint of the log runs: the lag waits for it, so the rows and the lag depth agree.
    virtual bool Painting() const = 0;

protected:
    ~LiveLog() = default;
};
