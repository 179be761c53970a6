#pragma once

#include "platform/sys/LockFile.h"
#include "platform/sys/Result.h"

#include <cstddef>
#include <memory>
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

// ---- This copy among the copies that share a data folder (two users' programs on one data
// folder, computers on a network share). The work a copy has under way there names the copy by
// its mark: every temporary's name carries it (FileWrite.h), and the journals of work that
// outlasts one write record it. While it runs, the copy holds the lock of ".copy-<mark>.lock"
// in the data folder, as a well's lock is held (LockFile), so a crashed or killed copy owns
// nothing, and the start of another copy finishes or removes only work whose copy has ended.

inline constexpr std::size_t kCopyMarkLength = 3;

// This copy's mark: letters and digits of the temporary pattern, chosen at random at the first
// asking; chosen again only while the copy holds it nowhere and another copy has it.
std::string ThisCopyMark();

// Holds this copy's mark in a data folder for as long as it lives; the windows of one process
// share the hold, and the last to let go removes the lock file.
class CopyMarkHold {
public:
    CopyMarkHold() = default;
    ~CopyMarkHold() { Release(); }
    CopyMarkHold(const CopyMarkHold&) = delete;
    CopyMarkHold& operator=(const CopyMarkHold&) = delete;

    // Failure naming the lock file and the reason when it cannot be made: this copy's work in
    // that data folder is then named by no lock, and another copy's start takes it for ended.
    Result Take(std::string_view dataFolder);
    void Release();

private:
    std::shared_ptr<LockFile> hold_;
};

// True when work of that mark belongs to another copy that runs on a data folder this copy
// holds its mark in: that mark's lock is held there, or cannot be looked at.
bool MarkOfAnotherRunningCopy(std::string_view mark);

// Removes the lock files that ended copies left in the data folder; answers how many.
int RemoveMarksOfEndedCopies(std::string_view dataFolder);

} // namespace sys
