#include "app/las/WindowLasFrame.h"

#include "app/LogWindow.h"

WindowSurface* WindowLasFrame::Surface() const { return window_.surface; }

int WindowLasFrame::GasSystem() const { return window_.gasSystem; }
