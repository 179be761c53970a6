#include "transfer/WellToWrite.h"

#include "platform/sys/CaseLookup.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Paths.h"

namespace transfer {

sys::Result TakeWellToWrite(sys::WellLock& lock, std::string_view wellPath)
{
    // No copy holds a well whose folder is not there, and taking its lock would make the folder.
    if (!sys::IsFolder(sys::FolderOf(sys::ActualPath(wellPath))))
        return sys::Result::Success();
    if (!lock.Take(wellPath))
        return sys::Result::Failure(lock.HeldElsewhereText());
    // The copy that held the well may have let go since this copy opened it read-only: it stays
    // read-only here until it is opened again.
    if (sys::Result writable = sys::RefuseWriteToHeldWell(wellPath); !writable) {
        lock.Release();
        return writable;
    }
    return sys::Result::Success();
}

} // namespace transfer
