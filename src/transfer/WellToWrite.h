#pragma once

#include <string_view>

#include "platform/sys/Result.h"
#include "platform/sys/WellLock.h"

namespace transfer {

// Takes the lock of the well (its record file's path) whose files are about to be written, to be
// held while they are written so that no other copy opens the well meanwhile. A well another
// running copy holds, or one this copy opened read-only, is not this copy's to write: failure,
// naming the well and who holds it, and the lock is not held. A well whose folder is not there
// is nobody's: nothing is taken, and no folder made.
sys::Result TakeWellToWrite(sys::WellLock& lock, std::string_view wellPath);

} // namespace transfer
