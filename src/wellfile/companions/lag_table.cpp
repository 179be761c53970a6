// The lag calculator's table of the well (data folder + base name + ".lag").
#include "wellfile/WellStore.h"

#include <algorithm>

#include "wellfile/companions/KeptLagTime.h"
#include "platform/sys/Paths.h"
#include "wellfile/records/RecordFile.h"
#include "wellfile/records/SingleRecordFile.h"

std::string WellStore::LagTablePath() const
{
    return sys::JoinPath(dataFolder, wellBaseName + ".lag");
}

int WellStore::SaveLagTable(const LAGTABLE& table)
{
    // The lag time in use is SaveLagTimeInUse's alone: the calculator's and the drilling state's
    // copies of the table may be older than it.
    LAGTABLE saved = table;
    LAGTABLE stored;
    if (LoadLagTable(stored) != 1)
        stored = LAGTABLE{};
    std::copy(std::begin(stored.keptLagTime), std::end(stored.keptLagTime), saved.keptLagTime);
    return WriteLagTable(saved);
}

int WellStore::SaveLagTimeInUse(float minutes, int32_t depth)
{
    LAGTABLE table;
    if (LoadLagTable(table) != 1)
        table = LAGTABLE{};
    KeepLagTime(table, {minutes, depth});
    return WriteLagTable(table);
}

int WellStore::WriteLagTable(const LAGTABLE& table)
{
    const sys::Result written =
        ReplaceRecordFile(LagTablePath(), std::span<const LAGTABLE>(&table, 1));
    if (!written) {
        ReportWriteFailure(LagTablePath(), written);
        return 0;
    }
    // The lag follows the saved data at once, not from the next start of drilling mode.
    listener_.LagTableSaved(table);
    if (running_.RunsDrillingMode())
        CopyToBackupDrive(".lag");
    return 1;
}

int WellStore::LoadLagTable(LAGTABLE& table)
{
    return ReadSingleRecord(LagTablePath(), table, RecordSize::UpTo) ? 1 : 0;
}
