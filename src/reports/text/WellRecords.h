#pragma once

#include <cstdint>
#include <vector>

#include "wellfile/records/RECORD.h"

class LogWindow;

// The well's depth records from the file start on, at most count of them, and a zeroed record
// after the last one read; empty when none could be read.
std::vector<RECORD> ReadRecordsFromStart(LogWindow& w, int32_t count);
