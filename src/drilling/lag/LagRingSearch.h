// drilling/lag: lag rings, lag depth by time and by pump strokes, hole volumes, lag calculator.
#pragma once

#include <cstddef>
#include <cstdint>

#include "drilling/Driller.h"

// The lag search over the drilling state's rings, by time or by pumped volume: from the newest
// foot back, the deepest foot whose returns have reached the surface.
namespace lag_rings {

// The ring slot of the newest foot; once the well is deeper than the rings, the last slot
// stands before slot 0.
inline int32_t NewestSlot(const Driller& d, bool wrapped)
{
    const int32_t slot = d.ringIndex - 1;
    if (slot >= 0)
        return slot;
    return wrapped ? Driller::kRingFeet - 1 : 0;
}

// Searches back from slot through at most the whole ring; the depth of the first slot that
// surfaced(slot) accepts becomes the lag depth, else the lag depth stays.
template <class Surfaced>
void SearchBack(Driller& d, int32_t slot, bool wrapped, Surfaced surfaced)
{
    for (int32_t searched = 0; searched < Driller::kRingFeet && slot >= 0; ++searched) {
        const auto s = static_cast<std::size_t>(slot);
        if (surfaced(s)) {
            d.lagDepth = d.depthRing[s];
            return;
        }
        slot = slot == 0 && wrapped ? Driller::kRingFeet - 1 : slot - 1;
    }
}

} // namespace lag_rings
