#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>

#include "wits/link/StrokeClock.h"

// A stroke clock that moves only when the test steps it. Step returns once every one of the
// expected threads waits again for a later moment (or has ended), so what the threads did up to
// the new time is done and seen: no test depends on the wall clock.
class SteppedStrokeClock final : public StrokeClock {
public:
    explicit SteppedStrokeClock(int threads) : threads_(threads) {}

    bool Wait(std::stop_token stop, int32_t milliseconds) override
    {
        std::unique_lock lock(mutex_);
        const int64_t until = now_ + milliseconds;
        const auto mine = waits_.insert(until);
        changed_.notify_all();
        const bool reached = changed_.wait(lock, stop, [&] { return now_ >= until; });
        waits_.erase(mine);
        changed_.notify_all();
        return reached && !stop.stop_requested();
    }

    // Moves the time on and waits until the threads have caught up with it.
    void Step(int64_t milliseconds)
    {
        std::unique_lock lock(mutex_);
        now_ += milliseconds;
        changed_.notify_all();
        changed_.wait(lock, [&] { return CaughtUp(); });
    }

    // Waits until the expected threads are all waiting.
    void Settle()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return CaughtUp(); });
    }

    // One thread fewer will wait from now on (it was stopped).
    void Forget()
    {
        std::lock_guard lock(mutex_);
        --threads_;
    }

private:
    bool CaughtUp() const
    {
        return static_cast<int>(waits_.size()) >= threads_ &&
               std::all_of(waits_.begin(), waits_.end(), [&](int64_t t) { return t > now_; });
    }

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::multiset<int64_t> waits_;
    int64_t now_ = 0;
    int threads_;
};
