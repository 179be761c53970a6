// The well the start-up opens: the one "startup.ini" names, else the data folder's sample well.
#include "app/LogWindow.h"
#include "app/opening/MissingWell.h"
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
    ui::MessageBox(MissingWellText(*this, *path) + "\nThe sample well will be opened.",
                   "File Not Found");
    // A well that is gone is not offered again.
    LoadRecentList();
    ForgetMissingWell(*this, *path);
    siteProfile = kSampleWellProfile;
    // The sample well takes its place; on a first run the program makes it, and one message
    // about the well that is gone is all the user needs.
    dvwPath = MadeSampleWell();
    return 1;
}

int LogWindow::OpenSampleWell()
{
    const std::string path = sys::JoinPath(dataFolder, kSampleWellName);
    if (!FileExists(path)) {
        CmFileOpen();
        return 0;
    }
    siteProfile = kSampleWellProfile;
    OpenWell(path);
    return 1;
}

std::string LogWindow::MadeSampleWell()
{
    const std::string path = sys::JoinPath(dataFolder, kSampleWellName);
    if (!sys::Exists(path))
        (void)MakeSampleWell(path, kSampleWellEndDepth);
    return path;
}

void LogWindow::OpenSampleWellWhenNoneOpen()
{
    if (wellFileOpen)
        return;
    const std::string sample = MadeSampleWell();
    // A sample that could not be written has been reported by its write: once is enough.
    if (!sys::Exists(sample))
        return;
    siteProfile = kSampleWellProfile;
    OpenWell(sample);
}
