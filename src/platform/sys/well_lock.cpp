#include "platform/sys/WellLock.h"

#include "platform/sys/CaseLookup.h"
#include "platform/sys/NoCase.h"
#include "platform/sys/Paths.h"

#include <atomic>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <vector>

namespace sys {

namespace {

// The locks this process holds, by lock file: another window of the process shares them.
std::mutex heldMutex;
std::map<std::string, std::weak_ptr<LockFile>> held;

// This process's lock of the file, shared when it holds one already; nothing when another
// process holds it (holder then says who).
std::shared_ptr<LockFile> SharedLock(const std::string& lockPath, std::string& holder)
{
    const std::lock_guard guard(heldMutex);
    if (std::shared_ptr<LockFile> mine = held[lockPath].lock())
        return mine;
    // The last window of the process to let go removes the file with the lock.
    std::shared_ptr<LockFile> lock(new LockFile, [](LockFile* l) {
        l->Release(true);
        delete l;
    });
    if (lock->Take(lockPath, ThisProcessAsHolder()) == LockFile::Outcome::HeldElsewhere) {
        holder = lock->Holder();
        held.erase(lockPath);
        return nullptr;
    }
    held[lockPath] = lock;
    return lock;
}

// A well this process opened read-only: its folder as the system knows it (so any spelling of
// the path reaches it) and the name its files begin with.
struct ReadOnlyWell {
    std::uint64_t id = 0;
    dev_t folderDevice = 0;
    ino_t folderInode = 0;
    std::string baseName;
    std::string holder;
};

std::mutex fenceMutex;
std::vector<ReadOnlyWell> fence;
// Most processes never open a well read-only: their writes pass without taking the mutex.
std::atomic<bool> fenceInUse{false};
std::atomic<std::uint64_t> lastFenceId{0};

bool FolderIdentity(const std::string& path, dev_t& device, ino_t& inode)
{
    const std::string folder = FolderOf(path).empty() ? "." : FolderOf(path);
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0)
        return false;
    device = info.st_dev;
    inode = info.st_ino;
    return true;
}

// The well's own files: base name + "." + an extension ("DEMO.dvw", "DEMO.hdr") and its dated
// day files ("DEMO@12-17-26.wit"); another well whose name begins alike ("DEMO2.dvw",
// "DEMO.1.dvw") is not one of them.
bool IsFileOfWell(std::string_view name, std::string_view baseName)
{
    if (name.size() <= baseName.size() || !StartsWithNoCase(name, baseName))
        return false;
    const std::string_view rest = name.substr(baseName.size());
    if (rest.front() == '@')
        return true;
    return rest.front() == '.' && rest.find('.', 1) == std::string_view::npos;
}

std::string BaseNameOf(const std::string& wellPath)
{
    const std::string name = NameOf(wellPath);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

} // namespace

WellLock::~WellLock()
{
    Release();
}

std::string WellLock::LockPathOf(std::string_view wellPath)
{
    const std::string actual = ActualPath(wellPath);
    return JoinPath(FolderOf(actual), "." + NameOf(actual) + ".lock");
}

bool WellLock::Take(std::string_view wellPath)
{
    const std::string actual = ActualPath(wellPath);
    if (lock_ && actual == wellPath_)
        return true;
    Release();
    wellPath_ = actual;
    lock_ = SharedLock(LockPathOf(actual), holder_);
    if (lock_)
        return true;

    heldElsewhere_ = true;
    ReadOnlyWell entry{++lastFenceId, 0, 0, BaseNameOf(actual), holder_};
    // A folder that cannot be looked at cannot be written either.
    if (!FolderIdentity(actual, entry.folderDevice, entry.folderInode))
        return false;
    fenceId_ = entry.id;
    const std::lock_guard guard(fenceMutex);
    fence.push_back(std::move(entry));
    fenceInUse = true;
    return false;
}

std::string WellLock::HeldElsewhereText() const
{
    return wellPath_ + "\nis open in another copy of Drevano" +
           (holder_.empty() ? "" : " (" + holder_ + ")");
}

void WellLock::Release()
{
    LeaveReadOnly();
    if (lock_) {
        const std::lock_guard guard(heldMutex);
        lock_.reset();
    }
    wellPath_.clear();
    holder_.clear();
}

void WellLock::LeaveReadOnly()
{
    if (!heldElsewhere_)
        return;
    heldElsewhere_ = false;
    if (fenceId_ == 0)
        return;
    const std::lock_guard guard(fenceMutex);
    std::erase_if(fence, [this](const ReadOnlyWell& e) { return e.id == fenceId_; });
    fenceInUse = !fence.empty();
    fenceId_ = 0;
}

Result RefuseWriteToHeldWell(std::string_view path)
{
    if (!fenceInUse)
        return Result::Success();
    const std::string actual = ActualPath(path);
    dev_t device = 0;
    ino_t inode = 0;
    if (!FolderIdentity(actual, device, inode))
        return Result::Success();
    const std::string name = NameOf(actual);
    const std::lock_guard guard(fenceMutex);
    for (const ReadOnlyWell& well : fence) {
        if (well.folderDevice != device || well.folderInode != inode ||
            !IsFileOfWell(name, well.baseName))
            continue;
        const std::string holder = well.holder.empty() ? "" : " (" + well.holder + ")";
        return Result::Failure("cannot write " + actual +
                               ": the well is open in another copy of Drevano" + holder +
                               " and only read in this one");
    }
    return Result::Success();
}

} // namespace sys
