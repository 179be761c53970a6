// The window of the fuzz targets that run the whole program's code, and the exports' well.
#include "FuzzSupport.h"

#include <cstdlib>

#include "app/LogWindow.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/Folders.h"
#include "wellfile/WellStore.h"

namespace fuzz {

LogWindow& Window()
{
    static LogWindow* window = [] {
        Prepare();
        // Never destroyed: the application it needs ends with the process.
        auto* w = new LogWindow;
        w->dataFolder = Folder();
        w->screenWidth = 1280;
        w->screenHeight = 1024;
        return w;
    }();
    return *window;
}

LogWindow& OpenExportWell()
{
    static const std::string base = [] {
        const std::string made = Folder() + "base/";
        if (!sys::CreateFolders(made) ||
            Store().MakeSampleWell(made + "DEMO.dvw", kExportWellEnd) != 1)
            std::abort();
        return made + "DEMO";
    }();
    LogWindow& w = Window();
    w.BeginWellFileName(Folder() + "FUZZ.dvw");
    for (const char* extension : {".dvw", ".dvx", ".hdr"})
        if (!sys::CopyFile(base + extension, Folder() + "FUZZ" + extension, true))
            std::abort();
    return w;
}

} // namespace fuzz
