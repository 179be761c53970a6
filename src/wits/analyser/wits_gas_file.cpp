// The WITS link's records of the gas file gas/<well>.gas of the data folder.
#include "acquisition/Acquisition.h"
#include "drilling/Driller.h"
#include "platform/sys/FileWrite.h"
#include "platform/ui/MessageHost.h"
#include "wellfile/WellStore.h"
#include "wits/Wits.h"
#include "wits/link/LinkFileAppends.h"

bool Wits::AppendGasRecord(GASSAMPLE& record)
{
    return AppendGasFileRecord(owner_, gasFilePath, record);
}

bool AppendGasFileRecord(Acquisition& acq, const std::string& gasFilePath, GASSAMPLE& record)
{
    record.lagDepth = acq.driller ? acq.driller->lagDepth : 0;
    record.bitDepth = acq.Store().currentDepth;
    record.errorCount = 0;
    if (!sys::AppendToFile(gasFilePath, &record, sizeof record)) {
        acq.Store().TellFromIntake("Gas File Create Failed", "ERROR");
        return false;
    }
    return true;
}
