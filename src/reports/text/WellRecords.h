#pragma once

#include <cstdint>

#include "wellfile/records/RECORD.h"
#include "wellfile/records/RecordFile.h"

class WellStore;

// The well's depth records from the file start on, at most count of them: exactly the records
// read, none when none could be. The storage is not cleared first: a whole well's worth of
// zeroing would cost the reports more than their reading.
UnclearedRecords<RECORD> ReadRecordsFromStart(WellStore& store, int32_t count);
