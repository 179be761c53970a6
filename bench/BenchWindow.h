#pragma once

#include <string>

#include "BenchFolder.h"
#include "app/LogWindow.h"

// Gives the window a well named "bench" whose well and data folders are one fresh temporary
// folder; answers that folder, ending in '/'.
inline std::string PlaceBenchWell(LogWindow& window)
{
    const std::string folder = MakeBenchFolder();
    window.dataFolder = folder;
    window.wellFolder = folder;
    window.wellBaseName = "bench";
    return folder;
}
