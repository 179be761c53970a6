// The well the start-up opens: the one "startup.ini" names, else the data folder's sample well.
#include "app/LogWindow.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/Paths.h"
#include "platform/ui/MessageHost.h"

int LogWindow::LoadStartupIni()
{
    if (!HasStartupIni()) {
        dvwPath.clear();
        (void)OpenSampleWell();
        return 1;
    }
    const std::optional<std::string> path = StartupIniWell();
    if (!path)
        return 0;
    if (sys::Exists(*path)) {
        dvwPath = *path;
        return 1;
    }
    ui::MessageBox(*path, "File Not Found");
    siteProfile = 10;
    dvwPath = sys::JoinPath(dataFolder, "DV_DEMO.dvw");
    return 1;
}

int LogWindow::OpenSampleWell()
{
    const std::string path = sys::JoinPath(dataFolder, "DV_DEMO.dvw");
    if (!FileExists(path)) {
        CmFileOpen();
        return 0;
    }
    siteProfile = 10;
    OpenWell(path);
    return 1;
}
