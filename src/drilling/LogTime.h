#pragma once

#include <memory>

class STROKES;

// The rig clock of drilling mode.
class LogTime {
public:
    LogTime();
    ~LogTime();

    bool offBottom = false;
    std::unique_ptr<STROKES> strokes;     // present when pump strokes are counted

    // The clock's update every drilling tick.
    void Tick(bool offBottom);
};
