#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/WellLock.h"

class Notices;
class WellStore;

namespace transfer {

// Takes the lock of the well (its record file's path) that received files are about to go into,
// held while they go in so that no other copy opens it meanwhile. A well another running copy
// holds, or one this copy only reads, is that copy's to write: the files (`kept`) stay where
// they are, to be taken by a later pass once that copy has let go. Each is logged as put off
// ("<action> put off for <file>") and the logger is told who holds the well, in a box or, with
// no one at the station to answer one, in the message window. False when put off.
bool TakeReceivingWell(WellStore& w, Notices& notices, bool unattended,
                       const std::string& wellPath, std::string_view action,
                       const std::vector<std::string>& kept, sys::WellLock& lock);

} // namespace transfer
