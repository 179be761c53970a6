#pragma once

#include "platform/sys/LockFile.h"

#include <string>
#include <string_view>

namespace sys {

// Tells the first running copy of the program from later ones: the first copy holds the lock
// file for as long as it runs (LockFile: a crashed or killed copy never blocks the next).
class RunningCopiesLock {
public:
    // "running.lock" in the user configuration folder.
    static std::string DefaultPath();

    // True for the first running copy, which then holds the lock. When the lock file cannot be
    // made at all nobody can hold it: the answer is true and Error() says why.
    bool Acquire(std::string_view lockPath = DefaultPath());

    // An orderly close lets the lock go before the process ends.
    void Release() { lock_.Release(false); }

    bool Held() const { return lock_.Held(); }
    const std::string& Error() const { return lock_.Error(); }

private:
    LockFile lock_;
};

} // namespace sys
