#pragma once

#include <array>
#include <cstdint>
#include <string>

class Acquisition;

// The pump-stroke counter of the rig clock: the lag by pump strokes. It counts one pulse per
// stroke of up to three pumps, turns strokes into barrels and finds the deepest foot with a
// whole annular volume pumped behind it; it also runs the bottoms-up count and draws its panel.
class STROKES {
public:
    static constexpr int kPumps = 3;
    static constexpr int kSamples = 5;    // SPM samples averaged, with the previous SPM

    explicit STROKES(Acquisition& acq);

    // With on, reloads the lag data, restarts every count and clock, rebuilds the lag tables and
    // draws the panel; with off, only ends a bottoms-up count. Returns 1.
    int Start(bool on);
    // Takes the stroke pulses of pumps 1 to 3 and updates rates, counts and the panel.
    void CountPumpStrokes();
    // Reloads the counter from the drilling state's lag data; reset restarts its counts.
    void LoadLagData(bool reset);
    // The lag depth by pump strokes; quiet skips the hand-off to the gas stores.
    void UpdateLagDepth(bool quiet);
    // Starts the bottoms-up count, or ends the running one.
    void ToggleBottomsUpCount();
    // The panel shown again: one line per pump, the totals (the total rate of the pumps on the
    // hole taken here), the lag time now and the bottoms-up count.
    void ShowPanel();
    // The counter's own lag status line shown again, in place of the time-based one.
    void ShowLagLine();
    // The panel's area emptied.
    void ClearPanel();

    float totalStrokesPerMinute = 0;      // of the pumps on the hole
    float lagStrokes = 0;                 // strokes from the bit to the surface
    float cumulativeStrokes = 0;          // strokes of the pumps on the hole since the start
    float cumulativePumpedVolume = 0;     // barrels of the pumps on the hole since the start
    float annularVolume = 0;              // barrels, at the bit
    float barrelsPerStroke = 0;           // mean output per stroke of the pumps on the hole
    float lastFootVolume = 0;             // cumulative pumped volume when the last foot completed
    float lastFootStrokes = 0;            // cumulative strokes when the last foot completed
    std::array<float, kPumps> pumpOutput{}; // barrels per stroke of pumps 1 to 3

    // Per pump: monotonic milliseconds of the last counted stroke and of this tick, the
    // seconds between them, the SPM shown and used, and the ring of SPM samples.
    std::array<int64_t, kPumps> lastStrokeTime{};
    std::array<int64_t, kPumps> currentTime{};
    std::array<float, kPumps> secondsSinceStroke{};
    std::array<int32_t, kPumps> spm{};
    std::array<int32_t, kPumps> sampleIndex{};
    std::array<std::array<int32_t, kSamples>, kPumps> spmSamples{};
    std::array<float, kPumps> pumpBarrels{}; // pumped by each pump while on the hole
    std::array<int32_t, kPumps> pumpStrokes{}; // every stroke counted, on the hole or not

    bool bottomsUpCounting = false;
    int32_t bottomsUpStrokes = 0;         // strokes since the count started
    float countStartBarrels = 0;
    float countStartStrokes = 0;
    std::string bottomsUpTime;            // time of day at which bottoms up was reached
    std::string bottomsUpLine;            // the count's line as it shows under the panel
    int32_t bottomsUpLineY = 0;           // where the count's line was drawn last

    int32_t panelX = 0;                   // where the window drew the panel's lines

private:
    Acquisition& acq_;

    void ZeroCounts();
    void CountStroke(int pump, bool pulse);
    void RestartStrokeClocks();
    void SettleLagDepthBounds();
    void RestartRingsAtTheBit();
    void ShowBottomsUpCount();
};
