#pragma once

#include <cstdint>
#include <memory>
#include <stop_token>

// How the pump-stroke threads wait out a stroke period. A stop request ends a wait at once, so
// a thread in a long period stops without delay. The program waits on the steady clock; tests
// put a clock that they step by hand in its place.
class StrokeClock {
public:
    virtual ~StrokeClock() = default;
    // Waits the milliseconds; false when a stop was requested before or during the wait.
    virtual bool Wait(std::stop_token stop, int32_t milliseconds) = 0;
};

std::shared_ptr<StrokeClock> MakeSteadyStrokeClock();
