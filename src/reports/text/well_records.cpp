#include "reports/text/WellRecords.h"

#include "wellfile/WellStore.h"

UnclearedRecords<RECORD> ReadRecordsFromStart(WellStore& store, int32_t count)
{
    if (count <= 0)
        return UnclearedRecords<RECORD>(0);
    // The reader marks the slot after the last record read: one more than it may fill.
    UnclearedRecords<RECORD> records(static_cast<std::size_t>(count) + 1);
    const int read = store.ReadDepthRecords(records.All(), store.dvwPath, 0, count);
    records.Keep(read > 0 ? static_cast<std::size_t>(read) : 0);
    return records;
}
