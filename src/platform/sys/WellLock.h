#pragma once

#include "platform/sys/LockFile.h"
#include "platform/sys/Result.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace sys {

// One running copy of the program writes a well at a time, wherever the copies run that reach
// its folder. The copy that opens a well holds the lock of a hidden file beside it, ".<well
// file>.lock" (".DEMO.dvw.lock"), which names the copy; a crashed copy holds nothing. A copy that
// finds the lock held, or cannot take it at all, opens the well read-only: until it lets go, every
// write of this process to the well's files is refused (RefuseWriteToHeldWell), so two copies
// never overwrite each other. The windows of one process are one copy: they share its lock.
class WellLock {
public:
    WellLock() = default;
    ~WellLock();
    WellLock(const WellLock&) = delete;
    WellLock& operator=(const WellLock&) = delete;

    // Takes the lock of the well (its main file's path), letting go of another well's lock held
    // before; a lock this object already holds on that well is kept. False when another copy
    // holds it, or when the lock cannot be taken (LockFailed): the well is then read-only here.
    // A well whose folder is not there is nobody's: true, and nothing is made.
    bool Take(std::string_view wellPath);
    // Opens the well as a view that takes no lock, letting go of a lock held before: a shared
    // well an office follows is written by the copy at the rig, which is never refused because
    // an office looks. The well is read-only here all the same (HeldElsewhere, Viewed).
    void View(std::string_view wellPath);
    // An orderly close lets the well go: the last window of the process removes the lock file.
    void Release();

    // The well is only read here: another copy holds it, its lock could not be taken, or it is
    // only viewed.
    bool HeldElsewhere() const { return heldElsewhere_; }
    // The well is only viewed here, holding no lock (View).
    bool Viewed() const { return viewed_; }
    // The lock could not be taken at all (a folder in its place, a file nobody may open):
    // LockError says why.
    bool LockFailed() const { return !lockError_.empty(); }
    const std::string& LockError() const { return lockError_; }
    // The well last taken, as the folder spells it.
    const std::string& WellPath() const { return wellPath_; }
    // Who holds the well elsewhere as that copy wrote it ("jane on rig-7 (process 4242)"); "" when
    // it has not said.
    const std::string& Holder() const { return holder_; }
    // "<well>\nis open in another copy of Drevano (<who>)", "<well>\ncould not be locked
    // against other copies of Drevano (<why>)", or "<well>\nis only viewed in this copy of
    // Drevano": the start of every refusal of a well read-only here.
    std::string HeldElsewhereText() const;

    // ".<well file>.lock" beside the well, after its name as the folder spells it.
    static std::string LockPathOf(std::string_view wellPath);

private:
    // Every write of this process to the well's files is refused from now on, saying why; false
    // when the well's folder cannot be looked at.
    bool EnterReadOnly(std::string why);
    void LeaveReadOnly();

    std::shared_ptr<LockFile> lock_;
    std::string wellPath_;
    std::string holder_;
    std::string lockError_;
    bool heldElsewhere_ = false;
    bool viewed_ = false;
    std::uint64_t fenceId_ = 0;
};

// Every write (replace, append, move, delete, attributes) of a file passes here: a file of a well
// whose lock another running copy holds, or of a well this process has open read-only, is
// refused, naming the holder or why; any other path is written.
Result RefuseWriteToHeldWell(std::string_view path);

} // namespace sys
