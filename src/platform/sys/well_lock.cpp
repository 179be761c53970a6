#include "platform/sys/WellLock.h"

#include "platform/sys/CaseLookup.h"
#include "platform/sys/FileOps.h"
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
// process holds it (holder then says who) or when it cannot be taken at all (error says why).
std::shared_ptr<LockFile> SharedLock(const std::string& lockPath, std::string& holder,
                                     std::string& error)
{
    const std::lock_guard guard(heldMutex);
    if (std::shared_ptr<LockFile> mine = held[lockPath].lock())
        return mine;
    // The last window of the process to let go removes the file with the lock.
    std::shared_ptr<LockFile> lock(new LockFile, [](LockFile* l) {
        l->Release(true);
        delete l;
    });
    switch (lock->Take(lockPath, ThisProcessAsHolder())) {
    case LockFile::Outcome::Taken:
        held[lockPath] = lock;
        return lock;
    case LockFile::Outcome::HeldElsewhere:
        holder = lock->Holder();
        break;
    case LockFile::Outcome::Failed:
        error = lock->Error();
        break;
    }
    held.erase(lockPath);
    return nullptr;
}

bool HeldByThisProcess(const std::string& lockPath)
{
    const std::lock_guard guard(heldMutex);
    const auto found = held.find(lockPath);
    return found != held.end() && !found->second.expired();
}

// A well this process opened read-only: its folder as the system knows it (so any spelling of
// the path reaches it) and the name its files begin with.
struct ReadOnlyWell {
    std::uint64_t id = 0;
    dev_t folderDevice = 0;
    ino_t folderInode = 0;
    std::string baseName;
    // Why its files are not written here: "the well is open in another copy ... (<who>)".
    std::string why;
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

// The base name of the well a file may belong to: "DEMO" of "DEMO.cfg" and of
// "DEMO@12-17-26.wit"; "" for a name no well's file has (hidden files, names without a dot).
std::string_view WellBaseOfFile(std::string_view name)
{
    if (name.empty() || name.front() == '.')
        return {};
    if (const std::size_t at = name.find('@'); at != std::string_view::npos)
        return name.substr(0, at);
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view{} : name.substr(0, dot);
}

std::string OpenElsewhereReason(const std::string& holder)
{
    return "the well is open in another copy of Drevano" +
           (holder.empty() ? std::string() : " (" + holder + ")");
}

// A file of a well whose lock another running copy holds, wherever this process opened it or
// not: that copy's to write. The lock beside the well is looked for as record files are named.
Result RefuseWriteToWellOfAnotherCopy(const std::string& actual)
{
    const std::string name = NameOf(actual);
    const std::string_view base = WellBaseOfFile(name);
    if (base.empty())
        return Result::Success();
    for (const char* extension : {".dvw", ".DVW"}) {
        const std::string lockPath =
            JoinPath(FolderOf(actual), "." + std::string(base) + extension + ".lock");
        if (HeldByThisProcess(lockPath))
            return Result::Success();
        std::string holder;
        switch (LockFile::LookAt(lockPath, holder)) {
        case LockFile::Look::Free:
            break;
        case LockFile::Look::Held:
            if (holder != ThisProcessAsHolder())
                return Result::Failure("cannot write " + actual + ": " +
                                       OpenElsewhereReason(holder));
            break;
        case LockFile::Look::Unreadable:
            // A lock nobody here can look at may be held: the well is not this copy's to write.
            return Result::Failure("cannot write " + actual +
                                   ": the well's lock cannot be read (" + holder + ")");
        }
    }
    return Result::Success();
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
    // A well whose folder is not there is nobody's, and no folder is made for its lock.
    if (!IsFolder(FolderOf(actual).empty() ? "." : FolderOf(actual)))
        return true;
    lock_ = SharedLock(LockPathOf(actual), holder_, lockError_);
    if (lock_)
        return true;

    // Unlocked, the well may be written by a copy that opens it next: this one only reads it.
    (void)EnterReadOnly(lockError_.empty()
                            ? OpenElsewhereReason(holder_) + " and only read in this one"
                            : "the well could not be locked and is only read in this copy (" +
                                  lockError_ + ")");
    return false;
}

void WellLock::View(std::string_view wellPath)
{
    Release();
    wellPath_ = ActualPath(wellPath);
    viewed_ = true;
    (void)EnterReadOnly("the well is only viewed in this copy of Drevano");
}

bool WellLock::EnterReadOnly(std::string why)
{
    heldElsewhere_ = true;
    ReadOnlyWell entry{++lastFenceId, 0, 0, BaseNameOf(wellPath_), std::move(why)};
    // A folder that cannot be looked at cannot be written either.
    if (!FolderIdentity(wellPath_, entry.folderDevice, entry.folderInode))
        return false;
    fenceId_ = entry.id;
    const std::lock_guard guard(fenceMutex);
    fence.push_back(std::move(entry));
    fenceInUse = true;
    return true;
}

std::string WellLock::HeldElsewhereText() const
{
    if (viewed_)
        return wellPath_ + "\nis only viewed in this copy of Drevano";
    if (LockFailed())
        return wellPath_ + "\ncould not be locked against other copies of Drevano (" +
               lockError_ + ")";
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
    lockError_.clear();
}

void WellLock::LeaveReadOnly()
{
    if (!heldElsewhere_)
        return;
    heldElsewhere_ = false;
    viewed_ = false;
    if (fenceId_ == 0)
        return;
    const std::lock_guard guard(fenceMutex);
    std::erase_if(fence, [this](const ReadOnlyWell& e) { return e.id == fenceId_; });
    fenceInUse = !fence.empty();
    fenceId_ = 0;
}

Result RefuseWriteToHeldWell(std::string_view path)
{
    const std::string actual = ActualPath(path);
    if (fenceInUse) {
        dev_t device = 0;
        ino_t inode = 0;
        if (FolderIdentity(actual, device, inode)) {
            const std::string name = NameOf(actual);
            const std::lock_guard guard(fenceMutex);
            for (const ReadOnlyWell& well : fence) {
                if (well.folderDevice == device && well.folderInode == inode &&
                    IsFileOfWell(name, well.baseName))
                    return Result::Failure("cannot write " + actual + ": " + well.why);
            }
        }
    }
    return RefuseWriteToWellOfAnotherCopy(actual);
}

} // namespace sys
