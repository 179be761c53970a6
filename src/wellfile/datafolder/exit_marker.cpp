// The exit marker: written by every normal close and consumed at the next start, so that a
// missing marker tells the start-up that the last run ended in a crash or a power loss. It is
// the copy's own, in the user's configuration folder, as the first-copy lock is: users whose
// copies share one data folder never take another's close or crash for their own.
#include "wellfile/WellStore.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Folders.h"
#include "platform/sys/Paths.h"

namespace {

constexpr const char* kExitMarkerName = "DV_Exit.txt";

std::string ExitMarkerPath()
{
    return sys::JoinPath(sys::FolderPath(sys::Folder::UserConfig), kExitMarkerName);
}

// Where versions before the copy's own marker kept it: it still tells of their last close.
std::string DataFolderExitMarkerPath(const WellStore& store)
{
    return sys::JoinPath(store.dataFolder, kExitMarkerName);
}

} // namespace

void WellStore::WriteExitMarker()
{
    // Without the marker the next start takes this close for a crash: the user is told.
    const std::string path = ExitMarkerPath();
    // The configuration folder of a first run is not there yet.
    (void)sys::CreateFolders(sys::FolderOf(path));
    const sys::Result written = sys::AppendToFile(path, "Drevano Exit\n\r");
    if (!written)
        ReportWriteFailure(path, written);
}

bool WellStore::ConsumeExitMarker()
{
    bool closedNormally = false;
    // Both go: a marker left behind would answer "closed normally" at a later start.
    for (const std::string& path : {ExitMarkerPath(), DataFolderExitMarkerPath(*this)}) {
        if (!sys::Exists(path))
            continue;
        (void)sys::ClearReadOnly(path);
        (void)sys::DeleteFile(path);
        closedNormally = true;
    }
    return closedNormally;
}
