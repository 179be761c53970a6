#pragma once

// The pump-stroke counter of the rig clock.
class STROKES {
public:
    // Takes the stroke pulses of pumps 1 to 3 and updates rates, counts and the panel.
    void CountPumpStrokes();

    float totalStrokesPerMinute = 0;      // of the pumps on the hole
    float lagStrokes = 0;                 // strokes from the bit to the surface
    float cumulativePumpedVolume = 0;     // barrels since drilling started
    float annularVolume = 0;              // barrels, at the bit
};
