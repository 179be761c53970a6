#pragma once

#include <string>

#include "platform/sys/Clock.h"

namespace transfer {

// The time moved by whole hours, across midnight, month and year ends as a clock would; a time
// that names no real day is answered as it is.
sys::SystemTime ShiftedByHours(const sys::SystemTime& time, int hours);

// What a time shifted into the well's zone carries, so it is not read as the machine's clock:
// " (well time, -1 h)"; empty when the well's zone is the machine's.
std::string WellTimeLabel(int hours);

} // namespace transfer
