#pragma once

#include <cstdint>
#include <memory>

class LogTime;

// The drilling-mode object: depth and lag state of a well being drilled, held by the main window
// while drilling mode runs.
class Driller {
public:
    Driller();
    ~Driller();

    float rateFeetPerHour = 0;            // current drilling rate
    float minutesCounter = 0;             // minutes of the rig clock
    int32_t tickCounter = 0;              // drilling ticks, 1..10000 and round again
    bool depthPulsePending = false;       // a completed foot waits to be logged
    std::unique_ptr<LogTime> rigClock;

    // Completes one depth increment: the new foot, the lag tables, the records, the live copy.
    void CompleteDepthStep();
};
