#pragma once

#include <array>
#include <cstdint>

#include "paint/hits/PageHits.h"
#include "platform/gfx/Geometry.h"

// The short reports' blocks as a drawing of the log placed them, for the mouse: each kind's
// boxes and grab handles (box i goes with handle i) and how many of them hold.
struct ShortReportHits {
    struct Blocks {
        std::array<gfx::Rect, paint::PageHits::kReportBoxes> boxes{};
        std::array<gfx::Rect, paint::PageHits::kReportBoxes> handles{};
        int32_t count = 0;
    };
    Blocks mechanical;
    Blocks mud;
};
