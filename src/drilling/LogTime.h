#pragma once

#include <cstdint>
#include <memory>

class STROKES;

// The rig clock of drilling mode.
class LogTime {
public:
    LogTime();
    ~LogTime();

    bool offBottom = false;
    int32_t updatesSinceStart = 0;        // the clock's updates since drilling mode started
    std::unique_ptr<STROKES> strokes;     // present when pump strokes are counted

    // The clock's update every drilling tick.
    void Tick(bool offBottom);
    // A key of the rig clock (Ctrl+C, Ctrl+D, Ctrl+F).
    void HandleKey(uint32_t key);
};
