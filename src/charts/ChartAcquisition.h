#pragma once

#include <optional>

// What the chart windows ask of the rig's instruments: whether the gas monitor's instrument
// takes requests from the chart, the requests themselves, and the lag the rig clock counts.
class ChartAcquisition {
public:
    // A gas monitor runs an instrument that samples or closes its block when asked.
    virtual bool GasMonitorTakesRequests() const = 0;
    // The running gas monitor samples now, or closes its block; nothing without one.
    virtual void RequestGasSampleNow() = 0;
    virtual void RequestGasBlockClose() = 0;
    // The lag time in minutes that the rig clock counts while drilling mode runs; none else.
    virtual std::optional<float> RigClockLagMinutes() const = 0;

protected:
    ~ChartAcquisition() = default;
};
