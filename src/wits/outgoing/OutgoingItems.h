#pragma once

#include <array>
#include <cstdint>

#include "wits/outgoing/WITSBLOCK.h"

class Acquisition;

// Items that several outgoing blocks share.
namespace outgoing_items {

// Seven item lines from firstCode on with C1 to NC5 of the WITS-out values ([1] to [7]) as whole
// numbers ("1212" to "1218" and their copies).
void AddComponents(WITSBLOCK& block, int firstCode, const std::array<float, 13>& witsOut);

// The WITS-out values of the WITS link, all 0 while it does not run.
std::array<float, 13> WitsOutValues(const Acquisition& acq);

// The drilling state's lag depth; 0 outside drilling mode.
int32_t LagDepth(const Acquisition& acq);

} // namespace outgoing_items
