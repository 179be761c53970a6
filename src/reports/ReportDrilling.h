#pragma once

#include <cstdint>
#include <optional>

struct LAGTABLE;
struct WITSSAMPLE;

// What the reports read of drilling mode while it runs: the rate, the lag depth and the lag the
// rig clock counts for a new report, and the pumps' lag data and live sample for the motor's
// speed. Without drilling mode every answer is its "nothing" value.
class ReportDrilling {
public:
    // The rate over the last ten feet, in feet per hour; 0 without drilling mode.
    virtual float RateFeetPerHour() const = 0;
    // The depth the returns come from now; 0 without drilling mode.
    virtual int32_t LagDepth() const = 0;
    // The lag the rig clock counts: in strokes when it counts strokes, else in minutes; none
    // without a rig clock.
    virtual std::optional<float> RigClockLag() const = 0;
    // The rig clock counts the lag in pump strokes.
    virtual bool LagCountedInStrokes() const = 0;
    // The minutes the last foot took to drill.
    virtual float LastFootMinutes() const = 0;
    // The lag data and the latest WITS sample of the running drilling mode; none without it.
    virtual const LAGTABLE* LagData() const = 0;
    virtual const WITSSAMPLE* LiveSample() const = 0;

protected:
    ~ReportDrilling() = default;
};
