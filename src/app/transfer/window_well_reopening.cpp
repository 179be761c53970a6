// The window's side of reopening a well transfer replaced.
#include "app/transfer/WindowWellReopening.h"

#include "app/LogWindow.h"
#include "platform/sys/FileOps.h"

void WindowWellReopening::ReopenWell(const std::string& path)
{
    LogWindow& w = window_;
    const bool drilling = w.drillingMode;
    (void)w.OpenWell(path);
    if (w.features.massSpectrometer && sys::FileSize(w.fitPath))
        (void)w.LoadFitBuffer();
    if (drilling) {
        w.drillingMode = false;
        w.CmDrilling();
    }
}
