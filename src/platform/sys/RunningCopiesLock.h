#pragma once

#include <string>
#include <string_view>

namespace sys {

// Tells the first running copy of the program from later ones. The first copy holds an
// exclusive flock() on a lock file for as long as it runs; the system drops the lock when the
// process ends in any way, a crash or a kill included, so a dead copy never blocks the next.
// The lock is not handed to programs the copy starts.
class RunningCopiesLock {
public:
    RunningCopiesLock() = default;
    ~RunningCopiesLock();
    RunningCopiesLock(const RunningCopiesLock&) = delete;
    RunningCopiesLock& operator=(const RunningCopiesLock&) = delete;

    // "running.lock" in the user configuration folder.
    static std::string DefaultPath();

    // True for the first running copy, which then holds the lock. When the lock file cannot be
    // made at all nobody can hold it: the answer is true and Error() says why.
    bool Acquire(std::string_view lockPath = DefaultPath());

    // An orderly close lets the lock go before the process ends.
    void Release();

    bool Held() const { return fd_ >= 0; }
    const std::string& Error() const { return error_; }

private:
    int fd_ = -1;
    std::string error_;
};

} // namespace sys
