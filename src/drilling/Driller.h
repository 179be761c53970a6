#pragma once

// The drilling-mode object: depth and lag state of a well being drilled, held by the main window
// while drilling mode runs.
class Driller {
public:
    float rateFeetPerHour = 0;            // current drilling rate
    float minutesCounter = 0;             // minutes of the rig clock
};
