#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

class LogWindow;
class STROKES;

// The rig clock of drilling mode.
class LogTime {
public:
    // lagTime: minutes, 0 while none is set.
    LogTime(LogWindow& owner, float lagTime);
    ~LogTime();

    bool offBottom = false;
    bool circulating = false;
    int32_t updatesSinceStart = 0;        // the clock's updates since drilling mode started
    std::unique_ptr<STROKES> strokes;     // present when pump strokes are counted
    float lagTime = 0;                    // minutes; 0 not set
    std::chrono::steady_clock::time_point footStart; // when the current foot's timing began
    int32_t footSeconds = 0;              // drilling seconds of the current foot
    int32_t circulatingSeconds = 0;       // circulated off bottom while the lag is behind the bit
    int32_t offBottomSeconds = 0;         // off bottom within the current foot
    int32_t carriedOffBottomSeconds = 0;  // of earlier stops within the same foot
    int32_t lowGasSeconds = 0;            // the gas has stayed below the low-gas limit

    // The clock's update every drilling tick.
    void Tick(bool offBottom);
    // A key of the rig clock (Ctrl+C, Ctrl+D, Ctrl+F).
    void HandleKey(uint32_t key);
    // Back on bottom: the stop's time is carried, circulation ends, the drilling box shows.
    void SetOnBottom();
    // Ends circulating and clears its time area.
    void StopCirculating();
    // Starts the timing of the next foot on bottom; 1.
    int ResetFoot();

private:
    LogWindow& owner_;
};
