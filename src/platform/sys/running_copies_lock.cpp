/*
 * Tells running copies of the program apart through lock files. One lock says whether another copy
 * runs; besides it each copy has a mark, random letters held by a lock file in every data folder
 * it works in. Holds of one folder share one LockFile through the weak pointers in holds, and the
 * last to go removes the file. The mark may change only while no folder holds it.
 */
#include "platform/sys/RunningCopiesLock.h"

#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Paths.h"

#include <map>
#include <mutex>

namespace sys {

std::string RunningCopiesLock::DefaultPath()
{
    return JoinPath(FolderPath(Folder::UserConfig), "running.lock");
}

bool RunningCopiesLock::Acquire(std::string_view lockPath)
{
    // The configuration folder of a first run is not there yet.
    (void)CreateFolders(FolderOf(NativePath(lockPath)));
    // Only a lock held elsewhere gives false; if the lock cannot be taken for another reason, the
    // answer is still true.
    return lock_.Take(lockPath, ThisProcessAsHolder()) != LockFile::Outcome::HeldElsewhere;
}

namespace {

constexpr std::string_view kMarkLockPrefix = ".copy-";
constexpr std::string_view kMarkLockSuffix = ".lock";
// A mark another copy has already is given up for another this many times.
constexpr int kMarkChoices = 20;

// Guards mark and holds. It is not recursive, so the helpers below expect the caller to have it
// already.
std::mutex markMutex;
std::string mark;
// The data folders this copy holds its mark in, by folder as the system spells it.
std::map<std::string, std::weak_ptr<LockFile>> holds;

std::string MarkLockPath(const std::string& folder, std::string_view copyMark)
{
    return JoinPath(folder, std::string(kMarkLockPrefix) + std::string(copyMark) +
                                std::string(kMarkLockSuffix));
}

// Released folders leave expired entries in the map, so its size says nothing about holds.
bool HoldsAnywhere()
{
    for (const auto& [folder, hold] : holds)
        if (!hold.expired())
            return true;
    return false;
}

// Chooses the mark on first use. The reference is to the shared variable, so callers copy it
// before giving up the mutex.
const std::string& MarkLocked()
{
    if (mark.empty())
        mark = TemporaryLetters(kCopyMarkLength);
    return mark;
}

} // namespace

std::string ThisCopyMark()
{
    const std::lock_guard guard(markMutex);
    return MarkLocked();
}

Result CopyMarkHold::Take(std::string_view dataFolder)
{
    // Comes before the guard because Release locks the same mutex.
    Release();
    const std::string folder = ActualPath(dataFolder);
    const std::lock_guard guard(markMutex);
    // For a folder not seen before, the lookup adds an empty entry, whose lock() gives null.
    if (std::shared_ptr<LockFile> shared = holds[folder].lock()) {
        hold_ = std::move(shared);
        return Result::Success();
    }
    // The last hold of the process removes the file with the lock.
    std::shared_ptr<LockFile> lock(new LockFile, [](LockFile* l) {
        l->Release(true);
        delete l;
    });
    // With no hold anywhere, a mark busy in this folder is swapped for new letters and tried
    // again, at most 20 times.
    for (int choice = 0; choice < kMarkChoices; ++choice) {
        switch (lock->Take(MarkLockPath(folder, MarkLocked()), ThisProcessAsHolder())) {
        case LockFile::Outcome::Taken:
            // Stored before the move below, which leaves lock empty.
            holds[folder] = lock;
            hold_ = std::move(lock);
            return Result::Success();
        case LockFile::Outcome::HeldElsewhere:
            // Work already named by the mark elsewhere keeps it.
            if (HoldsAnywhere())
                return Result::Failure("cannot hold the mark " + mark + " in " + folder +
                                       ": another copy of Drevano holds it (" + lock->Holder() +
                                       ")");
            mark = TemporaryLetters(kCopyMarkLength);
            break;
        case LockFile::Outcome::Failed:
            return Result::Failure(lock->Error());
        }
    }
    return Result::Failure("cannot hold a mark in " + folder +
                           ": every one tried is another copy's");
}

void CopyMarkHold::Release()
{
    if (!hold_)
        return;
    // The last reset runs the deleter, which removes the file. Under the mutex, a Take on another
    // thread sees either the live hold or a file already released.
    const std::lock_guard guard(markMutex);
    hold_.reset();
}

// Looks only in folders this copy holds its mark in; with none held, the answer is false.
bool MarkOfAnotherRunningCopy(std::string_view copyMark)
{
    std::vector<std::string> folders;
    {
        // The folders are copied out, so the mutex is not held while lock files are looked at.
        const std::lock_guard guard(markMutex);
        if (copyMark == MarkLocked())
            return false;
        for (const auto& [folder, hold] : holds)
            if (!hold.expired())
                folders.push_back(folder);
    }
    for (const std::string& folder : folders) {
        std::string holder;
        // A lock that cannot be read counts as held, so its owner is taken to be running.
        if (LockFile::LookAt(MarkLockPath(folder, copyMark), holder) != LockFile::Look::Free)
            return true;
    }
    return false;
}

int RemoveMarksOfEndedCopies(std::string_view dataFolder)
{
    const std::string folder = ActualPath(dataFolder);
    const std::string own = MarkLockPath(folder, ThisCopyMark());
    int removed = 0;
    for (const FoundFile& found : FindFiles(JoinPath(folder, std::string(kMarkLockPrefix) + "*" +
                                                                 std::string(kMarkLockSuffix)))) {
        const std::string path = JoinPath(folder, found.name);
        // This copy's own mark is skipped, or its file could be removed while in use.
        if (found.isFolder || path == own)
            continue;
        // Taken first, so that a copy which takes the mark meanwhile finds it busy.
        LockFile ended;
        // A mark whose copy still runs cannot be taken and is left alone.
        if (ended.Take(path, ThisProcessAsHolder()) != LockFile::Outcome::Taken)
            continue;
        ended.Release(true);
        ++removed;
    }
    return removed;
}

} // namespace sys
