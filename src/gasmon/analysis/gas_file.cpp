// The gas file gas/<well>.gas of the data folder: one 520-byte record per saved foot, appended
// by the gas monitor and the WITS links, read back by the setup dialog's listings.
#include "gasmon/AutoGas.h"

#include "acquisition/Acquisition.h"
#include "gasmon/analysis/GasFile.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/RecordFileReads.h"
#include "platform/sys/FileWrite.h"

bool AppendToGasFile(WellStore& store, const std::string& gasFilePath, GASSAMPLE& record)
{
    record.bitDepth = store.currentDepth;
    const sys::Result appended = sys::AppendToFile(gasFilePath, &record, sizeof record);
    if (appended)
        return true;
    store.AppendJournal("save error " + appended.error, 0);
    store.TellFromIntake("Gas File Create Failed", "ERROR");
    return false;
}

bool AutoGas::AppendGasRecord(GASSAMPLE& record)
{
    return AppendToGasFile(acq.Store(), gasFilePath, record);
}

int AutoGas::ReadGasRecords(GASSAMPLE* buffer, int first, int count)
{
    const std::optional<RecordFileRead> found =
        ReadRecordsInto(gasFilePath, "File Read Error In", buffer, first, count);
    if (!found)
        return 0;
    if (count == -1)
        return found->records;
    // An empty file answers as one zeroed record read.
    if (found->records == 0)
        return 0;
    return found->read - 1;
}
