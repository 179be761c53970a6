#pragma once

#include <cstdint>

// What "startup.ini" keeps after the last well's path: the rectangle the next start gives the
// main window, and the width of the log.
struct StartupPlacement {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t logWidth = 0;
};
