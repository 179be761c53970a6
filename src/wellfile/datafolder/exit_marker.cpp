// The exit marker: written by every normal close and consumed at the next start, so that a
// missing marker tells the start-up that the last run ended in a crash or a power loss.
#include "wellfile/WellStore.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"

namespace {

std::string ExitMarkerPath(const WellStore& store)
{
    return sys::JoinPath(store.dataFolder, "DV_Exit.txt");
}

} // namespace

void WellStore::WriteExitMarker()
{
    // Without the marker the next start takes this close for a crash: the user is told.
    const std::string path = ExitMarkerPath(*this);
    const sys::Result written = sys::AppendToFile(path, "Drevano Exit\n\r");
    if (!written)
        ReportWriteFailure(path, written);
}

bool WellStore::ConsumeExitMarker()
{
    const std::string path = ExitMarkerPath(*this);
    if (!sys::Exists(path))
        return false;
    // A marker that cannot be deleted would answer "closed normally" at every later start.
    (void)sys::ClearReadOnly(path);
    (void)sys::DeleteFile(path);
    return true;
}
