#pragma once

#include <cstdint>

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

protected:
    ~LiveLog() = default;
};
