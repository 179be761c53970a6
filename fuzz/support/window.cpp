// The window of the fuzz targets that run the whole program's code.
#include "FuzzSupport.h"

#include "app/LogWindow.h"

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

} // namespace fuzz
