#pragma once

#include <cstdlib>
#include <string>

#include "BenchWindow.h"
#include "app/LogWindow.h"
#include "platform/sys/FileOps.h"

// A window object whose well "bench" lies in a fresh folder that is also its data folder, with
// the "chart" folder its gas chart day files go to.
inline void PlaceChartBenchWell(LogWindow& window)
{
    const std::string folder = PlaceBenchWell(window);
    if (!sys::CreateFolders(folder + "chart"))
        std::abort();
}
