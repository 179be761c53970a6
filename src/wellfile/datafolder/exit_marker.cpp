// The exit marker: written by every normal close and consumed at the next start, so that a
// missing marker tells the start-up that the last run ended in a crash or a power loss.
#include "app/LogWindow.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/FileWrite.h"
#include "platform/sys/Paths.h"

namespace {

std::string ExitMarkerPath(const LogWindow& window)
{
    return sys::JoinPath(window.dataFolder, "DV_Exit.txt");
}

} // namespace

void WellStore::WriteExitMarker()
{
    (void)sys::AppendToFile(ExitMarkerPath(win()), "Drevano Exit\n\r");
}

bool WellStore::ConsumeExitMarker()
{
    const std::string path = ExitMarkerPath(win());
    if (!sys::Exists(path))
        return false;
    // A marker that cannot be deleted would answer "closed normally" at every later start.
    (void)sys::ClearReadOnly(path);
    (void)sys::DeleteFile(path);
    return true;
}
