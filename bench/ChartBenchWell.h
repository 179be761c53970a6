#pragma once

#include <cstdlib>
#include <string>

#include "BenchFolder.h"
#include "app/LogWindow.h"
#include "platform/sys/FileOps.h"

// A window object whose well "bench" lies in a fresh folder that is also its data folder, with
// the "chart" folder its gas chart day files go to.
inline void PlaceChartBenchWell(LogWindow& window)
{
    const std::string folder = MakeBenchFolder();
    window.dataFolder = folder;
    window.wellFolder = folder;
    window.wellBaseName = "bench";
    if (!sys::CreateFolders(folder + "chart"))
        std::abort();
}
