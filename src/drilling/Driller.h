#pragma once

#include <cstdint>
#include <memory>

#include "wellfile/RECORD.h"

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
    RECORD currentRecord{};               // the record at the end of the page, from the first paint

    // Completes one depth increment: the new foot, the lag tables, the records, the live copy.
    void CompleteDepthStep();
};
