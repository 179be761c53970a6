#pragma once

#include <cstdint>

#include "BenchWindow.h"
#include "app/LogWindow.h"

// The print benchmarks' well: blank records from top to end ft, open on a 1920 x 1080 screen at
// scale mode 1, laid out for the standard profile with its colour table.
inline void OpenPrintBenchWell(LogWindow& window, int32_t top, int32_t end)
{
    PlaceBenchWell(window);
    window.screenWidth = 1920;
    window.screenHeight = 1080;
    window.siteProfile = 1;
    window.scaleMode = 1;
    window.BeginWellFileName(window.wellFolder + "bench.dvw");
    window.CreateDepthFile(window.dvwPath, end);
    window.startDepth = top;
    window.currentDepth = end;
    window.wellFileOpen = true;
    window.ApplyLogLayout(1, 0);
    window.InitColourTable(0);
}
