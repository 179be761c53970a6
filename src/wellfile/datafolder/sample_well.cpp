// The sample well of the data folder, opened when no other well can be.
#include "app/LogWindow.h"
#include "platform/sys/Paths.h"

int WellStore::OpenSampleWell()
{
    LogWindow& w = win();
    const std::string path = sys::JoinPath(w.dataFolder, "DV_DEMO.dvw");
    if (!FileExists(path)) {
        w.CmFileOpen();
        return 0;
    }
    w.siteProfile = 10;
    w.OpenWell(path);
    return 1;
}
