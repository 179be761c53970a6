#pragma once

#include <array>

// The pump-stroke counter of the rig clock: the lag by pump strokes.
class STROKES {
public:
    // Takes the stroke pulses of pumps 1 to 3 and updates rates, counts and the panel.
    void CountPumpStrokes();
    // Reloads the counter from the drilling state's lag data; reset restarts its counts.
    void LoadLagData(bool reset);
    // The lag depth by pump strokes; quiet skips the hand-off to the gas stores.
    void UpdateLagDepth(bool quiet);
    // The counter's own lag status line, in place of the time-based one.
    void DrawLagLine();

    float totalStrokesPerMinute = 0;      // of the pumps on the hole
    float lagStrokes = 0;                 // strokes from the bit to the surface
    float cumulativeStrokes = 0;          // strokes since the counts started
    float cumulativePumpedVolume = 0;     // barrels since the counts started
    float annularVolume = 0;              // barrels, at the bit
    float barrelsPerStroke = 0;           // mean output per stroke of the pumps on the hole
    float lastFootVolume = 0;             // cumulative pumped volume when the last foot completed
    float lastFootStrokes = 0;            // cumulative strokes when the last foot completed
    std::array<float, 3> pumpOutput{};    // barrels per stroke of pumps 1 to 3, efficiency applied
};
