#include "reports/text/WellRecords.h"

#include "app/LogWindow.h"

std::vector<RECORD> ReadRecordsFromStart(LogWindow& w, int32_t count)
{
    if (count <= 0)
        return {};
    std::vector<RECORD> records(static_cast<std::size_t>(count) + 1);
    const int read = w.ReadDepthRecords(records, w.dvwPath, 0, count);
    if (read <= 0)
        return {};
    records.resize(static_cast<std::size_t>(read) + 1);
    return records;
}
