/*
 * Passes each unreadable file to the current teller once, keyed by its path from ActualPath, until
 * StartOver empties the list. One mutex guards the list, the owner and the teller.
 */
#include "wellfile/records/UnreadableFiles.h"

#include <mutex>
#include <set>

#include "platform/sys/CaseLookup.h"

namespace unreadable_files {

namespace {

std::mutex mutex;
std::set<std::string> told;
const void* tellerOwner = nullptr;
Teller teller;

} // namespace

void Note(const std::string& path, const std::string& reason)
{
    UnreadableFile file{sys::ActualPath(path), reason};
    Teller tell;
    {
        const std::lock_guard guard(mutex);
        // A path noted while no teller is set still counts as told.
        if (!told.insert(file.path).second)
            return;
        tell = teller;
    }
    // Told outside the lock: the teller may read other files of the well.
    if (tell)
        tell(file);
}

void StartOver(const void* owner, Teller newTeller)
{
    const std::lock_guard guard(mutex);
    told.clear();
    tellerOwner = owner;
    teller = std::move(newTeller);
}

void StopTelling(const void* owner)
{
    const std::lock_guard guard(mutex);
    // An owner that has since been replaced must not silence its successor's teller.
    if (tellerOwner != owner)
        return;
    tellerOwner = nullptr;
    teller = nullptr;
}

} // namespace unreadable_files
