// The program's stroke clock: a wait on the steady clock that a stop request ends at once.
#include "wits/link/StrokeClock.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

class SteadyStrokeClock final : public StrokeClock {
public:
    bool Wait(std::stop_token stop, int32_t milliseconds) override
    {
        // Nothing but the stop request ever notifies: the wait ends at its time or at the stop.
        std::mutex mutex;
        std::condition_variable_any wakeUp;
        std::unique_lock lock(mutex);
        (void)wakeUp.wait_for(lock, stop, std::chrono::milliseconds(milliseconds),
                              [] { return false; });
        return !stop.stop_requested();
    }
};

} // namespace

std::shared_ptr<StrokeClock> MakeSteadyStrokeClock()
{
    return std::make_shared<SteadyStrokeClock>();
}
