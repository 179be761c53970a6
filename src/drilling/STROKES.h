#pragma once

// The pump-stroke counter of the rig clock.
class STROKES {
public:
    // Takes the stroke pulses of pumps 1 to 3 and updates rates, counts and the panel.
    void CountPumpStrokes();
};
