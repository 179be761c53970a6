#pragma once

#include <string>

#include "wellfile/WellStoreListener.h"

// Moves a file that failed its checks (fault says what was wrong) aside to
// "<name>-<extension>.damaged" beside it, before anything takes its place (replacement says
// what does). The answer says where it is kept, or why it could not be moved and stays.
DamagedFile KeepDamagedFileAside(const std::string& path, const std::string& fault,
                                 const std::string& replacement);
