// Saves of a well this copy only reads: the ones the logger did not ask for are not made, and
// one the logger asked for is refused once, before any of its files is written.
#include "wellfile/WellStore.h"
#include "platform/sys/WellLock.h"

bool WellStore::MaySaveUnasked(std::string_view path)
{
    return sys::RefuseWriteToHeldWell(path).ok;
}

bool WellStore::MaySaveAsked(std::initializer_list<std::string> paths)
{
    for (const std::string& path : paths) {
        if (const sys::Result refused = sys::RefuseWriteToHeldWell(path); !refused) {
            ReportWriteFailure(path, refused);
            return false;
        }
    }
    return true;
}
