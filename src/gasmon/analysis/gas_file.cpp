// The gas file gas/<well>.gas of the data folder: one 520-byte record per saved foot, appended
// by the gas monitor and the WITS links, read back by the setup dialog's listings.
#include "gasmon/AutoGas.h"

#include "acquisition/Acquisition.h"
#include "wellfile/WellStore.h"
#include "wellfile/records/RecordFileReads.h"
#include "platform/sys/FileWrite.h"
#include "platform/ui/MessageHost.h"

bool AutoGas::AppendGasRecord(GASSAMPLE& record)
{
    record.bitDepth = acq.Store().currentDepth;
    if (!sys::AppendToFile(gasFilePath, &record, sizeof record)) {
        ui::MessageBox("Gas File Create Failed", "ERROR");
        return false;
    }
    return true;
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
