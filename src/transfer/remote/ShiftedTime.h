#pragma once

#include "platform/sys/Clock.h"

namespace transfer {

// The time moved by whole hours, across midnight, month and year ends as a clock would; a time
// that names no real day is answered as it is.
sys::SystemTime ShiftedByHours(const sys::SystemTime& time, int hours);

} // namespace transfer
