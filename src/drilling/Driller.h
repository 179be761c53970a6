#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "wellfile/records/RECORD.h"

class LogTime;

// One row of the lag table: a depth and how far its cuttings have come up, in pump strokes when
// strokes are counted, else in minutes.
struct LagTableEntry {
    int32_t depth = 0;
    float cumulativeStrokes = 0;
    float strokesNeeded = 0;
    float cumulativeMinutes = 0;
    float lagMinutes = 0;
};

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
    int32_t lagDepth = 0;                 // the depth whose gas is at the surface now
    int32_t lagMarkSwitch = 0;            // "Mark Lag Depth On Log": the note painters mark lag depths

    // Completes one depth increment: the new foot, the lag tables, the records, the live copy.
    void CompleteDepthStep();
    // Rebuilds the lag tables and the lag depth from the record file after depths changed;
    // catchUp 1 recomputes them from the records above the current depth.
    void RebuildLagTables(int catchUp);
    // The lag table's rows, shallowest first.
    std::span<const LagTableEntry> LagTable() const;
    // The rig state the journal names ("Drilling", "Tripping", ...).
    std::string RigStateText() const;
};
