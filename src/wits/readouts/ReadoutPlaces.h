#pragma once

#include <cstdint>

#include "acquisition/AcquisitionFrame.h"

// How far right a link's window may stand: a second monitor beside a narrow screen doubles it.
inline int32_t WidestPlace(const DesktopArea& desktop)
{
    return desktop.monitors > 1 && desktop.width < 2000 ? 2 * desktop.width : desktop.width;
}
